#include "core/game_context.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvallo
