#pragma once
// Puts the SDL window or headless surface and the sound device behind the App.

#include <filesystem>
#include <string>

namespace korvallo {
class App;
struct RunOptions;
// False with a message for the player when no picture can be made (no display).
bool InstallBackends(App& app, const RunOptions& options, const std::filesystem::path& assetDir,
                     std::string& error);
}  // namespace korvallo
