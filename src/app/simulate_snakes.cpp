#include "app/simulate_snakes.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <random>

#include "app/simulate_clock.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "snakes/game_control.h"
#include "snakes/match_rules.h"
#include "snakes/match_screens.h"

namespace korvallo {

namespace {

using simulation::CpuSeconds;
using simulation::kFrameCap;
using simulation::kFrameSeconds;

struct MatchRecord {
    int winner = 0;
    int turns = 0;
};

MatchRecord PlayOne(std::uint64_t seed) {
    App app;
    app.GetLog().SetEcho(false);
    app.Rand().Seed(seed);
    app.Store().SetInt(keys::kComputer, 1);
    app.Store().SetInt(keys::kOnlineWin, 0);
    app.Store().SetInt(keys::kActivePlayer, 2);
    snakes::SnakesAutoplay& autoplay = app.Process().Get<snakes::SnakesAutoplay>();
    autoplay.enabled = true;
    autoplay.wait = 0.05;
    app.Scenes().Register(snakes::kComputerScene, snakes::BuildComputerSingleScreen);
    app.Scenes().Load(snakes::kComputerScene);
    auto* game = app.Scenes().ActiveRoot()->GetComponentInChildren<snakes::GameControl>(true);
    MatchRecord record;
    for (int frame = 0; frame < kFrameCap && game != nullptr; ++frame) {
        app.RunFrame(kFrameSeconds);
        if (game->gameOver) {
            record.winner = game->State().winner;
            break;
        }
    }
    record.turns = game != nullptr ? game->Turns() : 0;
    return record;
}

}  // namespace

double LonePawnThrowsMean(int runs, std::uint64_t seed) {
    Random random;
    random.Seed(seed);
    double total = 0.0;
    for (int run = 0; run < runs; ++run) {
        int square = snakes::kStartSpot;
        int throws = 0;
        while (square != snakes::kGoalSquare) {
            square = snakes::MoveBy(square, random.Range(1, snakes::kDieFaces + 1)).to;
            ++throws;
        }
        total += throws;
    }
    return runs > 0 ? total / runs : 0.0;
}

SnakesSimulationResult SimulateSnakes(int matches, std::uint64_t seed) {
    SnakesSimulationResult result;
    std::mt19937_64 seeds(seed);
    result.throwsToFinishMean = LonePawnThrowsMean(matches, seeds());
    const double start = CpuSeconds();
    double turns = 0.0;
    for (int i = 0; i < matches; ++i) {
        const MatchRecord record = PlayOne(seeds());
        ++result.matches;
        if (record.winner == 1 || record.winner == 2) {
            ++result.wins[record.winner - 1];
        } else {
            ++result.unfinished;
        }
        turns += record.turns;
    }
    const double cpu = std::max(1e-9, CpuSeconds() - start);
    result.turnsMean = result.matches > 0 ? turns / result.matches : 0.0;
    result.matchesPerCpuSecond = result.matches / cpu;
    return result;
}

void PrintSnakesSimulation(const SnakesSimulationResult& r, std::ostream& out) {
    out << "matches: " << r.matches << "\n";
    out << std::fixed << std::setprecision(2);
    out << "throws to finish mean: " << r.throwsToFinishMean << "\n";
    out << std::setprecision(1);
    out << "turns mean: " << r.turnsMean << "\n";
    out << "wins seat 1: " << r.wins[0] << "\n";
    out << "wins seat 2: " << r.wins[1] << "\n";
    if (r.unfinished > 0) {
        out << "unfinished: " << r.unfinished << "\n";
    }
    out << "matches per cpu second: " << std::setprecision(2) << r.matchesPerCpuSecond << "\n";
}

}  // namespace korvallo
