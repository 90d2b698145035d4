// The settings-store file: whatever bytes are in it, opening the store never crashes, the
// store keeps working afterwards, and the support check reads it without changing it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "fuzz_target.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/store/store_check.h"

namespace {}  // namespace

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    const auto dir = korvallo::fuzz::Scratch("store-seed");
    std::filesystem::remove_all(dir);
    {
        Log log;
        log.SetEcho(false);
        SettingsStore store(log);
        store.Open(dir);
        store.SetInt("Coins", 10000);
        store.SetInt("Gems", -5);
        store.SetString("PlayerName", "Ada");
        store.SetString("LastRewardTime", "12/24/2026 09:00:00");
    }  // closing folds the log into the file
    std::ifstream in(dir / SettingsStore::kFileName, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove_all(dir);
    return {bytes, std::string()};
}

}  // namespace korvallo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    const auto dir = fuzz::Scratch("store");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / SettingsStore::kFileName;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CheckStoreFile(file);
    Log log;
    log.SetEcho(false);
    SettingsStore store(log);
    store.Open(dir);
    store.SetInt("Coins", 7);
    store.Flush();
    if (store.GetInt("Coins") != 7)
        std::abort();
    std::filesystem::remove_all(dir);
    return 0;
}
