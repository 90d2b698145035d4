#pragma once
// Chooses the folder that holds the settings store and the profile photo.

#include <filesystem>
#include <string>

namespace korvallo {

// The --data-dir flag when given, else $KORVALLO_DATA_DIR, else $XDG_DATA_HOME/korvallo
// (only an absolute XDG path counts, as the XDG rules say), else ~/.local/share/korvallo.
std::filesystem::path ResolveDataDir(const std::string& flagValue);

}  // namespace korvallo
