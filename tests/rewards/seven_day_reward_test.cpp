/*
 * Checks the seven-day reward: which day is open, what a claim pays, and how the wait between days
 * is measured and shown. DailyScene builds the menu object with its panel, and the manual clock
 * decides how much time has passed. Days count from zero, so day 0 is the first and day 6 the
 * last. Tests set the stored day, claim flag and time before Open, then call ClaimReward as a
 * button press would. Each Reopen builds a new screen from the store, which shows that progress
 * survives leaving the menu.
 */
#include "rewards/seven_day_reward.h"

#include <gtest/gtest.h>

#include "core/ui/ui_kit.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "rewards/reward_scene.h"
#include "rewards/seven_day_panel.h"

namespace korvallo {
namespace {

// The menu's daily-reward object with its panel, opened on a fresh install at 09:00.
struct DailyScene : testing::RewardScene {
    // Points into the current screen, and Open replaces it, so copies of it must not be kept
    // across a Reopen.
    SevenDayReward* reward = nullptr;

    DailyScene()
        : RewardScene([this](Node& root) {
              Node& holder = root.CreateChild("dailyrewards");
              holder.Stretch();
              Node& card = ui::AddModal(holder, "DailyRewardPanel", {540.0f, 960.0f},
                                        {1000.0f, 1560.0f}, "Daily Reward");
              reward = &BuildSevenDayReward(holder, card);
          }) {
        app.Store().SetInt("Coins", 10'000);
        app.Store().SetInt("Gems", 20);
    }
    void Reopen() { Open(); }
    // Takes a zero-based index without a range check, so callers pass 0 to 6.
    bool Pressable(int day) {
        return reward->claimButtons[static_cast<size_t>(day)]->Interactable();
    }
    std::string Check(int day) { return reward->checkImage[static_cast<size_t>(day)]->Sprite(); }
};

TEST(SevenDayReward, FreshInstallClaimsDayOneAndCountsDownFromTheOpening) {
    DailyScene s;
    s.Open();
    EXPECT_EQ(s.reward->CurrentDay(), 0);
    EXPECT_TRUE(s.Pressable(0));
    EXPECT_FALSE(s.Pressable(1));
    EXPECT_FALSE(s.Find("timerText").ActiveSelf());
    EXPECT_FALSE(s.app.Store().HasKey("LastRewardTime")) << "nothing is written by opening";

    // Separates the claim from the opening, so the checks below can tell which of the two the wait
    // starts from.
    s.Advance(60);  // the player looks for a minute first
    s.reward->ClaimReward(0);
    s.app.RunFrame();
    EXPECT_EQ(s.Int("Coins"), 10'400);
    EXPECT_EQ(s.Int("TotalCoins"), 0) << "the lifetime counter is not changed";
    EXPECT_EQ(s.Int("rewardClaimed"), 1);
    EXPECT_EQ(s.Int("FirstTimeReward"), 1);
    // The day stays at 0 after the claim and moves on when the wait is over. Until then
    // rewardClaimed marks it as taken.
    EXPECT_EQ(s.Int("CurrentDay"), 0);
    EXPECT_EQ(s.app.Store().GetString("LastRewardTime"), "12/24/2026 09:00:00")
        << "the wait counts from the opening, not from the claim";
    EXPECT_TRUE(s.Find("timerText").ActiveSelf());
    // The wait is 82,740 seconds, or 22:59:00. One minute has gone since the opening, which leaves
    // 22:58:00.
    EXPECT_EQ(s.TextOf("timerText"), "Come Back After :22:58:00");
    EXPECT_EQ(s.TextOf("coins"), "10.4K");
    EXPECT_EQ(s.TextOf("gems"), "20");
    EXPECT_EQ(s.Check(0), "Rewards/check_on");
    EXPECT_EQ(s.Check(1), "Rewards/check_off");

    s.reward->ClaimReward(0);
    EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Come Back after 22:58:00"});
    EXPECT_EQ(s.Int("Coins"), 10'400) << "a second press pays nothing";
}

// The wait of 82,740 seconds is inclusive: 82,680 keeps day 0, and the exact figure opens day 1.
// However long the absence, a visit moves one day forward, so a month away also gives day 1.
TEST(SevenDayReward, DaysOpenByTheClockOneAtATime) {
    // Seconds after the previous opening, and the day that is open at the next visit.
    const struct {
        const char* what;
        double gap;
        int dayAfter;
        bool checkReward;
    } cases[] = {
        {"a minute short", 82'680.0, 0, false},
        {"the wait exactly", 82'740.0, 1, true},
        {"thirty hours", 108'000.0, 1, true},
        {"a month away", 30.0 * 86'400.0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DailyScene s;
        s.Open();
        s.reward->ClaimReward(0);
        s.Advance(c.gap);
        s.Reopen();
        EXPECT_EQ(s.reward->CurrentDay(), c.dayAfter);
        EXPECT_EQ(s.Int("CurrentDay"), c.dayAfter);
        // Opening a new day clears the claim flag, while a visit that comes too early leaves it
        // set.
        EXPECT_EQ(s.Int("rewardClaimed"), c.dayAfter == 1 ? 0 : 1);
        EXPECT_EQ(s.reward->CheckReward(), c.checkReward)
            << "it judges by the time measured before the refresh";
        if (c.dayAfter == 1) {
            s.reward->ClaimReward(1);
            EXPECT_EQ(s.Int("Coins"), 10'400 + 800);
            EXPECT_EQ(s.Check(0), "Rewards/check_on");
            EXPECT_EQ(s.Check(1), "Rewards/check_on");
        }
    }
}

TEST(SevenDayReward, AnUntakenDayIsLostWhenTheNextOneOpens) {
    DailyScene s;
    s.app.Store().SetInt("CurrentDay", 2);
    s.app.Store().SetInt("rewardClaimed", 1);
    s.app.Store().SetString("LastRewardTime", "12/24/2026 09:00:00");
    // Each 30-hour gap is longer than the wait, so each opening moves the day on by one: 2 to 3,
    // then 3 to 4, although 3 was not claimed.
    s.Advance(30 * 3600);
    s.Open();
    EXPECT_EQ(s.reward->CurrentDay(), 3);
    s.Advance(30 * 3600);
    s.Reopen();
    EXPECT_EQ(s.reward->CurrentDay(), 4) << "day 4's reward was never taken";
    // The same press of an earlier day gets two answers: a toast while today's reward is untaken,
    // and silence once it has been claimed.
    s.reward->ClaimReward(2);
    EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Take Current day reward"});
    s.reward->ClaimReward(4);
    EXPECT_EQ(s.Int("Coins"), 12'000);
    s.reward->ClaimReward(2);
    EXPECT_TRUE(s.Toasts().empty()) << "an earlier day after the claim is ignored";
}

TEST(SevenDayReward, TheSeventhDayPaysCoinsAndGemsThenTheWeekStartsOver) {
    DailyScene s;
    s.app.Store().SetInt("CurrentDay", 6);
    s.app.Store().SetInt("rewardClaimed", 0);
    // The stored time equals the clock, so opening does not move past day 6 before it is claimed.
    s.app.Store().SetString("LastRewardTime", "12/24/2026 09:00:00");
    s.Open();
    s.reward->ClaimReward(6);
    // Day 6 adds 3,000 coins and 15 gems. After the wait the day wraps from 6 to 0, which pays 400
    // coins and no gems.
    EXPECT_EQ(s.Int("Coins"), 13'000);
    EXPECT_EQ(s.Int("Gems"), 35);
    EXPECT_EQ(s.reward->bgImage[6]->Sprite(), "Rewards/day_last_taken");
    s.Advance(SevenDayReward::kTimeBetweenRewards);
    s.Reopen();
    EXPECT_EQ(s.reward->CurrentDay(), 0);
    s.reward->ClaimReward(0);
    EXPECT_EQ(s.Int("Coins"), 13'400);
    EXPECT_EQ(s.Int("Gems"), 35);
}

TEST(SevenDayReward, TheDueDayOpensOnAPressOfTheTakenDay) {
    DailyScene s;
    s.Open();
    s.reward->ClaimReward(0);
    // The wait runs out while the screen stays open. Frames alone do not change the day, so the
    // countdown rests at zero until a press.
    s.Advance(SevenDayReward::kTimeBetweenRewards + 5.0);
    s.app.RunFrame();
    EXPECT_EQ(s.TextOf("timerText"), "Come Back After :00:00:00")
        << "a wait already over never shows a negative time";
    // This press opens day 1 without paying. The 800 coins come with the separate claim below.
    s.reward->ClaimReward(0);
    EXPECT_EQ(s.reward->CurrentDay(), 1);
    EXPECT_TRUE(s.Pressable(1));
    EXPECT_EQ(s.Int("Coins"), 10'400) << "the new day is taken with a further press";
    s.reward->ClaimReward(1);
    EXPECT_EQ(s.Int("Coins"), 11'200);
}

TEST(SevenDayReward, DamagedStoredValuesStartFreshAndAreWrittenSound) {
    DailyScene s;
    // Unreadable text counts as a wait long over, so opening moves day 3 to day 4, clears the
    // claim flag and stores the current time.
    s.app.Store().SetString("LastRewardTime", "not a time");
    s.app.Store().SetInt("CurrentDay", 3);
    s.app.Store().SetInt("rewardClaimed", 1);
    s.Open();
    EXPECT_EQ(s.reward->CurrentDay(), 4);
    EXPECT_EQ(s.app.Store().GetString("LastRewardTime"), "12/24/2026 09:00:00");
    EXPECT_EQ(s.Int("rewardClaimed"), 0);

    DailyScene outside;
    // Valid days are 0 to 6, so a stored 12 falls back to 0 and stays claimable.
    outside.app.Store().SetInt("CurrentDay", 12);
    outside.Open();
    EXPECT_EQ(outside.reward->CurrentDay(), 0) << "a day no button has is read as the first";
    outside.reward->ClaimReward(0);
    EXPECT_EQ(outside.Int("Coins"), 10'400);
}

TEST(SevenDayReward, AClaimedDayKeepsItsMarkWhenTheMenuOpensAgain) {
    DailyScene s;
    s.Open();
    s.reward->ClaimReward(0);
    // An hour is shorter than the wait, so the day does not change and the new screen has to
    // restore the mark from the store.
    s.Advance(3600);
    s.Reopen();
    EXPECT_EQ(s.Check(0), "Rewards/check_on");
    EXPECT_EQ(s.reward->bgImage[0]->Sprite(), "Rewards/day_taken");
}

TEST(SevenDayReward, OnlyTableDaysPay) {
    const struct {
        int day;
        int coins;
        int gems;
    } table[] = {{0, 400, 0},   {1, 800, 0},   {2, 1'200, 0}, {3, 1'600, 0},
                 {4, 2'000, 0}, {5, 2'500, 0}, {6, 3'000, 15}};
    // Checked before the optional is read, so a missing row ends the test here.
    for (const auto& row : table) {
        ASSERT_TRUE(DayRewardFor(row.day).has_value());
        EXPECT_EQ(DayRewardFor(row.day)->coins, row.coins);
        EXPECT_EQ(DayRewardFor(row.day)->gems, row.gems);
    }
    DailyScene s;
    s.Open();
    // Drops earlier log lines so that the match below can come from GetReward alone.
    s.app.GetLog().TakeNew();
    // One past the last day: nothing is paid and a line is logged instead.
    s.reward->GetReward(7);
    EXPECT_EQ(s.Int("Coins"), 10'000);
    EXPECT_TRUE(s.Logged("Testing"));
    EXPECT_FALSE(DayRewardFor(-1).has_value());
}

}  // namespace
}  // namespace korvallo
