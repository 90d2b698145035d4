// Ludo rules on their own: move generation, the computer's choice, one move, and whole
// matches played by the policy in every seat with seeded dice.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ludo/rules/playout_rules.h"

namespace korvallo::ludo {
namespace {

// A small fair die, so the figures are about the rules rather than the random source.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    int operator()() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 32;
        return kMinRoll + static_cast<int>((bits * kMaxRoll) >> 32);
    }

  private:
    std::uint64_t state_;
};

struct Position {
    RulesState state;
    int roll = 1;
};

// Positions met in real play: every few rolls of seeded 4-side matches, each with the roll
// that came next.
const std::vector<Position>& Positions() {
    static const std::vector<Position> positions = [] {
        std::vector<Position> result;
        Dice dice(2024);
        while (result.size() < 4096) {
            RulesState state = *MakeStartState(4, RuleMode::kClassic);
            int rolls = 0;
            while (!IsMatchOver(state)) {
                const int roll = dice();
                if (++rolls % 7 == 0) {
                    result.push_back({state, roll});
                }
                PlayRoll(state, roll);
            }
        }
        return result;
    }();
    return positions;
}

void BM_LegalMoves(benchmark::State& bench) {
    const auto& positions = Positions();
    std::size_t i = 0;
    for (auto _ : bench) {
        const Position& p = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(MarksFor(p.state, p.state.PlayerTurnNum, p.roll));
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_LegalMoves);

void BM_PolicyChoice(benchmark::State& bench) {
    const auto& positions = Positions();
    std::vector<RollOptions> options;
    for (const Position& p : positions) {
        options.push_back(MarksFor(p.state, p.state.PlayerTurnNum, p.roll));
    }
    std::size_t i = 0;
    for (auto _ : bench) {
        const std::size_t k = i++ % positions.size();
        benchmark::DoNotOptimize(ChoosePawn(positions[k].state, options[k]));
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PolicyChoice);

// Copying the state is part of the cost here; the playouts below move in place.
void BM_RollAndMove(benchmark::State& bench) {
    const auto& positions = Positions();
    std::size_t i = 0;
    for (auto _ : bench) {
        const Position& p = positions[i++ % positions.size()];
        RulesState state = p.state;
        benchmark::DoNotOptimize(PlayRoll(state, p.roll));
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_RollAndMove);

// Items are whole matches: items_per_second is matches per second on one core.
void BM_Playout(benchmark::State& bench) {
    const int sides = static_cast<int>(bench.range(0));
    const RuleMode mode = bench.range(1) != 0 ? RuleMode::kQuick : RuleMode::kClassic;
    Dice dice(static_cast<std::uint64_t>(sides));
    std::int64_t rolls = 0;
    for (auto _ : bench) {
        RulesState state = *MakeStartState(sides, mode);
        const PlayoutResult result = PlayOut(state, dice, 100000);
        rolls += result.rolls;
        benchmark::DoNotOptimize(state.winner);
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["rolls_per_match"] =
        static_cast<double>(rolls) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_Playout)
    ->ArgNames({"sides", "quick"})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({2, 1})
    ->Args({4, 1});

}  // namespace
}  // namespace korvallo::ludo

BENCHMARK_MAIN();
