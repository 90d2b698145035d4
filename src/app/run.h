#pragma once
// The whole program behind main(): command line, app set-up, frame loop.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace korvallo {

class App;

int RunMain(int argc, char** argv);

// The start on a data folder (held by the caller): the store opens, bets and matches a kill
// cut off are settled, and the desktop's platform services are installed.
void OpenDataDir(App& app, const std::filesystem::path& dataDir,
                 const std::filesystem::path& assetDir, std::optional<std::uint64_t> seed);

}  // namespace korvallo
