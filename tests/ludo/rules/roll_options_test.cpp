// What a shown roll allows: marks, the pass, the lone move and the sixes counters.
#include <gtest/gtest.h>

#include "ludo/rules/move_rules.h"
#include "rules_fixture.h"

namespace korvallo::ludo {
namespace {

using testing::StateOf;
using Flags = std::array<bool, kPawnsPerSeat>;

// One row: a position as text, a roll for the seat in turn, and the expected answer. Flags are
// indexed by pawn, from 0.
struct OptionsCase {
    std::string_view name;
    std::string_view state;
    int roll;
    Flags marked;
    Flags movable;
    bool passesTurn;
    // Not the same as passing: every row with a move has it true, but passes go either way.
    // AllInYardNoSix passes and hands over, while LoneBeyondReach passes and does not.
    bool handsOver;
    // Index of the only pawn out of the yard when a roll other than six can move it, else kNoPawn.
    // In OnlyTheOneInReach just pawn 1 can move, but two pawns are out, so there is no lone pawn.
    int lonePawn;
};

class RollOptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(RollOptionsTable, MarksMovesAndPasses) {
    const OptionsCase& c = GetParam();
    // Not const, because EvaluateRoll also writes the sixes counters into the state. The read-only
    // check below therefore parses the line again instead of reusing a changed state.
    RulesState state = StateOf(c.state);
    const RollOptions options = EvaluateRoll(state, c.roll);
    EXPECT_EQ(options.marked, c.marked);
    EXPECT_EQ(options.movable, c.movable);
    EXPECT_EQ(options.passesTurn, c.passesTurn);
    EXPECT_EQ(options.handsOver, c.handsOver);
    EXPECT_EQ(options.lonePawn, c.lonePawn);
    // The read-only view agrees on what may move.
    const RulesState before = StateOf(c.state);
    EXPECT_EQ(MarksFor(before, before.PlayerTurnNum, c.roll).movable, c.movable);
}

constexpr Flags kNone{};
constexpr Flags kAll{true, true, true, true};

// Index 56 is home and must be reached exactly, so a pawn on the route can move when its index
// plus the roll is at most 56. In SixExactlyHome 50 + 6 = 56 is allowed and 51 + 6 = 57 is not,
// while both yard pawns may leave. In LoneBeyondReach 54 + 4 = 58, so the turn passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RollOptionsTable,
    ::testing::Values(
        OptionsCase{"AllInYardNoSix", "sides=2", 3, kNone, kNone, true, true, kNoPawn},
        // Seats 2 to 4 stop at the pass and hand nothing over.
        OptionsCase{"OpponentAllInYardNoSix", "sides=2 turn=3", 3, kNone, kNone, true, false,
                    kNoPawn},
        OptionsCase{"AllInYardSix", "sides=2", 6, kAll, kAll, false, true, kNoPawn},
        OptionsCase{"LoneMove",
                    "sides=2 yellow=20,y,y,y",
                    4,
                    {true, false, false, false},
                    {true, false, false, false},
                    false,
                    true,
                    0},
        OptionsCase{"LoneBeyondReach", "sides=2 yellow=54,y,y,y", 4, kNone, kNone, true, false,
                    kNoPawn},
        OptionsCase{"OnlyTheOneInReach",
                    "sides=2 yellow=53,10,y,y",
                    5,
                    {false, true, false, false},
                    {false, true, false, false},
                    false,
                    true,
                    kNoPawn},
        // A six always leaves the choice to the seat.
        OptionsCase{"SixWithOneOut", "sides=2 yellow=y,y,20,y", 6, kAll, kAll, false, true,
                    kNoPawn},
        OptionsCase{"SixExactlyHome",
                    "sides=2 yellow=50,51,y,y",
                    6,
                    {true, false, true, true},
                    {true, false, true, true},
                    false,
                    true,
                    kNoPawn},
        OptionsCase{"SixNothingInReach", "sides=2 yellow=51,52,53,55", 6, kNone, kNone, true, true,
                    kNoPawn},
        // A captured pawn keeps its index in the yard and still leaves it on a six.
        OptionsCase{"CapturedPawnLeaves",
                    "sides=2 yellow=y50,56,56,56",
                    6,
                    {true, false, false, false},
                    {true, false, false, false},
                    false,
                    true,
                    kNoPawn},
        OptionsCase{"HomeAndYardOnly", "sides=4 turn=4 blue=56,56,y,56", 2, kNone, kNone, true,
                    false, kNoPawn},
        OptionsCase{"TwoOutNoLone",
                    "sides=2 yellow=20,30,y,y",
                    2,
                    {true, true, false, false},
                    {true, true, false, false},
                    false,
                    true,
                    kNoPawn},
        // Home pawns are out of the yard, so a single pawn beside them is not a lone move.
        OptionsCase{"NotLoneBesideHome",
                    "sides=2 yellow=56,20,y,y",
                    2,
                    {false, true, false, false},
                    {false, true, false, false},
                    false,
                    true,
                    kNoPawn}),
    [](const auto& info) { return std::string(info.param.name); });

// In a line, sixes=a,b sets seat 1's counter first, then the one the other seats share; mine and
// others follow that order.
struct SixesCase {
    std::string_view name;
    std::string_view state;
    int roll;
    bool thirdSix;
    bool passesTurn;
    int mine;    // MytempSixes after the roll
    int others;  // OthertempSixes after the roll
};

class SixesTable : public ::testing::TestWithParam<SixesCase> {};

TEST_P(SixesTable, CountsConsecutiveSixes) {
    const SixesCase& c = GetParam();
    RulesState state = StateOf(c.state);
    const RollOptions options = EvaluateRoll(state, c.roll);
    EXPECT_EQ(options.thirdSix, c.thirdSix);
    EXPECT_EQ(options.passesTurn, c.passesTurn);
    EXPECT_EQ(state.MytempSixes, c.mine);
    EXPECT_EQ(state.OthertempSixes, c.others);
    // A third six cancels moves the dice would otherwise allow: yellow at 10 could go to 16, yet
    // nothing may be marked or movable.
    if (c.thirdSix) {
        EXPECT_EQ(options.marked, kNone);
        EXPECT_FALSE(options.AnyMovable());
    }
}

// Only the counter of the seat that rolls may change. In ThirdSix it goes from 2 to 3, which
// passes the turn and resets it to 0. Passes without a six differ: seat 1 loses its count when all
// its pawns are in the yard, but keeps it when a pawn is out and cannot reach (55 + 3 = 58). A six
// counts even when nothing can move.
INSTANTIATE_TEST_SUITE_P(
    Cases, SixesTable,
    ::testing::Values(
        SixesCase{"FirstSix", "sides=2 yellow=10,y,y,y", 6, false, false, 1, 0},
        SixesCase{"ThirdSix", "sides=2 sixes=2,0 yellow=10,y,y,y", 6, true, true, 0, 0},
        SixesCase{"NonSixRestarts", "sides=2 sixes=2,1 yellow=10,y,y,y", 3, false, false, 0, 1},
        // Seats 2, 3 and 4 count on one shared counter.
        SixesCase{"SharedCounter", "sides=4 turn=2 sixes=1,2 green=10,y,y,y", 6, true, true, 1, 0},
        SixesCase{"OpponentYardPassKeeps", "sides=2 turn=3 sixes=0,1", 2, false, true, 0, 1},
        SixesCase{"SeatOneYardPassRestarts", "sides=2 sixes=1,0", 2, false, true, 0, 0},
        SixesCase{"OutOfReachPassKeeps", "sides=2 sixes=1,0 yellow=55,y,y,y", 3, false, true, 1, 0},
        SixesCase{"SixOutOfReachCounts", "sides=2 yellow=51,52,53,55", 6, false, true, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RollOptionsTest, BadRollsAndFinishedMatchesChangeNothing) {
    // The counter starts at 1 so that a bad roll leaves a trace: a 0 or 7 taken for a non-six
    // would reset it. The rows with a winner show that valid rolls are ignored too.
    const std::pair<std::string_view, int> cases[] = {
        {"sides=2 sixes=1,0 yellow=10,y,y,y", 0},   {"sides=2 sixes=1,0 yellow=10,y,y,y", 7},
        {"sides=2 sixes=1,0 yellow=10,y,y,y", -1},  {"sides=2 winner=1 yellow=56,56,56,56", 6},
        {"sides=2 winner=1 yellow=56,56,56,56", 3},
    };
    for (const auto& [line, roll] : cases) {
        RulesState state = StateOf(line);
        const RulesState before = state;
        const RollOptions options = EvaluateRoll(state, roll);
        EXPECT_EQ(state, before) << line << " roll " << roll;
        EXPECT_EQ(state.stamp, before.stamp);
        EXPECT_FALSE(options.AnyMovable());
        EXPECT_EQ(options.stamp, 0u);
    }
}

TEST(RollOptionsTest, OnlyASixLeavesTheYard) {
    for (int roll = kMinRoll; roll <= kMaxRoll; ++roll) {
        // In each line the seat in turn has all four pawns in the yard; y12 and y40 keep a route
        // index but are still yard pawns. A six therefore gives four moves.
        for (std::string_view line : {"sides=4", "sides=4 turn=3", "sides=4 yellow=y12,y,y40,y"}) {
            const RulesState state = StateOf(line);
            const auto moves = LegalMoves(state, state.PlayerTurnNum, roll);
            EXPECT_EQ(moves.size, roll == 6 ? kPawnsPerSeat : 0) << line << " roll " << roll;
        }
    }
}

TEST(RollOptionsTest, LegalMovesListsTheMovablePositions) {
    const RulesState state = StateOf("sides=2 yellow=53,10,y,20");
    // With a 5, pawn 0 would reach 58 and pawn 2 needs a six, which leaves 1 and 3. With a 6 the
    // yard pawn joins them, while 53 + 6 = 59 is still too far.
    const auto five = LegalMoves(state, 1, 5);
    EXPECT_EQ(std::vector<int>(five.begin(), five.end()), (std::vector<int>{1, 3}));
    const auto six = LegalMoves(state, 1, 6);
    EXPECT_EQ(std::vector<int>(six.begin(), six.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(LegalMoves(state, 1, 0).empty());
    EXPECT_TRUE(LegalMoves(state, 5, 3).empty());
}

}  // namespace
}  // namespace korvallo::ludo
