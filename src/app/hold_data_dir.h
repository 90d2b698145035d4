#pragma once
// Start-up's claim on the data folder: a second copy of the game says so and stops.

#include <filesystem>

namespace korvallo {

class DataDirLock;
class Log;

// False when another copy holds the folder; the player has been told (a message box when a
// window would open, else stderr). A folder that cannot be locked at all is used unguarded.
bool HoldDataDir(DataDirLock& lock, const std::filesystem::path& dataDir, bool headless, Log& log);

}  // namespace korvallo
