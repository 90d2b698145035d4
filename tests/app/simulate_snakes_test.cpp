#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/simulate_snakes.h"
#include "snakes/markov_chain.h"

namespace korvallo {
namespace {

// The seeded lone-pawn runs agree with the exact expectation of the board's Markov chain
// within four standard errors, for several seeds.
TEST(SimulateSnakesTest, LonePawnThrowsAgreeWithTheMarkovChain) {
    const double exact = snakes::testing::ExpectedThrowsFromEachSquare()[snakes::kStartSpot];
    const double sd = snakes::testing::ThrowsStandardDeviation();
    EXPECT_GT(sd, 5.0);
    constexpr int kRuns = 20'000;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        EXPECT_NEAR(LonePawnThrowsMean(kRuns, seed), exact, 4.0 * sd / std::sqrt(kRuns)) << seed;
    }
}

// Through the real match screen: every match ends, the first player's head start shows no
// more than chance allows, and the output has its lines.
TEST(SimulateSnakesTest, EveryMatchEndsAndPrintsItsFigures) {
    SimulateOptions options;
    options.matches = 200;
    const SnakesSimulationResult r = SimulateSnakes(options, 99);
    EXPECT_EQ(r.unfinished, 0);
    EXPECT_EQ(r.wins[0] + r.wins[1], 200);
    EXPECT_NEAR(r.wins[0] / 200.0, 0.5, 4 * std::sqrt(0.25 / 200));
    EXPECT_GT(r.turnsMean, 20.0);
    std::ostringstream out;
    PrintSnakesSimulation(r, out);
    for (const char* line : {"throws to finish mean: ", "turns mean: ", "wins seat 1: ",
                             "wins seat 2: ", "matches per cpu second: "}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << line;
    }
}

// Jumping over idle frames and playing on several threads change only the speed.
TEST(SimulateSnakesTest, FiguresDoNotDependOnFrameJumpsOrJobs) {
    SimulateOptions options;
    options.matches = 24;
    options.jobs = 1;
    options.everyFrame = true;
    const SnakesSimulationResult base = SimulateSnakes(options, 5);
    for (const auto& [everyFrame, jobs] : {std::pair{false, 1}, std::pair{false, 3}}) {
        options.everyFrame = everyFrame;
        options.jobs = jobs;
        const SnakesSimulationResult r = SimulateSnakes(options, 5);
        EXPECT_EQ(r.wins[0], base.wins[0]) << jobs;
        EXPECT_EQ(r.wins[1], base.wins[1]) << jobs;
        EXPECT_EQ(r.turnsMean, base.turnsMean) << jobs;
        EXPECT_EQ(r.gameSecondsMean, base.gameSecondsMean) << jobs;
        EXPECT_EQ(r.throwsToFinishMean, base.throwsToFinishMean) << jobs;
    }
}

}  // namespace
}  // namespace korvallo
