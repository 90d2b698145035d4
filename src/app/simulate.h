#pragma once
// Headless Ludo matches with every seat played by the computer's policy, through the real
// match components, for balance checks and benchmarks.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "app/options.h"

namespace korvallo {

struct SimulationResult {
    int matches = 0;
    int unfinished = 0;  // matches that hit the frame cap (should never happen)
    int wins[4] = {0, 0, 0, 0};
    double turnsMean = 0.0;
    int turnsP95 = 0;
    double gameSecondsMean = 0.0;
    double matchesPerCpuSecond = 0.0;
    // Every face the matches rolled.
    std::array<std::int64_t, 6> faces{};
};

SimulationResult SimulateLudo(const SimulateOptions& options, std::uint64_t seed);
void PrintSimulation(const SimulationResult& result, int sides, std::ostream& out);
int RunSimulate(const RunOptions& options);

}  // namespace korvallo
