// Memory after opening each screen in turn, in one app as a player would walk through them:
// heap in use, heap the allocator holds, resident size and the picture cache's share. The walk
// shows whether a closed screen's pictures are let go. Headless by default; with
// SCREEN_MEMORY_WINDOW=1 and a display it draws in a 540x960 window instead.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "platform/app.h"
#include "platform/sdl/sdl_video.h"

namespace korvallo {
namespace {

struct Walk {
    std::unique_ptr<App> app;
    SdlVideo* video = nullptr;
};

Walk& TheWalk() {
    static Walk walk;
    return walk;
}

bool StartWalk() {
    Walk& walk = TheWalk();
    walk.app = std::make_unique<App>();
    walk.app->GetLog().SetEcho(false);
    VideoOptions options;
    const char* window = std::getenv("SCREEN_MEMORY_WINDOW");
    options.headless = window == nullptr || std::string(window) != "1";
    options.width = 540;
    options.height = 960;
    options.assetDir = KORVALLO_ASSET_DIR;
    std::string error;
    auto video = SdlVideo::Create(options, walk.app->GetLog(), error);
    if (!video)
        return false;
    walk.video = video.get();
    walk.app->SetVideo(std::move(video));
    RegisterScenes(*walk.app);
    return true;
}

double Megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return Megabytes(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)));
}

void BM_OpenScreen(benchmark::State& state, const std::string& name) {
    Walk& walk = TheWalk();
    if (!walk.app) {
        state.SkipWithError("no video");
        return;
    }
    for (auto _ : state) {
        walk.app->Scenes().Load(name);
        // Three seconds on the screen: covers fade, panels open, pictures of late-built parts
        // load.
        for (int frame = 0; frame < 180; ++frame)
            walk.app->RunFrame();
        walk.app->Render();
    }
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_used_MB"] = Megabytes(static_cast<double>(heap.uordblks + heap.hblkhd));
    state.counters["heap_held_MB"] = Megabytes(static_cast<double>(heap.arena + heap.hblkhd));
    state.counters["pictures_MB"] = Megabytes(static_cast<double>(walk.video->PictureBytes()));
    state.counters["resident_MB"] = ResidentMegabytes();
}

}  // namespace
}  // namespace korvallo

int main(int argc, char** argv) {
    using korvallo::TheWalk;
    if (!korvallo::StartWalk()) {
        std::fprintf(stderr, "screen_memory: no video\n");
        return 1;
    }
    // The way a player meets them: start, menu, then every other screen, then the menu again
    // to see what the others left behind.
    std::vector<std::string> order = {"Splash", "Launcher"};
    for (const std::string& name : TheWalk().app->Scenes().Names())
        if (name != "Splash" && name != "Launcher")
            order.push_back(name);
    order.push_back("Launcher");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string name = order[i];
        benchmark::RegisterBenchmark(
            ("BM_OpenScreen/" + std::to_string(i) + "/" + name).c_str(),
            [name](benchmark::State& state) { korvallo::BM_OpenScreen(state, name); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheWalk().app.reset();
    return 0;
}
