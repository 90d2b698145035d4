#pragma once
// Headless Snakes-and-Ladders matches with both players thrown for by the computer, through
// the real match screen, plus the throws a lone pawn needs to finish, for balance checks and
// benchmarks.

#include <cstdint>
#include <iosfwd>

#include "app/options.h"

namespace korvallo {

struct SnakesSimulationResult {
    int matches = 0;
    int unfinished = 0;  // matches that hit the frame cap (should never happen)
    int wins[2] = {0, 0};
    double throwsToFinishMean = 0.0;
    double turnsMean = 0.0;
    double gameSecondsMean = 0.0;
    double matchesPerCpuSecond = 0.0;
};

// The mean number of throws a pawn alone on the board needs to stand on square 100, over
// `runs` games of its own seeded stream of throws.
double LonePawnThrowsMean(int runs, std::uint64_t seed);
SnakesSimulationResult SimulateSnakes(const SimulateOptions& options, std::uint64_t seed);
void PrintSnakesSimulation(const SnakesSimulationResult& result, std::ostream& out);

}  // namespace korvallo
