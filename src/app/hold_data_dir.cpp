/*
 * Turns the outcome of one lock attempt into go on or stop. The lock belongs to the caller, so the
 * claim can outlast this call.
 */
#include "app/hold_data_dir.h"

#include <cstdio>

#include "platform/log.h"
#include "platform/sdl/message_box.h"
#include "platform/store/data_dir_lock.h"

namespace korvallo {

bool HoldDataDir(DataDirLock& lock, const std::filesystem::path& dataDir, bool headless, Log& log) {
    switch (lock.Acquire(dataDir)) {
        case DataDirLock::Result::kHeld:
            return true;
        // Failing to lock is not proof of a second copy, so the game still starts and the log
        // keeps the reason.
        case DataDirLock::Result::kUnavailable:
            log.Write("Data folder: " + lock.Error() + "; not guarded against a second copy");
            return true;
        case DataDirLock::Result::kHeldElsewhere:
            break;
    }
    std::fprintf(stderr, "korvallo: %s (%s)\n", kAlreadyRunningText, dataDir.c_str());
    if (!headless) {
        // Started from a desktop icon nobody reads stderr.
        ShowMessageBox("Korvallo", kAlreadyRunningText);
    }
    return false;
}

}  // namespace korvallo
