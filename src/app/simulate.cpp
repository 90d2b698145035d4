/*
 * Plays Ludo matches without a picture and turns them into win counts, turn statistics, a speed
 * and a dice test. RunSimulate picks the game from the options; for Ludo, SimulateLudo draws one
 * seed per match and has the workers call PlayOne, each call filling its own MatchRecord. The
 * records are added up only after the workers have finished, so the sums need no lock.
 * PrintSimulation then writes the figures, and the exit code tells whether every match found a
 * winner.
 */
#include "app/simulate.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <random>
#include <vector>

#include "app/simulate_clock.h"
#include "app/simulate_jobs.h"
#include "app/simulate_lucky.h"
#include "app/simulate_snakes.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/dice_statistics.h"
#include "ludo/screen/game_offline_scene.h"
#include "platform/app.h"
#include "platform/node.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

using simulation::CpuSeconds;
using simulation::kFrameCap;
using simulation::kFrameSeconds;

struct MatchRecord {
    std::array<std::int64_t, 6> faces{};
    int winner = 0;
    int turns = 0;
    double gameSeconds = 0.0;
};

// Builds a fresh App for one match, so matches on different threads share none, and steps it until
// a winner shows or the frame cap is reached. Seat count, mode and autoplay are set before the
// scene loads, so the match can find them as it starts.
MatchRecord PlayOne(const SimulateOptions& options, std::uint64_t seed) {
    App app(seed);
    app.GetLog().SetEcho(false);
    app.SetPictureUnseen(true);
    GameContext& context = EnsureAdsManager(app).Context();
    context.playercount = options.sides;
    // The quick rule belongs to remote matches: the opponent is the remote computer seat.
    context.isbot = options.quick;
    context.isOnlinneMode = options.quick;
    app.Process().Get<OnlineModeSelection>().mode = options.quick ? Mode::Quick : Mode::Classic;
    DemoAutoplay& demo = app.Process().Get<DemoAutoplay>();
    demo.enabled = true;
    demo.rollWait = 0.05f;
    demo.moveWait = 0.05f;
    app.Scenes().Register("GameOffline", BuildGameOfflineScene);
    app.Scenes().Load("GameOffline");
    auto* game = app.Scenes().ActiveRoot()->GetComponentInChildren<OfflineGameController>(true);
    MatchRecord record;
    int lastSeat = 0;
    for (int frame = 0; frame < kFrameCap;) {
        frame += simulation::Step(app, options.everyFrame, kFrameCap - frame);
        // A turn is counted when the seat changes, not for each throw: seats 1, 1, 3, 1 seen in
        // that order make three turns. lastSeat starts at 0, so the first real seat counts too.
        if (game->PlayerTurnNum != lastSeat) {
            lastSeat = game->PlayerTurnNum;
            ++record.turns;
        }
        if (game->State().winner != 0) {
            record.winner = game->State().winner;
            break;
        }
    }
    record.gameSeconds = app.Time().GameTime();
    for (int roll : game->DrawnRolls()) {
        // Other values would index outside the six counters.
        if (roll >= 1 && roll <= 6) {
            ++record.faces[roll - 1];
        }
    }
    return record;
}

}  // namespace

SimulationResult SimulateLudo(const SimulateOptions& options, std::uint64_t seed) {
    SimulationResult result;
    std::vector<int> turns;
    double seconds = 0.0;
    const std::vector<std::uint64_t> seeds = simulation::MatchSeeds(seed, options.matches);
    std::vector<MatchRecord> records(seeds.size());
    const double start = CpuSeconds();
    simulation::PlayInParallel(options.matches, options.jobs,
                               [&](int i) { records[i] = PlayOne(options, seeds[i]); });
    // Summed in match order, so every number of jobs prints the same figures.
    for (const MatchRecord& record : records) {
        ++result.matches;
        if (record.winner >= 1 && record.winner <= 4) {
            ++result.wins[record.winner - 1];
        } else {
            ++result.unfinished;
        }
        turns.push_back(record.turns);
        seconds += record.gameSeconds;
        for (int face = 0; face < 6; ++face) {
            result.faces[face] += record.faces[face];
        }
    }
    // std::clock measures the processor time of the whole process, so adding jobs does not by
    // itself raise the rate; the floor keeps a very short run from dividing by zero.
    const double cpu = std::max(1e-9, CpuSeconds() - start);
    std::sort(turns.begin(), turns.end());
    double sum = 0.0;
    for (int t : turns) {
        sum += t;
    }
    result.turnsMean = turns.empty() ? 0.0 : sum / static_cast<double>(turns.size());
    // Nearest rank, rounded up, less one for the index: 20 matches give (1900 + 99) / 100 = 19, so
    // index 18, the 19th smallest. It needs the sort above.
    result.turnsP95 =
        turns.empty() ? 0 : turns[std::min(turns.size() - 1, (turns.size() * 95 + 99) / 100 - 1)];
    result.gameSecondsMean = result.matches == 0 ? 0.0 : seconds / result.matches;
    result.matchesPerCpuSecond = result.matches / cpu;
    return result;
}

void PrintSimulation(const SimulationResult& r, int sides, std::ostream& out) {
    out << "matches: " << r.matches << "\n";
    for (int seat = 1; seat <= 4; ++seat) {
        // Two sides sit at seats 1 and 3, three at 1 to 3; a seat nobody played gets no line.
        const bool used =
            sides == 4 || (sides == 3 && seat <= 3) || (sides == 2 && (seat % 2 == 1));
        if (used) {
            out << "wins seat " << seat << ": " << r.wins[seat - 1] << "\n";
        }
    }
    if (r.unfinished > 0) {
        out << "unfinished: " << r.unfinished << "\n";
    }
    out << std::fixed << std::setprecision(1);
    out << "turns mean: " << r.turnsMean << "\n";
    out << "turns p95: " << r.turnsP95 << "\n";
    out << "game seconds mean: " << r.gameSecondsMean << "\n";
    out << "matches per cpu second: " << std::setprecision(2) << r.matchesPerCpuSecond << "\n";
    const ludo::ChiSquare dice = ludo::ChiSquareOfFaces(r.faces);
    out << "dice chi-square: " << std::setprecision(2) << dice.statistic << " (p "
        << std::setprecision(3) << dice.pValue << ", " << dice.rolls << " rolls)\n";
}

int RunSimulate(const RunOptions& options) {
    // Lucky goes first because it draws its own seed; a name other than lucky or snakes plays
    // Ludo.
    if (options.simulate.game == "lucky") {
        return RunLuckySimulate(options);
    }
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    if (options.simulate.game == "snakes") {
        const SnakesSimulationResult snakes = SimulateSnakes(options.simulate, seed);
        PrintSnakesSimulation(snakes, std::cout);
        return snakes.unfinished == 0 ? 0 : 1;
    }
    const SimulationResult result = SimulateLudo(options.simulate, seed);
    PrintSimulation(result, options.simulate.sides, std::cout);
    return result.unfinished == 0 ? 0 : 1;
}

}  // namespace korvallo
