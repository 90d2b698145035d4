/*
 * Plays the last move of a match and checks who is named, what is paid and what stops afterwards.
 * Most tests load a position one move from the end, fix the roll, move the pawn and then read the
 * finish panel and the store. An offline win shows its panel at once, while a remote finish comes
 * a second later, so the remote tests run the clock 1.1 s before looking.
 */
#include "match_fixture.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

// A missing label turns into a text no test expects, so the check fails with a readable message
// instead of dereferencing null.
std::string TextOf(Text* text) {
    return text != nullptr ? text->GetText() : "<none>";
}

TEST(FinishTest, AComputerWinPaysOnceWithASpinEveryThirdWin) {
    struct Case {
        int gamesWonBefore;
        int spinsAfter;
    };
    // The spin depends on the count after this win: 2 before makes the third and 5 before the
    // sixth, which earn one, while the first and the fourth earn none.
    for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{3, 0}, Case{5, 1}}) {
        Match m(Kind::kComputer);
        m.app.Store().SetInt("GamesWon", c.gamesWonBefore);
        // Three pawns are already home at 56, and the last needs exactly 3 from 53.
        m.Position("sides=2 yellow=56,56,56,53");
        m.Roll(1, 3);
        m.Pawn(1, 3).MakePawnMove();
        EXPECT_TRUE(m.game->Views().finishOffline.panel->ActiveSelf());
        // With the fixture's bet of 500 and an empty store, Coins gains twice the bet but
        // TotalCoins only 500.
        EXPECT_EQ(m.Store("Coins"), 1000);
        EXPECT_EQ(m.Store("TotalCoins"), 500);
        EXPECT_EQ(m.Store("GamesWon"), c.gamesWonBefore + 1);
        EXPECT_EQ(m.Store("SpinnerTurns"), c.spinsAfter) << c.gamesWonBefore;
        EXPECT_EQ(TextOf(m.game->Views().finishOffline.status), "You Won");
        EXPECT_EQ(TextOf(m.game->Views().finishCoins), "1,000");
        EXPECT_TRUE(m.Context().RewardGiven);
    }
}

TEST(FinishTest, AComputerLossShowsYouLoseAndPaysNothing) {
    Match m(Kind::kComputer);
    m.Position("sides=2 turn=3 red=56,56,56,54");
    // RollDice takes a seat index from zero, so 2 is seat 3, red. No pawn is moved by the test:
    // the computer plays the 2 from 54 to 56 itself within the half second.
    m.game->RollDice(2);
    m.game->diceval(2);
    m.app.RunFor(0.5);
    EXPECT_TRUE(m.game->Views().finishOffline.panel->ActiveSelf());
    EXPECT_EQ(TextOf(m.game->Views().finishOffline.status), "You Lose");
    EXPECT_EQ(TextOf(m.game->Views().finishCoins), "0");
    EXPECT_EQ(TextOf(m.game->Views().finishOffline.winnerName), "Rocky");
    EXPECT_EQ(m.Store("Coins"), 0);
}

TEST(FinishTest, PassAndPlayNamesTheSeatThatFinished) {
    Match m(Kind::kPassAndPlay, 4);
    m.Position("sides=4 turn=4 blue=56,56,56,55");
    m.Roll(4, 1);
    m.Pawn(4, 3).MakePawnMove();
    EXPECT_EQ(TextOf(m.game->Views().finishOffline.winnerName), "Player 4");
    EXPECT_EQ(TextOf(m.game->Views().finishOffline.loserName), "User");
    EXPECT_EQ(m.Store("Coins"), 0);
}

TEST(FinishTest, ARemoteWinPaysTwiceTheBetExactlyOnce) {
    Match m(Kind::kRemote, 2, 1, 500);
    m.Position("sides=2 yellow=56,56,56,53");
    m.Roll(1, 3);
    m.Pawn(1, 3).MakePawnMove();
    EXPECT_FALSE(m.Context().GameFinished) << "the end comes a second later";
    m.app.RunFor(1.1);
    EXPECT_TRUE(m.Context().GameFinished);
    EXPECT_EQ(m.app.Time().TimeScale(), 0.0f);
    EXPECT_TRUE(m.game->Views().finishOnline.panel->ActiveSelf());
    EXPECT_EQ(TextOf(m.game->Views().finishCoins), "1,000");
    EXPECT_EQ(TextOf(m.game->Views().finishOnline.status), "You Won");
    const int coins = m.Store("Coins");
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(m.Store("TotalCoins"), 500);
    EXPECT_EQ(m.Store("Gems"), 1);
    EXPECT_EQ(m.Store("SpinnerTurns"), 1);
    EXPECT_EQ(m.Store("GamesWon"), 1);
    // Every reward was paid by the first end, so the balance and the win count must stay as they
    // are.
    m.game->EndGame();  // a second end in the same match
    m.app.RunFrames(5);
    EXPECT_EQ(m.Store("Coins"), coins);
    EXPECT_EQ(m.Store("GamesWon"), 1);
}

TEST(FinishTest, AWinKeepsEveryCounterAndBalanceBetweenZeroAndTheLargestInt) {
    constexpr int kMax = 2147483647;
    struct Stored {
        int value;
        int afterWin;  // GamesWon, SpinnerTurns and Gems after one remote win
    };
    // The two rows cover both ends: one more than the largest int must stay at the largest, and a
    // negative stored value counts as zero. From -5 a win therefore gives 1 and not -4, and 1000
    // coins and not 995.
    for (const Stored c : {Stored{kMax, kMax}, Stored{-5, 1}}) {
        Match m(Kind::kRemote, 2, 1, 500);
        for (const char* key : {"GamesWon", "SpinnerTurns", "Gems", "Coins", "TotalCoins"}) {
            m.app.Store().SetInt(key, c.value);
        }
        m.app.Store().SetInt("UndoButton", 0);  // no paid re-roll offer to wait for
        m.Position("sides=2 yellow=56,56,56,53");
        m.Roll(1, 3);
        m.Pawn(1, 3).MakePawnMove();
        m.app.RunFor(1.1);
        ASSERT_TRUE(m.Context().GameFinished);
        EXPECT_EQ(m.Store("GamesWon"), c.afterWin) << c.value;
        EXPECT_EQ(m.Store("Gems"), c.afterWin) << c.value;
        EXPECT_EQ(m.Store("Coins"), c.value < 0 ? 1000 : kMax) << c.value;
        EXPECT_EQ(m.Store("TotalCoins"), c.value < 0 ? 500 : kMax) << c.value;
        EXPECT_GE(m.Store("SpinnerTurns"), 0) << c.value;
    }
}

TEST(FinishTest, QuickRemoteMatchEndsAtTheFirstPawnHome) {
    Match m(Kind::kRemote);
    // In quick mode one pawn going from 53 to 56 is enough, although yellow's other three are not
    // home.
    auto state = ludo::Parse("sides=2 mode=quick yellow=53,0,y,y red=0,0,y,y");
    ASSERT_TRUE(state);
    m.game->LoadPosition(*state);
    m.Roll(1, 3);
    m.Pawn(1, 0).MakePawnMove();
    m.app.RunFor(1.1);
    EXPECT_TRUE(m.Context().GameFinished);
    EXPECT_EQ(m.Store("GamesWon"), 1);
}

}  // namespace
}  // namespace korvallo

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

TEST(FinishTest, NothingRollsOnceTheMatchIsOverAndANewMatchStartsClean) {
    Match m(Kind::kRemote);
    m.Position("sides=2 yellow=56,56,56,53");
    m.Roll(1, 3);
    m.Pawn(1, 3).MakePawnMove();
    m.app.RunFor(1.1);
    ASSERT_TRUE(m.Context().GameFinished);
    // Nine gems would pay for a re-roll, so an unchanged balance shows that the finished match
    // refused it, not a lack of gems.
    m.app.Store().SetInt("Gems", 9);
    const int playerdice = m.Store("Playerdicenum");
    m.game->RollDice(2);
    m.game->RerollDice(0);
    EXPECT_EQ(m.Store("Gems"), 9);
    EXPECT_EQ(m.Store("Playerdicenum"), playerdice);
    // The next match screen opens with the end cleared and time running.
    m.app.Scenes().Load("GameOffline");
    m.app.RunFrame();
    EXPECT_FALSE(m.Context().GameFinished);
    // The finish set the time scale to zero on the app's clock, which outlives the scene; left
    // there, the new match would stand still.
    EXPECT_EQ(m.app.Time().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace korvallo
