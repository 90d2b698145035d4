// The store on a disk that is full or cannot be written. A child process stands in for the
// game: its file size limit plays the full disk, so the test process keeps its own.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

class FullDisk : public ::testing::Test {
  protected:
    FullDisk() {
        log.SetEcho(false);
        std::string pattern = (fs::temp_directory_path() / "korvallo-full-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            dir = pattern;
        }
    }
    ~FullDisk() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs `body` in a child whose files cannot grow past `limitBytes`; the child's exit
    // code is the number of the first check that failed, 0 when all held.
    int InChild(rlim_t limitBytes, const std::function<int(Log&)>& body) {
        const pid_t child = fork();
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
            rlimit limit{limitBytes, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            Log childLog;
            childLog.SetEcho(false);
            _exit(body(childLog));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }

    static int LinesWith(const Log& log, std::string_view fragment) {
        int count = 0;
        for (const std::string& line : log.All()) {
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Log log;
    fs::path dir;
};

TEST_F(FullDisk, TheLogIsCutBackSoFrequentCommitsFitOnANearlyFullDisk) {
    constexpr rlim_t kRoom = 192 * 1024;
    const int failed = InChild(kRoom, [&](Log& childLog) {
        SettingsStore store(childLog);
        if (!store.Open(dir)) {
            return 1;
        }
        for (int frame = 0; frame < 3000; ++frame) {
            store.SetInt("Coins", frame);
            store.SetInt("Key" + std::to_string(frame % 50), frame);
            if (!store.CommitFrame()) {
                return 2;
            }
        }
        std::error_code ec;
        const auto log = fs::file_size(dir / (std::string(SettingsStore::kFileName) + "-wal"), ec);
        return !ec && log > kRoom * 3 / 4 ? 3 : 0;
    });
    EXPECT_EQ(failed, 0) << "1: open, 2: a commit failed, 3: the log kept growing";
    SettingsStore reopened(log);
    ASSERT_TRUE(reopened.Open(dir));
    EXPECT_EQ(reopened.GetInt("Coins"), 2999);
}

TEST_F(FullDisk, FailedCommitsAreReportedKeptToldOnceAndSavedWhenRoomReturns) {
    {
        SettingsStore store(log);
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("Coins", 12000);
        ASSERT_TRUE(store.Flush());
    }
    const int failed = InChild(256 * 1024, [&](Log& childLog) {
        SettingsStore store(childLog);
        if (!store.Open(dir)) {
            return 1;
        }
        store.SetInt("Coins", 14000);
        store.SetString("Big", std::string(1 << 20, 'x'));  // cannot fit in the room left
        for (int frame = 0; frame < 60; ++frame) {
            if (store.CommitFrame()) {
                return 2;  // reported saved although it is not on disk
            }
        }
        if (!store.HasPendingChanges() || !store.SavingFails() || store.GetInt("Coins") != 14000) {
            return 3;
        }
        if (store.TakeNotice() != StoreNotice::kCannotSave ||
            store.TakeNotice() != StoreNotice::kNone) {
            return 4;
        }
        // Room comes back (a file was deleted): the same changes reach the file.
        rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
        if (!store.CommitFrame() || store.HasPendingChanges() || store.SavingFails()) {
            return 5;
        }
        // The disk fills again and frees again: the player is not told a second time and
        // the log does not alternate.
        rlimit tight{64 * 1024, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &tight);
        store.SetString("Big2", std::string(1 << 20, 'y'));
        store.CommitFrame();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        store.CommitFrame();
        if (store.TakeNotice() != StoreNotice::kNone) {
            return 6;
        }
        if (LinesWith(childLog, "could not save") != 1 ||
            LinesWith(childLog, "saving works again") != 1) {
            return 7;
        }
        return 0;
    });
    EXPECT_EQ(failed, 0) << "see the numbered checks in the child";
    SettingsStore reopened(log);
    ASSERT_TRUE(reopened.Open(dir));
    EXPECT_EQ(reopened.GetInt("Coins"), 14000);
    EXPECT_EQ(reopened.GetString("Big").size(), 1u << 20);
}

TEST_F(FullDisk, AStoreThatCannotBeWrittenAtOpenShowsTheSavedValuesAndKeepsNoChange) {
    {
        SettingsStore store(log);
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("Coins", 12345);
        store.SetInt("GamesPlayed", 40);
        store.SetString("PlayerName", "Ada");
        ASSERT_TRUE(store.Flush());
    }
    const int failed = InChild(0, [&](Log& childLog) {
        SettingsStore store(childLog);
        if (store.Open(dir) || store.IsPersistent()) {
            return 1;
        }
        if (!store.IsReadOnly() || store.GetInt("Coins") != 12345 ||
            store.GetInt("GamesPlayed") != 40 || store.GetString("PlayerName") != "Ada") {
            return 2;
        }
        if (store.TakeNotice() != StoreNotice::kReadOnly) {
            return 3;
        }
        store.SetInt("Coins", 1);
        if (store.CommitFrame() || store.GetInt("Coins") != 1) {
            return 4;
        }
        return LinesWith(childLog, "read-only") == 1 ? 0 : 5;
    });
    EXPECT_EQ(failed, 0) << "see the numbered checks in the child";
    SettingsStore reopened(log);
    ASSERT_TRUE(reopened.Open(dir));
    EXPECT_EQ(reopened.GetInt("Coins"), 12345) << "the file was neither changed nor set aside";
    EXPECT_EQ(reopened.GetInt("GamesPlayed"), 40);
}

}  // namespace
}  // namespace korvallo
