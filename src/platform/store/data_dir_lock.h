#pragma once
// Holds the data folder for one running copy of the game: two copies on one folder would
// each keep their own balances in memory and the last one to save would win.

#include <filesystem>
#include <string>

namespace korvallo {

class DataDirLock {
  public:
    static constexpr const char* kFileName = "korvallo.lock";

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    enum class Result {
        kHeld,           // this process has the folder
        kHeldElsewhere,  // another running copy has it
        kUnavailable,    // no lock file can be made (a read-only folder): nothing to guard
    };
    // Creates the folder if needed. The lock goes with the process, so a kill frees it.
    Result Acquire(const std::filesystem::path& dataDir);
    bool Held() const { return fd_ >= 0; }
    // Why Acquire did not hold the folder.
    const std::string& Error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

// What a second copy says before it exits.
inline constexpr const char* kAlreadyRunningText =
    "Korvallo is already running on this data folder; close the other copy first.";

}  // namespace korvallo
