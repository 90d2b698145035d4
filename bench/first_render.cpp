// Cold start to the first drawn frame without writing it anywhere: the same steps as a
// headless run up to its first Render, so decoding and drawing are measured apart from
// encoding a screenshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/asset_dir.h"
#include "app/backends.h"
#include "app/options.h"
#include "app/scenes.h"
#include "platform/app.h"
#include "platform/toast_overlay.h"

namespace korvallo {
namespace {

void BM_ColdStartHeadlessToFirstRender(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "korvallo-bench-render";
    const ParsedCommandLine parsed =
        ParseCommandLine({"korvallo", "--headless", "--data-dir", (dir / "data").string()});
    for (auto _ : state) {
        std::filesystem::remove_all(dir / "data");
        App app;
        app.GetLog().SetEcho(false);
        app.Store().Open(dir / "data");
        app.SetDataDir(dir / "data");
        std::string error;
        if (!InstallBackends(app, parsed.options, ResolveAssetDir(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        InstallToastOverlay(app);
        RegisterScenes(app);
        app.Scenes().Load("Splash");
        app.Render();
    }
}
BENCHMARK(BM_ColdStartHeadlessToFirstRender)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
