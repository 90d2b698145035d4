// Whole matches on the rules alone, every seat played by the computer policy with seeded dice:
// every state stays legal, every roll makes progress, and every match ends.
#include "ludo/rules/playout_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ludo/rules/match_rules.h"
#include "ludo/rules/state_text_rules.h"
#include "ludo/rules/turn_order.h"

namespace korvallo::ludo {
namespace {

// Far above any match seen; a match still running here would be one that cannot end.
constexpr int kMaxRolls = 20000;

struct PlayoutCase {
    int sides;
    RuleMode mode;
    int matches;
};

std::string CaseName(const ::testing::TestParamInfo<PlayoutCase>& info) {
    return std::to_string(info.param.sides) + "Sides" +
           (info.param.mode == RuleMode::kQuick ? "Quick" : "Classic");
}

class Playouts : public ::testing::TestWithParam<PlayoutCase> {};

// Checks one step against the state before it; an empty result means it was sound.
std::string CheckStep(const RulesState& before, const RulesState& after, const PlayStep& step) {
    if (std::string problem = CheckInvariants(after); !problem.empty()) {
        return problem;
    }
    const RollOptions& options = step.options;
    const MoveOutcome& outcome = step.outcome;
    if (options.AnyMovable() != outcome.moved) {
        return "a roll with a legal move did not move, or one without moved";
    }
    if (!outcome.moved && !options.passesTurn) {
        return "a roll neither moved nor passed";
    }
    if (options.passesTurn && outcome.moved) {
        return "a roll both passed and moved";
    }
    if (outcome.moved) {
        const PawnState& was = before.pawns[outcome.pawn];
        const PawnState& now = after.pawns[outcome.pawn];
        const int expected = was.ishome ? 0 : was.TotalStepsCount + options.roll;
        if (now.ishome || now.TotalStepsCount != expected) {
            return "the mover did not end where its roll takes it";
        }
    }
    const bool sameSeat = after.PlayerTurnNum == before.PlayerTurnNum;
    const bool keepsTurn = outcome.extraRoll || IsMatchOver(after);
    if (sameSeat != keepsTurn) {
        return "the turn did not follow the move";
    }
    if (!sameSeat && after.PlayerTurnNum != NextSeat(before.TotalPlayers, before.PlayerTurnNum)) {
        return "the turn skipped a seat";
    }
    return {};
}

TEST_P(Playouts, EveryStateStaysLegalAndEveryMatchEnds) {
    const auto [sides, mode, matches] = GetParam();
    std::mt19937 dice(static_cast<unsigned>(sides * 100 + static_cast<int>(mode)));
    std::uniform_int_distribution<int> face(kMinRoll, kMaxRoll);
    int longest = 0;
    for (int match = 0; match < matches; ++match) {
        auto start = MakeStartState(sides, mode);
        ASSERT_TRUE(start.has_value());
        RulesState state = *start;
        RulesState before = state;
        std::string problem;
        int rolls = 0;
        while (!IsMatchOver(state) && rolls < kMaxRolls && problem.empty()) {
            before = state;
            const PlayStep step = PlayRoll(state, face(dice));
            ++rolls;
            problem = CheckStep(before, state, step);
            // The text form must carry every reachable position.
            if (problem.empty() && rolls % 64 == 0 && Parse(Print(state)) != state) {
                problem = "the text form does not round trip";
            }
        }
        ASSERT_EQ(problem, "") << "match " << match << " roll " << rolls << " from "
                               << Print(before) << " to " << Print(state);
        ASSERT_TRUE(IsMatchOver(state)) << "match " << match << " still runs: " << Print(state);
        EXPECT_NE(Placings(state)[state.winner - 1], 0);
        longest = std::max(longest, rolls);
    }
    RecordProperty("longest_match_rolls", longest);
}

INSTANTIATE_TEST_SUITE_P(Modes, Playouts,
                         ::testing::Values(PlayoutCase{2, RuleMode::kClassic, 3000},
                                           PlayoutCase{3, RuleMode::kClassic, 2000},
                                           PlayoutCase{4, RuleMode::kClassic, 1500},
                                           PlayoutCase{2, RuleMode::kQuick, 3000},
                                           PlayoutCase{3, RuleMode::kQuick, 2000},
                                           PlayoutCase{4, RuleMode::kQuick, 2000}),
                         CaseName);

struct BalanceCase {
    int sides;
    RuleMode mode;
    int matches;
    bool randomFirstSeat;  // as a remote match draws it; other matches start with seat 1
    double tilt;           // a known lean of the board itself, allowed on top of the noise
};

std::string BalanceName(const ::testing::TestParamInfo<BalanceCase>& info) {
    return std::to_string(info.param.sides) + "Sides" +
           (info.param.mode == RuleMode::kQuick ? "Quick" : "Classic") +
           (info.param.randomFirstSeat ? "RandomFirst" : "SeatOneFirst");
}

class Balance : public ::testing::TestWithParam<BalanceCase> {};

// The same policy in every seat should win about equally often.
TEST_P(Balance, WinSharesAreFairWithinSamplingError) {
    const auto [sides, mode, matches, randomFirstSeat, tilt] = GetParam();
    std::mt19937 dice(static_cast<unsigned>(7919 + sides * 31 + static_cast<int>(mode)));
    std::uniform_int_distribution<int> face(kMinRoll, kMaxRoll);
    std::uniform_int_distribution<int> anySeat(1, kSeatCount);
    std::array<int, kSeatCount> wins{};
    for (int match = 0; match < matches; ++match) {
        int first = 1;
        while (randomFirstSeat && !SeatInUse(sides, first = anySeat(dice))) {
        }
        RulesState state = *MakeStartState(sides, mode, first);
        const PlayoutResult result = PlayOut(
            state, [&] { return face(dice); }, kMaxRolls);
        ASSERT_TRUE(result.finished);
        ++wins[state.winner - 1];
    }
    const double fair = 1.0 / sides;
    // Four standard errors: the seed is fixed, and a lean of a point or two still shows.
    const double tolerance = 4.0 * std::sqrt(fair * (1.0 - fair) / matches) + tilt;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (!SeatInUse(sides, seat)) {
            EXPECT_EQ(wins[seat - 1], 0);
            continue;
        }
        const double share = static_cast<double>(wins[seat - 1]) / matches;
        EXPECT_NEAR(share, fair, tolerance) << "seat " << seat << " of " << sides;
    }
}

// Over 200,000 matches per row: the seat that starts gains about 0.8 points in a classic
// 2-side match and 2.3 in a quick one; with 3 sides the empty fourth quarter of the board
// tilts the shares by up to 1.2 points (seat 2 ahead, seat 3 behind) whoever starts.
INSTANTIATE_TEST_SUITE_P(Modes, Balance,
                         ::testing::Values(BalanceCase{2, RuleMode::kClassic, 20000, false, 0},
                                           BalanceCase{3, RuleMode::kClassic, 20000, false, 0.015},
                                           BalanceCase{4, RuleMode::kClassic, 20000, false, 0},
                                           BalanceCase{2, RuleMode::kQuick, 20000, true, 0},
                                           BalanceCase{3, RuleMode::kQuick, 20000, true, 0.015},
                                           BalanceCase{4, RuleMode::kQuick, 20000, true, 0}),
                         BalanceName);

}  // namespace
}  // namespace korvallo::ludo
