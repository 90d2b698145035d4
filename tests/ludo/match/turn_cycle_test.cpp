/*
 * Plays matches through the fixture and checks which seats are shown, whose dice can be tapped and
 * when the turn moves on. Each test builds a Match from a kind and a number of sides, rolls or
 * sets up a position, and then advances time with RunFor, because a pass comes only after a delay.
 * The outcome is read from the game's turn and counters, from the dice buttons and from the nodes
 * of the views.
 */
#include "match_fixture.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

// A null node counts as not shown, so a view that does not exist reads as hidden instead of
// crashing the test.
bool Shown(Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

TEST(TurnCycleTest, OpeningArmsSeatOneAndShowsOnlyTheSeatsInUse) {
    struct Case {
        Kind kind;
        int sides;
        // Indexed by seat - 1. Two sides sit opposite each other on seats 1 and 3, hence {true,
        // false, true, false}.
        std::array<bool, 4> seatShown;
    };
    const Case cases[] = {
        {Kind::kComputer, 2, {true, false, true, false}},
        {Kind::kPassAndPlay, 2, {true, false, true, false}},
        {Kind::kPassAndPlay, 3, {true, true, true, false}},
        {Kind::kPassAndPlay, 4, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        Match m(c.kind, c.sides);
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(Shown(m.game->Views().seats[seat - 1].panel), c.seatShown[seat - 1])
                << c.sides << " sides, seat " << seat;
            EXPECT_EQ(Shown(&m.Pawn(seat, 0).GetNode()), c.seatShown[seat - 1]);
        }
        EXPECT_EQ(m.game->PlayerTurnNum, 1);
        EXPECT_TRUE(m.DiceButton(1).Interactable());
        EXPECT_FALSE(Shown(m.game->Views().seats[0].overlay));
    }
}

// A computer or remote opponent plays only two-sided matches, and no match has five sides.
TEST(TurnCycleTest, ASetUpNoSeatCanPlayArmsNothing) {
    struct Case {
        Kind kind;
        int sides;
    };
    for (const Case& c :
         {Case{Kind::kComputer, 4}, Case{Kind::kRemote, 3}, Case{Kind::kPassAndPlay, 5}}) {
        Match m(c.kind, c.sides);
        EXPECT_FALSE(m.game->Kind().has_value()) << c.sides << " sides";
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_FALSE(m.DiceButton(seat).Interactable()) << c.sides << " sides, seat " << seat;
        }
        m.app.RunFor(3.0);
        EXPECT_EQ(m.game->RollCount(), 0) << c.sides << " sides";
    }
}

TEST(TurnCycleTest, ComputerSeatCannotBeRolledByThePerson) {
    Match m(Kind::kComputer);
    EXPECT_FALSE(m.DiceButton(3).Interactable());
    // Fails only when seat 1's overlay is shown while seat 3's is not.
    EXPECT_TRUE(Shown(m.game->Views().seats[2].overlay) ||
                !Shown(m.game->Views().seats[0].overlay));
}

TEST(TurnCycleTest, NoMoveWithAllPawnsInTheYardPassesAfterHalfASecond) {
    Match m(Kind::kPassAndPlay, 3);
    m.game->RollDice(0);
    // Only a six leaves the yard, so a 3 moves nothing here and the turn has to pass.
    m.game->diceval(3);
    // At 0.46 s the pass is still pending and seat 1 keeps the turn; 0.55 s more, 1.01 s in total,
    // is past the delay.
    m.app.RunFor(0.46);
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(m.Marked(1, p));
    }
    EXPECT_EQ(m.game->PlayerTurnNum, 1);
    m.app.RunFor(0.55);
    EXPECT_EQ(m.game->PlayerTurnNum, 2);
    EXPECT_TRUE(m.DiceButton(2).Interactable());
    EXPECT_TRUE(m.Logged("Player 2 started"));
}

TEST(TurnCycleTest, ThreeSidesPassFromThreeBackToOne) {
    Match m(Kind::kPassAndPlay, 3);
    for (int expected : {2, 3, 1}) {
        m.Roll(m.game->PlayerTurnNum, 2);
        m.app.RunFor(0.6);
        EXPECT_EQ(m.game->PlayerTurnNum, expected);
    }
}

TEST(TurnCycleTest, AThirdSixPassesTheTurnAndRestartsTheCounter) {
    Match m(Kind::kPassAndPlay, 2);
    // Seat 1 already has two sixes. The pawn on 10 could otherwise walk to 16, but the third six
    // marks no pawn.
    m.Position("sides=2 sixes=2,0 yellow=10,y,y,y");
    m.Roll(1, 6);
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(m.Marked(1, p)) << p;
    }
    // The counter is back at zero at once, before the delayed pass changes the turn.
    EXPECT_EQ(m.game->MytempSixes, 0);
    m.app.RunFor(0.6);
    EXPECT_EQ(m.game->PlayerTurnNum, 3);
}

TEST(TurnCycleTest, AfterTheMatchIsFinishedAPendingPassArmsNothing) {
    Match m(Kind::kPassAndPlay, 2);
    m.Roll(1, 3);  // nothing to move: a pass is pending
    m.Context().GameFinished = true;
    const bool tappableBefore = m.DiceButton(3).Interactable();
    m.app.RunFor(0.6);
    // The pending pass still moves the turn number to seat 3; what must not change is whether its
    // dice can be tapped.
    EXPECT_EQ(m.game->PlayerTurnNum, 3);
    EXPECT_EQ(m.DiceButton(3).Interactable(), tappableBefore);
}

}  // namespace
}  // namespace korvallo
