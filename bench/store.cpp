// Settings store: reads from memory and the end-of-frame commit to the SQLite file.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

// A store the size of a player's after a few weeks (about 80 keys), in its own temp folder.
class StoreFixture {
  public:
    // Without `onDisk` the store is never opened, so the read benchmarks work from memory. When no
    // temp folder can be made, `dir_` stays empty and the store unopened, which
    // BM_StoreFrameCommit finds out through IsPersistent.
    explicit StoreFixture(bool onDisk) {
        log_.SetEcho(false);
        if (onDisk) {
            std::string pattern = (fs::temp_directory_path() / "korvallo-bench-XXXXXX").string();
            // mkdtemp overwrites the six X's in place, so it needs the string's own writable
            // buffer; afterwards `pattern` holds the real folder name.
            if (mkdtemp(pattern.data()) != nullptr) {
                dir_ = pattern;
                store_.Open(dir_);
            }
        }
        for (int i = 0; i < 80; ++i) {
            store_.SetInt("Key" + std::to_string(i), i);
        }
        store_.SetInt("Coins", 10000);
        store_.SetString("PlayerName", "Player");
        store_.Flush();
    }
    ~StoreFixture() {
        store_.Flush();
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!dir_.empty()) {
            fs::remove_all(dir_, ec);
        }
    }
    SettingsStore& Store() { return store_; }

  private:
    // Declared before `store_`, which is built from it and must be destroyed first.
    Log log_;
    SettingsStore store_{log_};
    fs::path dir_;
};

void BM_StoreGetInt(benchmark::State& state) {
    StoreFixture fixture(false);
    const SettingsStore& store = fixture.Store();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("Coins"));
    }
}
BENCHMARK(BM_StoreGetInt);

// The fixture writes no "GoldenDice", so this times a lookup that misses and falls back to the
// given 0.
void BM_StoreGetIntAbsent(benchmark::State& state) {
    StoreFixture fixture(false);
    const SettingsStore& store = fixture.Store();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("GoldenDice", 0));
    }
}
BENCHMARK(BM_StoreGetIntAbsent);

void BM_StoreGetString(benchmark::State& state) {
    StoreFixture fixture(false);
    const SettingsStore& store = fixture.Store();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetString("PlayerName"));
    }
}
BENCHMARK(BM_StoreGetString);

// One frame's writes of `range(0)` keys and their commit in one transaction.
void BM_StoreFrameCommit(benchmark::State& state) {
    StoreFixture fixture(true);
    SettingsStore& store = fixture.Store();
    if (!store.IsPersistent()) {
        state.SkipWithError("no temp folder for the store file");
        return;
    }
    const int keys = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < keys; ++i) {
        names.push_back("Key" + std::to_string(i));
    }
    // Rises each round, so from the second round on every write changes its key. With 100 keys the
    // first round also creates Key80 to Key99, since the fixture stops at Key79.
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& name : names) {
            store.SetInt(name, value);
        }
        store.CommitFrame();
    }
    // Changes still pending after the loop mean a commit did not go through, so the timing would
    // not be that of real commits.
    if (store.HasPendingChanges()) {
        state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_StoreFrameCommit)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
