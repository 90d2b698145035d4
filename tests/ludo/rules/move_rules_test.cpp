// Moves: where they end, stacks, captures, home arrival, another roll, and refused moves.
#include "ludo/rules/move_rules.h"

#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace korvallo::ludo {
namespace {

using testing::StateOf;

// One move with the full position before and after it. In the position text y is a pawn in the
// yard, y40 a yard pawn that still carries its old route index 40, and stack lists the pawns
// sharing a square in order of arrival, so the pawn that just moved comes last. The text after
// must match Print exactly, including the turn, mode and sixes that the text before may leave to
// their defaults.
struct MoveCase {
    std::string_view name;
    std::string_view before;
    int roll;
    int position;
    std::string_view after;
    int victim;  // PawnIndexNum, or kNoPawn
    // Pawns already standing on the target square, before any capture. Two of them form a stack
    // that cannot be captured.
    int pawnsBefore;
    bool reachedHome;
    // Granted by a six, a capture or reaching home, each of which is enough alone.
    bool extraRoll;
    // The seat whose move ended the match, or 0 while it goes on.
    int finishedSeat;
};

class MoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTable, EndsWhereTheRulesSay) {
    const MoveCase& c = GetParam();
    RulesState state = StateOf(c.before);
    // The roll has to be evaluated first: this updates the count of sixes in the state and yields
    // the options that MakeMove checks against that same state. A six from a zero count therefore
    // shows up as sixes=1,0 afterwards.
    const RollOptions options = EvaluateRoll(state, c.roll);
    const MoveOutcome outcome = MakeMove(state, options, c.position);
    ASSERT_TRUE(outcome.moved);
    // Comparing the printed position also catches changes to pawns, counters or stacks that the
    // move should have left alone.
    EXPECT_EQ(Print(state), c.after);
    EXPECT_EQ(CheckInvariants(state), "");
    EXPECT_EQ(outcome.victim, c.victim);
    EXPECT_EQ(outcome.pawnsBefore, c.pawnsBefore);
    EXPECT_EQ(outcome.reachedHome, c.reachedHome);
    EXPECT_EQ(outcome.extraRoll, c.extraRoll);
    // The two are exact opposites, even for the move that finishes the match: it arrives home, so
    // it reports another roll and no pass.
    EXPECT_EQ(outcome.passesTurn, !c.extraRoll);
    EXPECT_EQ(outcome.finishedSeat, c.finishedSeat);
    EXPECT_EQ(outcome.seat, options.seat);
    // Pawns are numbered four to a seat, so red's first pawn, seat 3 position 0, is (3 - 1) * 4 +
    // 0 = 8, the victim in the capture rows.
    EXPECT_EQ(outcome.pawn, PawnIndexNum(options.seat, c.position));
}

// Red's route index 40 is ring cell 14 (seat 1's index 14), red 34 is the star on cell 8 and
// red 26 stands on seat 1's start square.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTable,
    ::testing::Values(
        MoveCase{"CaptureRestartsBothCounters", "sides=2 sixes=0,2 yellow=10,y,y,y red=40,y,y,y", 4,
                 0, "sides=2 turn=1 mode=classic sixes=0,0 yellow=14,y,y,y red=y40,y,y,y", 8, 1,
                 false, true, 0},
        MoveCase{"CaptureWithoutSixRollsAgain", "sides=2 yellow=11,y,y,y red=40,y,y,y", 3, 0,
                 "sides=2 turn=1 mode=classic sixes=0,0 yellow=14,y,y,y red=y40,y,y,y", 8, 1, false,
                 true, 0},
        MoveCase{"OpponentCaptures", "sides=2 turn=3 yellow=40,y,y,y red=10,y,y,y", 4, 0,
                 "sides=2 turn=3 mode=classic sixes=0,0 yellow=y40,y,y,y red=14,y,y,y", 0, 1, false,
                 true, 0},
        MoveCase{"NoCaptureOnAStar", "sides=2 yellow=4,y,y,y red=34,y,y,y", 4, 0,
                 "sides=2 turn=1 mode=classic sixes=0,0 yellow=8,y,y,y red=34,y,y,y "
                 "stack=3.0,1.0",
                 kNoPawn, 1, false, false, 0},
        MoveCase{"NoCaptureOnAStartSquare", "sides=4 yellow=10,y,y,y green=0,y,y,y", 3, 0,
                 "sides=4 turn=1 mode=classic sixes=0,0 yellow=13,y,y,y green=0,y,y,y "
                 "red=y,y,y,y blue=y,y,y,y stack=2.0,1.0",
                 kNoPawn, 1, false, false, 0},
        MoveCase{"NoCaptureOfTwo", "sides=2 yellow=10,y,y,y red=40,40,y,y", 4, 0,
                 "sides=2 turn=1 mode=classic sixes=0,0 yellow=14,y,y,y red=40,40,y,y "
                 "stack=3.0,3.1,1.0",
                 kNoPawn, 2, false, false, 0},
        MoveCase{"OwnPawnStacks", "sides=2 yellow=10,14,y,y", 4, 0,
                 "sides=2 turn=1 mode=classic sixes=0,0 yellow=14,14,y,y red=y,y,y,y "
                 "stack=1.1,1.0",
                 kNoPawn, 1, false, false, 0},
        MoveCase{"LeaveYardBesideOpponent", "sides=2 yellow=y,y,y,y red=26,y,y,y", 6, 0,
                 "sides=2 turn=1 mode=classic sixes=1,0 yellow=0,y,y,y red=26,y,y,y "
                 "stack=3.0,1.0",
                 kNoPawn, 1, false, true, 0},
        MoveCase{"CapturedPawnLeavesFromZero", "sides=2 yellow=y30,y,y,y", 6, 0,
                 "sides=2 turn=1 mode=classic sixes=1,0 yellow=0,y,y,y red=y,y,y,y", kNoPawn, 0,
                 false, true, 0},
        MoveCase{"SixExactlyHome", "sides=2 yellow=50,y,y,y", 6, 0,
                 "sides=2 turn=1 mode=classic sixes=1,0 yellow=56,y,y,y red=y,y,y,y", kNoPawn, 0,
                 true, true, 0},
        MoveCase{"HomeWithoutSixRollsAgain", "sides=2 yellow=53,y,y,y", 3, 0,
                 "sides=2 turn=1 mode=classic sixes=0,0 yellow=56,y,y,y red=y,y,y,y", kNoPawn, 0,
                 true, true, 0},
        MoveCase{"FourthPawnHomeFinishes", "sides=2 yellow=56,56,56,53", 3, 3,
                 "sides=2 turn=1 mode=classic sixes=0,0 winner=1 yellow=56,56,56,56 red=y,y,y,y",
                 kNoPawn, 3, true, true, 1},
        MoveCase{"QuickFirstHomeFinishes", "sides=2 mode=quick yellow=53,0,y,y red=0,0,y,y", 3, 0,
                 "sides=2 turn=1 mode=quick sixes=0,0 winner=1 yellow=56,0,y,y red=0,0,y,y",
                 kNoPawn, 0, true, true, 1},
        MoveCase{"PlainMovePasses", "sides=3 turn=2 green=10,y,y,y", 3, 0,
                 "sides=3 turn=2 mode=classic sixes=0,0 yellow=y,y,y,y green=13,y,y,y "
                 "red=y,y,y,y",
                 kNoPawn, 0, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveRulesTest, ReportsTheSquaresSteppedOver) {
    RulesState state = StateOf("sides=2 yellow=48,y,y,y");
    const MoveOutcome outcome = MakeMove(state, EvaluateRoll(state, 5), 0);
    ASSERT_TRUE(outcome.moved);
    EXPECT_EQ(outcome.fromSquare, SquareAt(1, 48));
    EXPECT_EQ(outcome.toSquare, SquareAt(1, 53));
    std::vector<int> path(outcome.path.begin(), outcome.path.end());
    // The path includes both ends, so a roll of 5 gives six squares. Starting from 48 it also
    // crosses from the ring, which ends at 50, into the column.
    EXPECT_EQ(path, (std::vector<int>{SquareAt(1, 48), SquareAt(1, 49), SquareAt(1, 50),
                                      SquareAt(1, 51), SquareAt(1, 52), SquareAt(1, 53)}));

    RulesState yard = StateOf("sides=2");
    const MoveOutcome leaving = MakeMove(yard, EvaluateRoll(yard, 6), 2);
    ASSERT_TRUE(leaving.moved);
    EXPECT_TRUE(leaving.leftYard);
    // A pawn leaving the yard has no square to come from, so its path is the start square alone.
    EXPECT_EQ(std::vector<int>(leaving.path.begin(), leaving.path.end()),
              std::vector<int>{SquareAt(1, 0)});
}

TEST(MoveRulesTest, LeavingAStackKeepsBothListsPaired) {
    // Yellow 1.1, blue 4.0 and yellow 1.0 share the star on cell 8; the last arrival leaves.
    RulesState state = StateOf("sides=4 yellow=8,8,y,y blue=21,y,y,y stack=1.1,4.0,1.0");
    // Blue's index 21 is ring cell (39 + 21) % 52 = 8, the same star as yellow's index 8. Yellow
    // 1.0 goes on to index 10.
    ASSERT_TRUE(MakeMove(state, EvaluateRoll(state, 2), 0).moved);
    const SquareState& star = state.squares[SquareAt(1, 8)];
    // An ASSERT, because the entries below mean something only if exactly two pawns remain.
    ASSERT_EQ(star.pawnsOnIt, 2);
    EXPECT_EQ(star.PawnIndexes[0], PawnIndexNum(1, 1));
    // Pawn numbers and colours are kept in two parallel lists. Taking a pawn out of one without
    // the other would pair a pawn with the wrong colour.
    EXPECT_EQ(star.PawnColor[0], ColorTag::kYellow);
    EXPECT_EQ(star.PawnIndexes[1], PawnIndexNum(4, 0));
    EXPECT_EQ(star.PawnColor[1], ColorTag::kBlue);
    EXPECT_EQ(CheckInvariants(state), "");
}

// Each case returns the options a caller might hand in for `state`; none may move a pawn.
struct RefusedCase {
    std::string_view name;
    std::string_view state;
    int roll;
    int position;
    // Runs between evaluating the roll and making the move, and may change either the state or the
    // options; null leaves both as they are. The lambdas in the table capture nothing, so they
    // convert to this plain function pointer.
    void (*tamper)(RulesState&, RollOptions&);
};

class RefusedMoves : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMoves, ChangeNothing) {
    const RefusedCase& c = GetParam();
    RulesState state = StateOf(c.state);
    RollOptions options = EvaluateRoll(state, c.roll);
    if (c.tamper != nullptr) {
        c.tamper(state, options);
    }
    // Copied after the tampering, so that changes made by it, such as a newer roll or a pass, are
    // not mistaken for an effect of the refused move.
    const RulesState before = state;
    const MoveOutcome outcome = MakeMove(state, options, c.position);
    EXPECT_FALSE(outcome.moved);
    EXPECT_EQ(state, before);
    // A refused move must not advance the stamp either, since options carry the stamp of the state
    // they were made for and would turn stale.
    EXPECT_EQ(state.stamp, before.stamp);
}

// Some rows are refused by the position itself: from 53 a roll of 5 would reach 58, past home at
// 56, and a yard pawn needs a six. Others use options that no longer fit the state, because a
// newer roll, a move or a pass came in between, or that came from MarksFor, which only shows what
// a roll could do. The forged rows set the flags by hand, so MakeMove has to check the distance,
// roll and seat again instead of relying on them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMoves,
    ::testing::Values(
        RefusedCase{"BeyondReach", "sides=2 yellow=53,10,y,y", 5, 0, nullptr},
        RefusedCase{"YardWithoutSix", "sides=2 yellow=10,y,y,y", 3, 1, nullptr},
        RefusedCase{"HomePawn", "sides=2 yellow=56,10,y,y", 1, 0, nullptr},
        RefusedCase{"ThirdSix", "sides=2 sixes=2,0 yellow=10,y,y,y", 6, 0, nullptr},
        RefusedCase{"PositionOutOfRange", "sides=2 yellow=10,y,y,y", 3, 4, nullptr},
        RefusedCase{"NegativePosition", "sides=2 yellow=10,y,y,y", 3, -1, nullptr},
        // A delayed move made after a newer roll, or after the move it was meant for.
        RefusedCase{"NewerRoll", "sides=2 yellow=10,20,y,y", 3, 0,
                    [](RulesState& s, RollOptions&) { EvaluateRoll(s, 4); }},
        RefusedCase{"AlreadyMoved", "sides=2 yellow=10,20,y,y", 6, 0,
                    [](RulesState& s, RollOptions& o) { MakeMove(s, o, 1); }},
        RefusedCase{"AfterPass", "sides=2 yellow=10,20,y,y", 3, 0,
                    [](RulesState& s, RollOptions&) { PassTurn(s); }},
        RefusedCase{"ReadOnlyOptions", "sides=2 yellow=10,20,y,y", 3, 0,
                    [](RulesState& s, RollOptions& o) { o = MarksFor(s, 1, 3); }},
        // Options edited by hand still cannot step off the route or use a roll the dice has not.
        RefusedCase{"ForgedOvershoot", "sides=2 yellow=54,10,y,y", 5, 0,
                    [](RulesState&, RollOptions& o) { o.movable[0] = o.canmove[0] = true; }},
        RefusedCase{"ForgedRoll", "sides=2 yellow=10,20,y,y", 3, 0,
                    [](RulesState&, RollOptions& o) { o.roll = 7; }},
        RefusedCase{"ForgedYardMove", "sides=2 yellow=10,y,y,y", 3, 1,
                    [](RulesState&, RollOptions& o) { o.movable[1] = true; }},
        RefusedCase{"OtherSeat", "sides=2 yellow=10,y,y,y red=10,y,y,y", 3, 0,
                    [](RulesState&, RollOptions& o) { o.seat = 3; }},
        RefusedCase{"AfterTheFinish", "sides=2 yellow=56,56,56,53 red=10,y,y,y", 3, 0,
                    [](RulesState& s, RollOptions& o) {
                        // The fourth pawn goes home with this move and the match ends.
                        MakeMove(s, o, 3);
                        // Brings the options up to date with the finished state; otherwise they
                        // would already be refused as stale.
                        o.stamp = s.stamp;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveRulesTest, PassTurnFollowsTheOrderAndStopsAtTheFinish) {
    RulesState state = StateOf("sides=2 yellow=10,y,y,y");
    EXPECT_TRUE(PassTurn(state));
    // With two sides the order is 1, 3, 1, so seat 2 is skipped.
    EXPECT_EQ(state.PlayerTurnNum, 3);
    EXPECT_TRUE(PassTurn(state));
    EXPECT_EQ(state.PlayerTurnNum, 1);

    RulesState finished = StateOf("sides=3 turn=2 winner=2 green=56,56,56,56");
    // Returns false and leaves the turn with the winner.
    EXPECT_FALSE(PassTurn(finished));
    EXPECT_EQ(finished.PlayerTurnNum, 2);

    RulesState broken = state;
    // A turn on a seat that is not playing has no next seat in the order; PassTurn refuses and
    // does not repair it.
    broken.PlayerTurnNum = 2;  // not in use with 2 sides
    EXPECT_FALSE(PassTurn(broken));
    EXPECT_EQ(broken.PlayerTurnNum, 2);
}

TEST(MoveRulesTest, QuickStartPutsTwoPawnsOfEverySideOnTheirStart) {
    const auto state = MakeStartState(4, RuleMode::kQuick);
    // An ASSERT, since the state is dereferenced right after it.
    ASSERT_TRUE(state.has_value());
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const SquareState& start = state->squares[SquareAt(seat, 0)];
        EXPECT_EQ(start.pawnsOnIt, 2);
        // Arrival order matters in a stack, so position 0 must be entered before position 1.
        EXPECT_EQ(start.PawnIndexes[0], PawnIndexNum(seat, 0));
        EXPECT_EQ(start.PawnIndexes[1], PawnIndexNum(seat, 1));
    }
    EXPECT_EQ(CheckInvariants(*state), "");
    // A match needs at least two sides.
    EXPECT_EQ(MakeStartState(1, RuleMode::kClassic), std::nullopt);
    // Seat 2 is not in use with two sides, so it cannot be asked for as the third argument.
    EXPECT_EQ(MakeStartState(2, RuleMode::kClassic, 2), std::nullopt);
}

}  // namespace
}  // namespace korvallo::ludo
