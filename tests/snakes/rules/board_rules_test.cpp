/*
 * Checks the rules of the snakes board and match on plain values, with no App or scene. MoveBy
 * turns a square and a throw into a Move, and ApplyThrow uses a throw to change a MatchState in
 * place and reports what happened in a ThrowOutcome. Match positions are written in their text
 * form, so ParseMatchState and ToText carry the inputs and the expected results of most match
 * tests. The last test puts the solved expected throws back into the chain's equation, using the
 * same MoveBy.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "snakes/markov_chain.h"
#include "snakes/match_rules.h"

namespace korvallo::snakes {
namespace {

// A line that does not parse is reported without stopping the test, which goes on with a default
// state. ASSERT could not be used here, because it needs a function that returns void.
MatchState StateOf(std::string_view line) {
    const auto state = ParseMatchState(line);
    EXPECT_TRUE(state.has_value()) << "does not parse: " << line;
    return state.value_or(MatchState{});
}

TEST(SnakesBoardTest, EveryLadderLiftsAndEverySnakeDropsToItsSquare) {
    struct Case {
        int from;
        int to;
        JumpKind kind;
    };
    const Case cases[] = {
        {3, 24, JumpKind::kLadder},  {12, 45, JumpKind::kLadder}, {32, 48, JumpKind::kLadder},
        {41, 62, JumpKind::kLadder}, {49, 68, JumpKind::kLadder}, {61, 80, JumpKind::kLadder},
        {73, 91, JumpKind::kLadder}, {39, 2, JumpKind::kSnake},   {86, 36, JumpKind::kSnake},
        {88, 52, JumpKind::kSnake},  {97, 40, JumpKind::kSnake},
    };
    std::set<int> starts;
    for (const Case& c : cases) {
        // Reaches the square from each distance a die allows without starting below 0. Square 3
        // gets three approaches: from 2 by 1, from 1 by 2 and from 0 by 3.
        for (int thrown = 1; thrown <= 6 && c.from - thrown >= 0; ++thrown) {
            const Move move = MoveBy(c.from - thrown, thrown);
            EXPECT_TRUE(move.used) << c.from << " by " << thrown;
            // landing is the square the count reaches and to is where the jump ends, so they
            // differ on these squares.
            EXPECT_EQ(move.landing, c.from);
            EXPECT_EQ(move.to, c.to) << c.from;
            EXPECT_EQ(move.jump, c.kind) << c.from;
        }
        starts.insert(c.from);
    }
    // Every other square keeps the pawn where it lands.
    for (int square = 1; square <= kGoalSquare; ++square) {
        if (starts.count(square) == 0) {
            EXPECT_EQ(JumpFrom(square).kind, JumpKind::kNone) << square;
            EXPECT_EQ(MoveBy(square - 1, 1).to, square);
        }
    }
}

// Even rows, counted from 0 at the bottom, run left to right and odd rows run back. Square 55 is
// the fifth of row 5, so it sits in column 9 - 4 = 5.
TEST(SnakesBoardTest, SquaresRunAsASerpentineFromTheBottomLeft) {
    struct Case {
        int square;
        int col;
        int row;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{10, 9, 0}, Case{11, 9, 1}, Case{20, 0, 1},
                          Case{21, 0, 2}, Case{55, 5, 5}, Case{91, 9, 9}, Case{100, 0, 9}}) {
        const SquareCell cell = CellOf(c.square);
        EXPECT_EQ(cell.col, c.col) << c.square;
        EXPECT_EQ(cell.row, c.row) << c.square;
    }
}

// From 98 a 3 would reach 101, so the pawn stays on 98. The last two cases are throws of 0 and 7,
// which no die gives; they are unused as well.
TEST(SnakesBoardTest, AThrowPastTheGoalIsVoidAndOnlyAnExactThrowReachesIt) {
    struct Case {
        int from;
        int thrown;
        bool used;
        int to;
    };
    for (const Case& c : {Case{98, 2, true, 100}, Case{98, 3, false, 98}, Case{98, 6, false, 98},
                          Case{94, 6, true, 100}, Case{95, 6, false, 95}, Case{99, 1, true, 100},
                          Case{99, 2, false, 99}, Case{0, 0, false, 0}, Case{0, 7, false, 0}}) {
        const Move move = MoveBy(c.from, c.thrown);
        EXPECT_EQ(move.used, c.used) << c.from << " by " << c.thrown;
        EXPECT_EQ(move.to, c.to) << c.from << " by " << c.thrown;
    }
}

TEST(SnakesMatchTest, TurnsPassExceptAfterAUsableSix) {
    struct Case {
        const char* before;
        int thrown;
        const char* after;
        bool extra;
    };
    const Case cases[] = {
        {"p1=0 p2=0 turn=1", 3, "p1=24 p2=0 turn=2", false},   // first throw up the ladder
        {"p1=95 p2=0 turn=1", 2, "p1=40 p2=0 turn=2", false},  // snake from 97
        {"p1=10 p2=0 turn=1", 6, "p1=16 p2=0 turn=1", true},   // usable 6 throws again
        {"p1=0 p2=6 turn=2", 6, "p1=0 p2=45 turn=2", true},    // a 6 up a ladder too
        {"p1=33 p2=0 turn=1", 6, "p1=2 p2=0 turn=1", true},    // and down a snake
        {"p1=98 p2=5 turn=1", 6, "p1=98 p2=5 turn=2", false},  // a void 6 loses its throw
        {"p1=98 p2=5 turn=1", 3, "p1=98 p2=5 turn=2", false},
        {"p1=1 p2=99 turn=2", 2, "p1=1 p2=99 turn=1", false},
        {"p1=98 p2=5 turn=1", 2, "p1=100 p2=5 turn=1 winner=1", false},
        {"p1=1 p2=94 turn=2", 6, "p1=1 p2=100 turn=2 winner=2", false},  // no throw after a win
    };
    for (const Case& c : cases) {
        MatchState state = StateOf(c.before);
        const ThrowOutcome outcome = ApplyThrow(state, c.thrown);
        EXPECT_EQ(ToText(state), c.after) << c.before << " throws " << c.thrown;
        // A void throw still counts as applied, since it uses up the turn; only the pawn stays
        // where it was.
        EXPECT_TRUE(outcome.applied);
        EXPECT_EQ(outcome.extraThrow, c.extra) << c.before << " throws " << c.thrown;
        // The outcome repeats the turn and winner of the changed state, so the two must agree.
        // After a win the turn stays with the winner.
        EXPECT_EQ(outcome.nextTurn, state.whosTurn);
        EXPECT_EQ(outcome.winner, state.winner);
    }
}

// The 2 is a legal face refused because the match is over; 0 and 7 are refused while the match is
// still open.
TEST(SnakesMatchTest, AFinishedMatchAndAThrowOutsideTheDieChangeNothing) {
    for (const auto& [line, thrown] :
         {std::pair{"p1=100 p2=40 turn=1 winner=1", 2}, std::pair{"p1=10 p2=40 turn=2", 0},
          std::pair{"p1=10 p2=40 turn=2", 7}}) {
        MatchState state = StateOf(line);
        const ThrowOutcome outcome = ApplyThrow(state, thrown);
        EXPECT_FALSE(outcome.applied) << line;
        EXPECT_EQ(ToText(state), line);
    }
}

TEST(SnakesMatchTest, TheTextFormRoundTripsAndRefusesImpossiblePositions) {
    for (const char* line :
         {"p1=0 p2=0 turn=1", "p1=45 p2=2 turn=2", "p1=100 p2=99 turn=1 winner=1"}) {
        EXPECT_EQ(ToText(StateOf(line)), line);
    }
    // A pawn on 100 needs a matching winner and a winner needs a pawn on 100. The fields must also
    // come in their fixed order, with nothing after a number or at the end.
    for (const char* line :
         {"", "p1=0 p2=0", "p1=0 p2=0 turn=3", "p1=101 p2=0 turn=1", "p1=-1 p2=0 turn=1",
          "p1=3 p2=0 turn=1",   // resting on a foot
          "p1=0 p2=97 turn=1",  // or on a head
          "p1=100 p2=0 turn=1", "p1=5 p2=0 turn=1 winner=1", "p1=0 p2=0 turn=1 winner=0 x=1",
          "p2=0 p1=0 turn=1", "p1=1x p2=0 turn=1"}) {
        EXPECT_FALSE(ParseMatchState(line).has_value()) << line;
    }
}

// Seeded whole matches: every position stays legal, no pawn rests on a foot or a head, and
// every match ends.
TEST(SnakesMatchTest, RandomPlayoutsStayLegalAndAlwaysEnd) {
    std::mt19937 rng(2026);
    // The standard fixes the numbers mt19937 gives for a seed but not how this distribution maps
    // them, so the matches may differ between standard libraries. The checks hold for any sequence
    // of faces.
    std::uniform_int_distribution<int> die(1, 6);
    for (int match = 0; match < 3000; ++match) {
        MatchState state;
        int throws = 0;
        while (state.winner == 0) {
            // Turns a match that would never end into a failure instead of a hang.
            ASSERT_LT(++throws, 100000);
            const int before = state.whosTurn;
            const ThrowOutcome outcome = ApplyThrow(state, die(rng));
            ASSERT_TRUE(outcome.applied);
            // The parser refuses impossible positions, so a round trip through the text checks the
            // whole state at once.
            ASSERT_TRUE(ParseMatchState(ToText(state)).has_value()) << ToText(state);
            // The winning throw is left out because it keeps the turn without giving an extra
            // throw, which would break the equality below.
            if (state.winner == 0) {
                ASSERT_EQ(state.whosTurn == before, outcome.extraThrow);
            }
        }
    }
}

TEST(SnakesMarkovTest, ExpectedThrowsSatisfyTheChainOnEverySquare) {
    const auto e = testing::ExpectedThrowsFromEachSquare();
    EXPECT_DOUBLE_EQ(e[kGoalSquare], 0.0);
    // From 99 only a 1 finishes: six throws on average.
    EXPECT_NEAR(e[99], 6.0, 1e-9);
    // Puts each solved value back into its own equation, so the check does not depend on how the
    // elimination works. A void throw returns s itself, so near the goal e[s] also appears on the
    // right-hand side.
    for (int s = 0; s < kGoalSquare; ++s) {
        double next = 0.0;
        for (int face = 1; face <= kDieFaces; ++face) {
            next += e[MoveBy(s, face).to] / kDieFaces;
        }
        EXPECT_NEAR(e[s], 1.0 + next, 1e-9) << s;
    }
    // The same figure found apart from this solver, by value iteration over the table.
    EXPECT_NEAR(e[kStartSpot], 42.10998, 1e-4);
}

}  // namespace
}  // namespace korvallo::snakes
