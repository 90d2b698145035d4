// Frame cost of the Ludo match screen in the headless software renderer at 1080x1920: while
// pawns move (a four-side match playing itself), and at rest waiting for a roll, where the
// screen should not need to redraw at all.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ludo/match/offline_game_controller.h"
#include "ludo/match/pawn_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/screen/game_offline_scene.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/sdl/sdl_video.h"
#include "services/ads_manager.h"

namespace korvallo {
namespace {

// Sets up a real match on a headless video and times its frames one by one. The constructor
// prepares video, seed and match settings, loads the scene and finds the game controller; a
// benchmark must check ok before it uses game. The moving benchmark compares pawn positions with
// those remembered from the previous frame to pick the frames it keeps, while the idle one keeps
// every frame and counts redraws. Both hand their times to the same report.
struct Screen {
    App app;
    OfflineGameController* game = nullptr;
    // Stays false when the video cannot be created or no controller is found; game is null in both
    // cases.
    bool ok = false;

    Screen(int sides, bool autoplay) {
        app.GetLog().SetEcho(false);
        VideoOptions options;
        options.headless = true;
        options.width = 1080;
        options.height = 1920;
        options.assetDir = KORVALLO_ASSET_DIR;
        std::string error;
        auto video = SdlVideo::Create(options, app.GetLog(), error);
        if (!video) {
            return;
        }
        app.SetVideo(std::move(video));
        // A fixed seed makes the app's random numbers repeat from run to run, so figures can be
        // compared.
        app.Rand().Seed(11);
        // The match settings and the autoplay switch go in before Load, so that they are in place
        // when the scene is built.
        GameContext& context = EnsureAdsManager(app).Context();
        context.playercount = sides;
        context.isbot = false;
        context.isOnlinneMode = false;
        app.Process().Get<DemoAutoplay>().enabled = autoplay;
        app.Scenes().Register("GameOffline", BuildGameOfflineScene);
        app.Scenes().Load("GameOffline");
        // The opening frames and one full draw happen here, outside any timed loop.
        app.RunFrames(3);
        app.Render();
        game = app.Scenes().ActiveRoot()->GetComponentInChildren<OfflineGameController>(true);
        ok = game != nullptr;
    }

    // Needs a non-null game and positions remembered from the frame before. One changed pawn is
    // enough, and empty slots are skipped.
    bool AnyPawnMoving() {
        for (int seat = 1; seat <= 4; ++seat) {
            for (PawnController* pawn : game->PawnsOf(seat)) {
                if (pawn != nullptr && pawn->GetNode().Position() != lastPositions[pawn]) {
                    return true;
                }
            }
        }
        return false;
    }
    void RememberPositions() {
        for (int seat = 1; seat <= 4; ++seat) {
            for (PawnController* pawn : game->PawnsOf(seat)) {
                if (pawn != nullptr) {
                    lastPositions[pawn] = pawn->GetNode().Position();
                }
            }
        }
    }
    std::map<PawnController*, Vec2> lastPositions;
};

void Report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    // Sorts the caller's vector in place, so the frame order is lost. With 600 times the median is
    // element 300 and p99 is element 594; a single time serves as both.
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    // For the moving benchmark this tells how many of its 3000 frames passed the filter, so how
    // much the percentiles rest on.
    state.counters["frames"] = static_cast<double>(ms.size());
}

// One whole frame (update, draw list, software render) on the frames where a pawn moved.
void BM_MatchFrameDuringPawnMove(benchmark::State& state) {
    Screen screen(4, true);
    if (!screen.ok) {
        state.SkipWithError("no headless video");
        return;
    }
    std::vector<double> ms;
    screen.RememberPositions();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.app.RunFrame();
        screen.app.RenderIfChanged();
        const double elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // Checked after the stopwatch has been read, so the search costs nothing in the kept
        // times. Resting frames are dropped because they would pull the median down.
        if (screen.AnyPawnMoving()) {
            ms.push_back(elapsed);
        }
        // Must follow the check above: remembering first would make every pawn look still.
        screen.RememberPositions();
    }
    Report(state, ms);
}
// The count is fixed because the match plays on from frame to frame, so the number of iterations
// decides how much of it is measured.
BENCHMARK(BM_MatchFrameDuringPawnMove)->Iterations(3000)->Unit(benchmark::kMillisecond);

// A pass-and-play match waiting for the first roll: frames that would redraw are counted.
void BM_MatchIdle(benchmark::State& state) {
    Screen screen(2, false);
    if (!screen.ok) {
        state.SkipWithError("no headless video");
        return;
    }
    screen.app.RunFrames(120);  // the opening settles
    // Brings the drawn picture up to date, so the first timed frame is not charged for a change
    // made while settling.
    screen.app.Render();
    int redraws = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.app.RunFrame();
        // The return value tells whether this frame was drawn; the redraws counter is out of 600
        // frames.
        if (screen.app.RenderIfChanged()) {
            ++redraws;
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    Report(state, ms);
    state.counters["redraws"] = redraws;
}
BENCHMARK(BM_MatchIdle)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
