// Whole matches on the real component stack, as `korvallo simulate` plays them: four-side
// Ludo and Snakes and Ladders, frame by frame and jumping over idle frames, on one thread and
// on several. Beside them the Ludo rules playing the same kind of match alone, so the ratio
// of the two rates is measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/simulate.h"
#include "app/simulate_snakes.h"
#include "ludo/rules/playout_rules.h"

namespace korvallo {
namespace {

constexpr int kMatchesPerRun = 24;

// Items are matches: items_per_second is matches per second (CPU time on one thread; wall
// time where the run uses several).
void BM_LudoFourSides(benchmark::State& bench) {
    SimulateOptions options;
    options.sides = 4;
    options.everyFrame = bench.range(0) != 0;
    options.jobs = static_cast<int>(bench.range(1));
    // As many matches for each worker as one worker plays: with only a few each, the run
    // mostly measures how long the longest match of the last round keeps the others waiting.
    options.matches = kMatchesPerRun * options.jobs;
    std::uint64_t seed = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(SimulateLudo(options, seed++).turnsMean);
    }
    bench.SetItemsProcessed(bench.iterations() * options.matches);
}
BENCHMARK(BM_LudoFourSides)
    ->ArgNames({"every_frame", "jobs"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 4})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_SnakesMatches(benchmark::State& bench) {
    SimulateOptions options;
    options.matches = kMatchesPerRun * 8;
    options.everyFrame = bench.range(0) != 0;
    options.jobs = static_cast<int>(bench.range(1));
    std::uint64_t seed = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(SimulateSnakes(options, seed++).turnsMean);
    }
    bench.SetItemsProcessed(bench.iterations() * options.matches);
}
BENCHMARK(BM_SnakesMatches)
    ->ArgNames({"every_frame", "jobs"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 4})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same four-side matches by the rules alone, for the ratio.
void BM_LudoRulesFourSides(benchmark::State& bench) {
    std::uint64_t state = 88172645463325252ull;
    auto dice = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return ludo::kMinRoll + static_cast<int>(state % ludo::kMaxRoll);
    };
    for (auto _ : bench) {
        ludo::RulesState match = *ludo::MakeStartState(4, ludo::RuleMode::kClassic);
        benchmark::DoNotOptimize(ludo::PlayOut(match, dice, 100000).rolls);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_LudoRulesFourSides);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
