/*
 * Drives the timed-reward facility and a one-time hint through small test scenes and checks what
 * they leave in the store. Claims go straight to the facility, and the hook component adds a prize
 * to its stored total while its node is active. The steps build on the total left by earlier ones,
 * so the order of the claims matters.
 */
#include "rewards/timed_rewards.h"

#include <gtest/gtest.h>

#include "rewards/reward_scene.h"

namespace korvallo {
namespace {

TEST(TimedRewards, AClaimWhileTheHookIsShownIsRecordedAndPaysNothing) {
    Node* hook = nullptr;
    testing::RewardScene s([&hook](Node& root) {
        hook = &root.CreateChild("Hook");
        hook->AddComponent<IntegrationTimedRewards>();
    });
    s.app.Store().SetInt("Coins", 500);
    s.Open();
    TimedRewardsFacility& facility = *EnsureTimedRewards(s.app);
    // Empties the log first, so the lines searched below come from this claim alone.
    s.app.GetLog().TakeNew();
    facility.Claim(0);
    EXPECT_EQ(s.Int("MY_REWARD_KEY"), 100);
    EXPECT_EQ(s.Int("Coins"), 500) << "the facility's own panel shows the prize";
    const std::vector<std::string> lines = s.app.GetLog().TakeNew();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Coins"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "100"), lines.end());

    facility.Claim(2);
    EXPECT_EQ(s.Int("MY_REWARD_KEY"), 600);
    for (const int unknown : {-1, 4, 99}) {
        facility.Claim(unknown);
    }
    EXPECT_EQ(s.Int("MY_REWARD_KEY"), 600) << "an index the facility does not have is ignored";

    hook->SetActive(false);
    facility.Claim(0);
    EXPECT_EQ(s.Int("MY_REWARD_KEY"), 600) << "a hidden hook is not subscribed";
    hook->SetActive(true);
    facility.Claim(0);
    // 600 plus 100 makes 700; a second subscription would have made it 800.
    EXPECT_EQ(s.Int("MY_REWARD_KEY"), 700) << "and showing it again subscribes once";
}

TEST(OneTimeHint, ShowsOnTheFirstOpeningOnly) {
    testing::RewardScene s(
        [](Node& root) { root.CreateChild("DiceAnimation").AddComponent<OneTimeAnimation>(); });
    s.Open();
    EXPECT_TRUE(s.Find("DiceAnimation").ActiveSelf());
    EXPECT_EQ(s.Int("ONE_TIME_DICE_ANIMATION"), 1);
    // The second opening runs in the same app, so the stored 1 is still there.
    s.Open();
    EXPECT_FALSE(s.Find("DiceAnimation").ActiveSelf());
}

}  // namespace
}  // namespace korvallo
