/*
 * Plays two-seat Snakes-and-Ladders matches without a picture and, apart from them, throws for a
 * lone pawn until it reaches the goal. SimulateSnakes draws one run of seeds, spends the first on
 * LonePawnThrowsMean and gives the rest to PlayOne, one for each match. Workers each write to a
 * different slot of a vector sized beforehand, and the sums are taken in match order after they
 * finish. The order in which matches end therefore does not change the wins or the means.
 */
#include "app/simulate_snakes.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <vector>

#include "app/simulate_clock.h"
#include "app/simulate_jobs.h"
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
    double gameSeconds = 0.0;
};

MatchRecord PlayOne(std::uint64_t seed, bool everyFrame) {
    App app(seed);
    app.GetLog().SetEcho(false);
    app.SetPictureUnseen(true);
    // The store settings and the autoplay go in before Load, so the screen can find them when it
    // is built.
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
    // Step returns how many frames passed, so the body moves the counter and the loop header does
    // not. A root without a GameControl skips the loop and leaves winner and turns at 0, which
    // SimulateSnakes counts as unfinished.
    for (int frame = 0; frame < kFrameCap && game != nullptr;) {
        frame += simulation::Step(app, everyFrame, kFrameCap - frame);
        if (game->gameOver) {
            record.winner = game->State().winner;
            break;
        }
    }
    record.turns = game != nullptr ? game->Turns() : 0;
    record.gameSeconds = app.Time().GameTime();
    return record;
}

}  // namespace

double LonePawnThrowsMean(int runs, std::uint64_t seed) {
    Random random(seed);
    double total = 0.0;
    for (int run = 0; run < runs; ++run) {
        int square = snakes::kStartSpot;
        int throws = 0;
        // Ends only on the goal itself, so it relies on MoveBy never returning a square beyond it.
        while (square != snakes::kGoalSquare) {
            square = snakes::MoveBy(square, random.Range(1, snakes::kDieFaces + 1)).to;
            ++throws;
        }
        total += throws;
    }
    return runs > 0 ? total / runs : 0.0;
}

SnakesSimulationResult SimulateSnakes(const SimulateOptions& options, std::uint64_t seed) {
    SnakesSimulationResult result;
    const int matches = options.matches;
    // The lone pawn's throws come from the first seed, the matches from the ones after it.
    const std::vector<std::uint64_t> seeds = simulation::MatchSeeds(seed, matches + 1);
    result.throwsToFinishMean = LonePawnThrowsMean(matches, seeds[0]);
    std::vector<MatchRecord> records(static_cast<size_t>(matches));
    // The clock starts after the lone pawn's throws, so they do not lower the match rate.
    const double start = CpuSeconds();
    simulation::PlayInParallel(matches, options.jobs, [&](int i) {
        // With 3 matches there are 4 seeds: match 0 plays seeds[1] and match 2 plays seeds[3].
        records[i] = PlayOne(seeds[i + 1], options.everyFrame);
    });
    double turns = 0.0;
    double seconds = 0.0;
    for (const MatchRecord& record : records) {
        ++result.matches;
        if (record.winner == 1 || record.winner == 2) {
            ++result.wins[record.winner - 1];
        } else {
            ++result.unfinished;
        }
        turns += record.turns;
        seconds += record.gameSeconds;
    }
    const double cpu = std::max(1e-9, CpuSeconds() - start);
    result.turnsMean = result.matches > 0 ? turns / result.matches : 0.0;
    result.gameSecondsMean = result.matches > 0 ? seconds / result.matches : 0.0;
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
    out << "game seconds mean: " << r.gameSecondsMean << "\n";
    if (r.unfinished > 0) {
        out << "unfinished: " << r.unfinished << "\n";
    }
    out << "matches per cpu second: " << std::setprecision(2) << r.matchesPerCpuSecond << "\n";
}

}  // namespace korvallo
