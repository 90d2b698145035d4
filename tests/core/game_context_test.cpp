#include "core/game_context.h"

#include <gtest/gtest.h>

#include "core/ads_manager.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

TEST(GameContext, StartsHandsOverAndClearsAsTheScreensExpect) {
    GameContext context;
    EXPECT_EQ(context.playercount, 0);
    EXPECT_EQ(context.botSelectedNum, 1);
    EXPECT_FALSE(context.isbot || context.isOnlinneMode || context.RewardGiven ||
                 context.GameFinished);

    // A remote bet, the opponent found, the match played and paid once.
    PlaceRemoteBet(context, 1000);
    RemoteOpponentFound(context);
    EXPECT_EQ(context.playercount, 2);
    EXPECT_TRUE(context.isbot && context.isOnlinneMode);
    MatchPawnsStarted(context);
    EXPECT_TRUE(ClaimWinnerPayout(context));
    EXPECT_FALSE(ClaimWinnerPayout(context)) << "a second payout in the same match";
    MatchEnded(context);
    EXPECT_TRUE(context.GameFinished);

    // Back on the menu: only the finish flag and the stake are cleared.
    ResetAfterMatch(context);
    EXPECT_FALSE(context.GameFinished);
    EXPECT_EQ(context.betamount, 0);
    EXPECT_TRUE(context.isbot && context.isOnlinneMode);
    EXPECT_TRUE(context.RewardGiven);

    // The next match pays again once its pawns start.
    MatchPawnsStarted(context);
    EXPECT_TRUE(ClaimWinnerPayout(context));
}

TEST(GameContext, MenuStartsOverwriteTheMode) {
    GameContext context;
    RemoteOpponentFound(context);
    StartComputerMatch(context);
    EXPECT_EQ(context.playercount, 2);
    EXPECT_TRUE(context.isbot);
    EXPECT_FALSE(context.isOnlinneMode);

    ChooseComputerPersona(context, 3);
    StartPassAndPlay(context, 4);
    EXPECT_EQ(context.playercount, 4);
    EXPECT_FALSE(context.isbot || context.isOnlinneMode);
    EXPECT_EQ(context.botSelectedNum, 3);
    OpenComputerPanel(context);
    EXPECT_EQ(context.botSelectedNum, 1);
}

TEST(AdsManagerHolder, OneInstanceOnThePersistentRootSurvivesScreenLoads) {
    App app;
    app.GetLog().SetEcho(false);
    EXPECT_EQ(FindAdsManager(app), nullptr);
    AdsManager& first = EnsureAdsManager(app);
    first.Context().betamount = 500;
    EXPECT_EQ(&first.GetNode(), app.PersistentRoot().Find(AdsManager::kNodeName));

    app.Scenes().Register("A", [](Node& root) { root.CreateChild("Thing"); });
    app.Scenes().Register("B", [](Node& root) { root.CreateChild("Other"); });
    for (const char* scene : {"A", "B"}) {
        app.Scenes().Load(scene);
        app.RunFrames(2);
        AdsManager& again = EnsureAdsManager(app);
        EXPECT_EQ(&again, &first) << scene;
        EXPECT_EQ(again.Context().betamount, 500) << scene;
    }
    EXPECT_EQ(app.PersistentRoot().ChildCount(), 1u);
}

TEST(AdsManagerHolder, ReplacesAHolderThatIsBeingDestroyed) {
    App app;
    app.GetLog().SetEcho(false);
    AdsManager& first = EnsureAdsManager(app);
    first.Context().playercount = 4;
    app.PersistentRoot().Find(AdsManager::kNodeName)->Destroy();
    // Until the end of the frame the old holder is still there but no longer counts.
    EXPECT_EQ(FindAdsManager(app), nullptr);
    AdsManager& second = EnsureAdsManager(app);
    EXPECT_EQ(second.Context().playercount, 0);
    second.Context().playercount = 2;
    app.RunFrames(1);
    EXPECT_EQ(app.PersistentRoot().ChildCount(), 1u);
    EXPECT_EQ(EnsureAdsManager(app).Context().playercount, 2);
}

}  // namespace
}  // namespace korvallo
