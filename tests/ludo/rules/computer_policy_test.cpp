#include "ludo/rules/computer_policy.h"

#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace korvallo::ludo {
namespace {

using testing::StateOf;

struct PolicyCase {
    std::string_view name;
    std::string_view state;
    int roll;
    int chosen;  // position, or kNoPawn
};

class PolicyTable : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(PolicyTable, ChoosesByItsOrderOfPreferences) {
    const PolicyCase& c = GetParam();
    RulesState state = StateOf(c.state);
    const int seat = state.PlayerTurnNum;
    EXPECT_EQ(ChoosePawn(state, seat, c.roll), c.chosen);
    // The choice made on the roll as shown is the same, and it is a move the rules accept.
    const RollOptions options = EvaluateRoll(state, c.roll);
    const int chosen = ChoosePawn(state, options);
    EXPECT_EQ(chosen, c.chosen);
    if (chosen != kNoPawn) {
        EXPECT_TRUE(MakeMove(state, options, chosen).moved);
    }
}

// Red's index 40 is ring cell 14 (seat 1's index 14), red 42 is cell 16 and red 32 cell 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolicyTable,
    ::testing::Values(
        PolicyCase{"OpeningSixLeavesWithPawnZero", "sides=2", 6, 0},
        PolicyCase{"NothingToMove", "sides=2", 3, kNoPawn},
        PolicyCase{"CaptureBeatsFarthest", "sides=2 yellow=30,10,y,y red=40,y,y,y", 4, 1},
        PolicyCase{"CaptureBeatsHome", "sides=2 yellow=53,11,y,y red=40,y,y,y", 3, 1},
        PolicyCase{"NoCaptureOfOwnPawn", "sides=2 yellow=30,10,14,y", 4, 0},
        PolicyCase{"NoCaptureOfAStack", "sides=2 yellow=30,10,y,y red=40,40,y,y", 4, 0},
        PolicyCase{"HomeBeatsLeavingTheYard", "sides=2 yellow=y,50,y,y", 6, 1},
        PolicyCase{"SixLeavesTheYard", "sides=2 yellow=20,y,y,y", 6, 1},
        PolicyCase{"FarthestMoves", "sides=2 yellow=5,20,y,y", 2, 1},
        PolicyCase{"FarthestAmongSeveral", "sides=2 yellow=20,y,30,y", 2, 2},
        PolicyCase{"SafeSquareBeatsFarthest", "sides=2 yellow=6,30,y,y", 2, 0},
        PolicyCase{"TieGoesToTheLowerPawn", "sides=2 yellow=y,30,y,30", 2, 1},
        // The farthest index is out of reach: the candidate itself moves.
        PolicyCase{"FarthestBeyondReach", "sides=2 yellow=54,10,y,y", 4, 1},
        // The farthest is a yard pawn that cannot move without a six; two pawns that would
        // end on one square come next.
        PolicyCase{"StackedAfterAYardFarthest", "sides=2 yellow=5,10,y45,10", 1, 1},
        // Capture and home look at Path[TotalStepsCount + r] for yard pawns too, so a captured
        // pawn's old index can pick which pawn leaves the yard.
        PolicyCase{"YardPawnTargetCountsForCapture", "sides=2 yellow=20,y,y10,y red=42,y,y,y", 6,
                   2},
        PolicyCase{"YardPawnTargetCountsForHome", "sides=2 yellow=20,y,y50,y", 6, 2},
        PolicyCase{"AnyMarkedWhenTheFarthestIsStuck", "sides=2 yellow=10,y45,y,y", 2, 0},
        PolicyCase{"ThirdSixMovesNothing", "sides=2 sixes=2,0 yellow=10,y,y,y", 6, kNoPawn},
        PolicyCase{"OpponentSeatToo", "sides=2 turn=3 yellow=14,y,y,y red=30,36,y,y", 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerPolicyTest, StaleOrBadOptionsChooseNothing) {
    const RulesState state = StateOf("sides=2 yellow=10,y,y,y");
    RollOptions bad = MarksFor(state, 1, 3);
    bad.roll = 9;
    EXPECT_EQ(ChoosePawn(state, bad), kNoPawn);
    EXPECT_EQ(ChoosePawn(state, 0, 3), kNoPawn);
    EXPECT_EQ(ChoosePawn(state, 1, 0), kNoPawn);
}

}  // namespace
}  // namespace korvallo::ludo
