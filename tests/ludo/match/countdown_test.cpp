/*
 * Drives the match controller on the virtual clock to check the turn countdown of a remote match
 * and the paid re-roll. RemoteTurn leaves the player's seat with a freshly started countdown, and
 * the tests then step frames and watch the ring and the autoplay state. The re-roll tests load a
 * position and store the gems before RollDice, because that call decides whether the re-roll
 * window opens.
 */
#include "match_fixture.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

// A remote match with the player's seat armed and its turn countdown running.
struct RemoteTurn : Match {
    RemoteTurn() : Match(Kind::kRemote) {
        Position("sides=2 turn=1 yellow=10,30,y,y");
        game->RollDice(0);  // ends whatever the opening armed
        app.RunFor(0.1);
        // Clears what the roll left running, so the countdown started below is the only one and
        // frame counts begin from it.
        game->StopAllTasks();
        app.Store().SetInt("Gems", 0);  // no re-roll window in the way
        game->startGame();
    }
};

TEST(CountdownTest, AnIdlePlayerGetsAutoplayAfterTheRingEmpties) {
    RemoteTurn m;
    ASSERT_TRUE(m.game->Views().seats[0].ring->GetNode().ActiveSelf());
    m.app.RunFrames(280);
    EXPECT_FALSE(m.game->AutoPlayOn());
    EXPECT_GT(m.game->Views().seats[0].ring->FillAmount(), 0.0f);
    // At 60 frames a second the 0.25 s is 15 frames, so autoplay is due near frame 301, between
    // the 280 checked above and the 305 reached here.
    m.app.RunFrames(25);  // 286 steps, then 0.25 s
    EXPECT_TRUE(m.game->AutoPlayOn());
    EXPECT_TRUE(m.game->Views().autoPlayPanel->ActiveSelf());
    EXPECT_NE(m.game->HeldRoll(), 0) << "autoplay rolled for the player";
}

TEST(CountdownTest, TimeScaleZeroFreezesTheRing) {
    RemoteTurn m;
    m.app.RunFrames(50);
    const float fill = m.game->Views().seats[0].ring->FillAmount();
    m.app.Time().SetTimeScale(0.0f);
    // About twice the frames that would otherwise empty the ring and start autoplay.
    m.app.RunFrames(600);
    EXPECT_FLOAT_EQ(m.game->Views().seats[0].ring->FillAmount(), fill);
    EXPECT_FALSE(m.game->AutoPlayOn());
}

TEST(CountdownTest, SwitchingAutoplayOffArmsTheNextTurnWithACountdown) {
    RemoteTurn m;
    m.game->MyAutoPlayOnline();
    m.game->DisableMyAutoPlay();
    EXPECT_FALSE(m.game->Views().autoPlayPanel->ActiveSelf());
    m.game->StopAllTasks();
    m.game->startGame();
    EXPECT_TRUE(m.game->Views().seats[0].ring->GetNode().ActiveSelf());
    EXPECT_FALSE(m.game->AutoPlayOn());
}

TEST(CountdownTest, AComputerMatchNeverShowsARing) {
    Match m(Kind::kComputer);
    m.app.RunFor(10.0);
    for (const SeatView& seat : m.game->Views().seats) {
        EXPECT_FALSE(seat.ring->GetNode().ActiveSelf());
    }
    EXPECT_FALSE(m.game->AutoPlayOn());
}

TEST(RerollTest, PriceIsTwoForThreeRerollsThenRisesByOne) {
    Match m(Kind::kRemote);
    m.Position("sides=2 turn=1 yellow=10,30,y,y");
    m.app.Store().SetInt("Gems", 20);
    m.game->RollDice(0);
    EXPECT_TRUE(m.game->Views().reroll.window->ActiveSelf());
    // The four re-rolls cost 2 + 2 + 2 + 3 = 9 of the 20 gems, so none is refused for lack of
    // them.
    for (int price : {2, 2, 2, 3}) {
        const int before = m.Store("Gems");
        m.game->RerollDice(0);
        EXPECT_EQ(m.Store("Gems"), before - price);
    }
    EXPECT_EQ(m.game->Views().reroll.price->GetText(), "4");
}

TEST(RerollTest, TooFewGemsRefusesWithAToastAndKeepsTheRoll) {
    Match m(Kind::kRemote);
    m.Position("sides=2 turn=1 yellow=10,30,y,y");
    m.app.Store().SetInt("Gems", 2);
    m.game->RollDice(0);
    ASSERT_TRUE(m.game->Views().reroll.window->ActiveSelf());
    const int held = m.game->HeldRoll();
    // The window opened while 2 gems covered the price; lowering the balance afterwards shows that
    // the price is checked again at the tap.
    m.app.Store().SetInt("Gems", 1);
    m.app.GetToasts().TakeShown();
    m.game->RerollDice(0);
    EXPECT_EQ(m.Store("Gems"), 1);
    EXPECT_EQ(m.game->HeldRoll(), held);
    EXPECT_EQ(m.app.GetToasts().TakeShown(), std::vector<std::string>{"Not Enough Gems"});
    EXPECT_FALSE(m.game->Views().reroll.window->ActiveSelf());
}

TEST(RerollTest, NoWindowOutsideRemoteMatchesOrWithTheSwitchOff) {
    // Each pass breaks one condition: a computer match with the switch on, then a remote match
    // with it off. The 50 gems rule out a short balance as the reason.
    for (bool remoteWithSwitchOff : {false, true}) {
        Match m(remoteWithSwitchOff ? Kind::kRemote : Kind::kComputer);
        m.app.Store().SetInt("Gems", 50);
        m.app.Store().SetInt("UndoButton", remoteWithSwitchOff ? 0 : 1);
        m.Position("sides=2 turn=1 yellow=10,30,y,y");
        m.game->RollDice(0);
        EXPECT_FALSE(m.game->Views().reroll.window->ActiveSelf());
    }
}

}  // namespace
}  // namespace korvallo
