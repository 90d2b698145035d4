// The cost of the frame loop itself: an idle frame over a large tree with waiting tasks,
// and the whole program's cold start to its first drawn frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "platform/app.h"
#include "platform/component.h"
#include "platform/node.h"

namespace korvallo {
namespace {

// Times RunFrame over a tree of sleeping tasks and ticking components, then RunMain from an empty
// data folder to its own exit. The first benchmark builds its scene from the two component types
// and runs one frame before timing starts. The second shares no state with it and steers the
// program only through command-line arguments and a script file.
class Sleeper : public Component {
  public:
    void Start() override { StartTask(Forever()); }
    Task Forever() {
        for (;;) {
            // If the hour ever passes, the loop waits again, so the task never finishes by itself
            // and the task count holds.
            co_await Wait(3600.0);
        }
    }
};

class Ticker : public Component {
  public:
    void Update(float dt) override { elapsed += dt; }
    float elapsed = 0.0f;
};

void BM_IdleFrameThousandNodesHundredTasks(benchmark::State& state) {
    App app;
    app.GetLog().SetEcho(false);
    // Fifty groups of 19 children make 50 + 950 = 1000 nodes below the root. In each group
    // children 0 and 1 get a Sleeper and 2 and 3 a Ticker, so there are 100 of each.
    app.Scenes().Register("Big", [](Node& root) {
        for (int group = 0; group < 50; ++group) {
            Node& parent = root.CreateChild("Group" + std::to_string(group));
            for (int i = 0; i < 19; ++i) {
                Node& child = parent.CreateChild("Node" + std::to_string(i));
                if (i < 2) {
                    child.AddComponent<Sleeper>();
                } else if (i < 4) {
                    child.AddComponent<Ticker>();
                }
            }
        }
    });
    app.Scenes().Load("Big");
    app.RunFrame();
    for (auto _ : state) {
        app.RunFrame();
    }
    state.counters["tasks"] = static_cast<double>(app.Tasks().Count());
}
BENCHMARK(BM_IdleFrameThousandNodesHundredTasks)->Unit(benchmark::kMicrosecond);

void BM_ColdStartHeadlessToFirstFrame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvallo-bench";
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "quit.kvs";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // RunMain needs it. It lies beside the data folder, which keeps it when that folder is
    // deleted.
    std::ofstream(script) << "screenshot " << (dir / "first.png").string() << "\nquit\n";
    for (auto _ : state) {
        std::filesystem::remove_all(dir / "data");
        std::vector<std::string> args = {"korvallo",   "--headless",
                                         "--data-dir", (dir / "data").string(),
                                         "--script",   script.string()};
        std::vector<char*> argv;
        // The pointers refer to the strings inside args, so args must be filled first and outlive
        // the RunMain call.
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        benchmark::DoNotOptimize(RunMain(static_cast<int>(argv.size()), argv.data()));
    }
}
BENCHMARK(BM_ColdStartHeadlessToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
