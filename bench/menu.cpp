// Start-up of the app to the first drawn frame of "Splash" and of the main menu "Launcher"
// (the menu's own 6-s cover is not waited for), the resident memory with the menu open, and
// the cost of ten seconds of the idle menu.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/scenes.h"
#include "platform/app.h"
#include "platform/sdl/sdl_video.h"

namespace korvallo {
namespace {

std::unique_ptr<App> ColdApp() {
    auto app = std::make_unique<App>();
    app->GetLog().SetEcho(getenv("MENU_BENCH_LOG") != nullptr);
    VideoOptions options;
    options.headless = true;
    options.assetDir = KORVALLO_ASSET_DIR;
    std::string error;
    auto video = SdlVideo::Create(options, app->GetLog(), error);
    if (!video) {
        return nullptr;
    }
    app->SetVideo(std::move(video));
    RegisterScenes(*app);
    app->Scenes().Load("Splash");
    return app;
}

// Frames until the menu replaced the splash screen (its background load takes a few frames).
bool RunToLauncher(App& app) {
    for (int frame = 0; frame < 600; ++frame) {
        app.RunFrame();
        if (app.Scenes().ActiveName() == "Launcher") {
            return true;
        }
    }
    return false;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ColdStartToFirstSplashFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<App> app = ColdApp();
        if (!app) {
            state.SkipWithError("no headless video");
            return;
        }
        app->RunFrame();
        app->Render();
        benchmark::DoNotOptimize(app.get());
    }
}
BENCHMARK(BM_ColdStartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColdStartToFirstLauncherFrame(benchmark::State& state) {
    double rss = 0.0;
    for (auto _ : state) {
        std::unique_ptr<App> app = ColdApp();
        if (!app) {
            state.SkipWithError("no headless video");
            return;
        }
        app->RunFrame();
        app->Render();
        if (!RunToLauncher(*app)) {
            state.SkipWithError("the menu never opened");
            return;
        }
        app->Render();
        state.PauseTiming();
        rss = ResidentMegabytes();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = rss;
}
BENCHMARK(BM_ColdStartToFirstLauncherFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten seconds of the resting menu at 60 frames a second, drawing only the frames whose picture
// changed, as the window loop does. The window would sleep between frames; headless frames
// run back to back, so the CPU figure is what ten seconds of idle menu cost at most.
void BM_IdleMenuTenSeconds(benchmark::State& state) {
    std::unique_ptr<App> app = ColdApp();
    if (!app || !RunToLauncher(*app)) {
        state.SkipWithError("the menu never opened");
        return;
    }
    app->RunFor(7.0);  // past the cover, onto the resting menu
    app->Render();
    double cpu = 0.0;
    int redraws = 0;
    int runs = 0;
    for (auto _ : state) {
        const double before = CpuSeconds();
        for (int frame = 0; frame < 600; ++frame) {
            app->RunFrame();
            if (app->RenderIfChanged()) {
                ++redraws;
            }
        }
        cpu += CpuSeconds() - before;
        ++runs;
    }
    state.counters["cpu_ms_per_10s"] = runs > 0 ? cpu * 1000.0 / runs : 0.0;
    state.counters["share_of_core_pct"] = runs > 0 ? cpu / runs / 10.0 * 100.0 : 0.0;
    state.counters["redraws_per_10s"] = runs > 0 ? static_cast<double>(redraws) / runs : 0.0;
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_IdleMenuTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
