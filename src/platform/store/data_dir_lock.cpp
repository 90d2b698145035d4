/*
 * Creates a lock file in the data folder and holds an exclusive flock on it through an open
 * descriptor, which the destructor closes to release it.
 */
#include "platform/store/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace korvallo {

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dataDir) {
    if (fd_ >= 0) {
        return Result::kHeld;
    }
    // The error is not checked here: without the folder, open fails below and reports why.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path path = dataDir / kFileName;
    // With O_CLOEXEC a program started by this process cannot inherit the descriptor and keep the
    // lock after we exit.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = std::string("cannot create ") + path.string() + ": " + std::strerror(errno);
        return Result::kUnavailable;
    }
    // flock, not fcntl locks: those are per process and SQLite's own use of them on the
    // store file would release ours.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) {
            error_ = "another copy holds " + path.string();
            return Result::kHeldElsewhere;
        }
        error_ = std::string("cannot lock ") + path.string() + ": " + std::strerror(why);
        return Result::kUnavailable;
    }
    fd_ = fd;
    return Result::kHeld;
}

}  // namespace korvallo
