/*
 * Holds Parse and Print to one line format for positions. Full lines must survive the trip through
 * both, shorter lines must equal the states MakeStartState builds, and malformed or contradictory
 * lines must give no state at all. Each case parses its own line, so the cases do not depend on
 * each other.
 */
#include "ludo/rules/state_text_rules.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include "ludo/rules/move_rules.h"
#include "ludo/rules/turn_order.h"

namespace korvallo::ludo {
namespace {

class StateTextRoundTrip : public ::testing::TestWithParam<std::string_view> {};

TEST_P(StateTextRoundTrip, PrintsBackTheSameLine) {
    const auto state = Parse(GetParam());
    ASSERT_TRUE(state.has_value());
    // Holds only for lines already in printed form, with the keys in Print's order and every seat
    // in use spelled out, yard pawns included.
    EXPECT_EQ(Print(*state), GetParam());
    EXPECT_EQ(Parse(Print(*state)), state);
}

// A ring cell is the route index plus 13 for each seat before this one, modulo 52: red 36 gives 26
// + 36 = 62, cell 10. In the last row blue 21 gives 39 + 21 = 60, cell 8, where both yellow pawns
// stand, so stack lists all three as seat.pawn, first arrival first.
INSTANTIATE_TEST_SUITE_P(
    Lines, StateTextRoundTrip,
    ::testing::Values(
        "sides=2 turn=1 mode=classic sixes=0,0 yellow=y,y,y,y red=y,y,y,y",
        "sides=4 turn=2 mode=classic sixes=1,2 yellow=y,12,56,y30 green=5,5,y,y "
        "red=y,y,y,y blue=0,51,52,55",
        "sides=3 turn=3 mode=quick sixes=0,0 yellow=0,0,y,y green=0,0,y,y red=0,0,y,y",
        "sides=2 turn=1 mode=classic sixes=0,0 winner=1 yellow=56,56,56,56 red=3,y,y,y",
        "sides=2 turn=3 mode=quick sixes=0,0 winner=3 yellow=10,y,y,y red=56,0,y,y",
        // Yellow 10 and red 36 share ring cell 10; red arrived first.
        "sides=2 turn=1 mode=classic sixes=0,0 yellow=10,y,y,y red=36,y,y,y stack=3.0,1.0",
        "sides=4 turn=4 mode=classic sixes=0,0 yellow=8,8,y,y green=y,y,y,y red=y,y,y,y "
        "blue=21,y,y,y stack=1.1,4.0,1.0"),
    testing_names::ByParamText{});

TEST(StateTextTest, FillsDefaultsAndToleratesSpacing) {
    const auto state = Parse("  sides=3   yellow=4,y,y,y  ");
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->PlayerTurnNum, 1);
    EXPECT_EQ(state->mode, RuleMode::kClassic);
    // The text does not state occupancy; Parse has to fill the squares from the pawn indices.
    EXPECT_EQ(state->squares[SquareAt(1, 4)].pawnsOnIt, 1);
    EXPECT_EQ(Print(*state),
              "sides=3 turn=1 mode=classic sixes=0,0 yellow=4,y,y,y green=y,y,y,y red=y,y,y,y");
}

TEST(StateTextTest, MatchesTheOpeningStates) {
    EXPECT_EQ(Parse("sides=4"), MakeStartState(4, RuleMode::kClassic));
    EXPECT_EQ(Parse("sides=2 mode=quick yellow=0,0,y,y red=0,0,y,y"),
              MakeStartState(2, RuleMode::kQuick));
    EXPECT_EQ(Parse("sides=2 turn=3"), MakeStartState(2, RuleMode::kClassic, 3));
    // The mode alone brings no pawns out: seats the line leaves out start in the yard, so this is
    // not the quick opening above.
    EXPECT_EQ(Parse("sides=2 mode=quick"),
              MakeStartState(2, RuleMode::kQuick, 1, StartLayout::kAllInYard));
    EXPECT_EQ(Parse("sides=3 yellow=0,0,y,y green=0,0,y,y red=0,0,y,y"),
              MakeStartState(3, RuleMode::kClassic, 1, StartLayout::kTwoPawnsOut));
}

class StateTextRejects : public ::testing::TestWithParam<std::string_view> {};

TEST_P(StateTextRejects, ReturnsNothing) {
    EXPECT_EQ(Parse(GetParam()), std::nullopt);
}

// A route index ends at 56, one kept in the yard at 50, and a sixes count stays below 3. With two
// sides seat 2 does not play. One pawn home ends a quick match, so yellow=56 there needs a winner.
// In the stacks, 1.2 names a yard pawn and 1.4 no pawn at all.
INSTANTIATE_TEST_SUITE_P(
    BadLines, StateTextRejects,
    ::testing::Values(
        "", "   ", "turn=1", "sides=1", "sides=5", "sides=two", "sides=+2", "sides=2 sides=2",
        "sides=2 turn=2", "sides=2 turn=0", "sides=2 bogus=1", "sides=2 turn", "sides=2 =3",
        "sides=2 mode=master", "sides=2 sixes=3,0", "sides=2 sixes=0", "sides=2 sixes=0,0,0",
        "sides=2 sixes=-1,0", "sides=2 green=y,y,y,y", "sides=2 yellow=y,y,y",
        "sides=2 yellow=y,y,y,y,y", "sides=2 yellow=57,y,y,y", "sides=2 yellow=-1,y,y,y",
        "sides=2 yellow=y51,y,y,y", "sides=2 yellow=yy,y,y,y", "sides=2 yellow=4x,y,y,y",
        "sides=2 yellow=,y,y,y", "sides=2 yellow=y,y,y,y yellow=y,y,y,y",
        "sides=2 yellow=99999999999,y,y,y",
        // a finish with no winner, a winner that has not finished, two finishes
        "sides=2 yellow=56,56,56,56", "sides=2 winner=1", "sides=2 winner=2 yellow=56,56,56,56",
        "sides=2 mode=quick yellow=56,y,y,y", "sides=2 winner=1 yellow=56,56,56,56 red=56,56,56,56",
        // stacks naming pawns that do not share one square, or not all of them
        "sides=2 yellow=10,y,y,y red=36,y,y,y stack=1.0", "sides=2 yellow=10,11,y,y stack=1.1,1.0",
        "sides=2 yellow=10,10,10,y stack=1.1,1.0", "sides=2 yellow=10,10,y,y stack=1.0,1.0",
        "sides=2 yellow=10,10,y,y stack=1.2,1.0", "sides=2 yellow=10,10,y,y stack=1.4,1.0",
        "sides=2 yellow=10,10,y,y stack=1.1,", "sides=2 yellow=10,10,y,y stack="),
    testing_names::ByParamText{});

}  // namespace
}  // namespace korvallo::ludo
