/*
 * Checks that a data folder can be held by one DataDirLock at a time, and that it comes free when
 * the holder goes out of scope or its process is killed. The fixture makes a fresh temporary
 * folder for each test but only names the "data" folder inside it, so Acquire starts from a folder
 * that does not exist yet.
 */
#include "platform/store/data_dir_lock.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace korvallo {
namespace {

namespace fs = std::filesystem;

class DataDirLockTest : public ::testing::Test {
  protected:
    DataDirLockTest() {
        std::string pattern = (fs::temp_directory_path() / "korvallo-lock-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable string, and root is
        // taken from it afterwards.
        if (mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
        }
        dir = root / "data";
    }
    ~DataDirLockTest() override {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor,
        // which would end the whole test run.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    fs::path dir;
};

TEST_F(DataDirLockTest, ASecondCopyIsRefusedUntilTheFirstLetsGo) {
    {
        DataDirLock first;
        ASSERT_EQ(first.Acquire(dir), DataDirLock::Result::kHeld);
        EXPECT_TRUE(first.Held());
        EXPECT_EQ(first.Acquire(dir), DataDirLock::Result::kHeld) << "asking again is harmless";
        DataDirLock second;
        EXPECT_EQ(second.Acquire(dir), DataDirLock::Result::kHeldElsewhere);
        EXPECT_FALSE(second.Held());
        DataDirLock elsewhere;
        EXPECT_EQ(elsewhere.Acquire(root / "other"), DataDirLock::Result::kHeld)
            << "another folder is another player";
    }
    // Nothing released the lock explicitly: the end of the scope above did.
    DataDirLock after;
    EXPECT_EQ(after.Acquire(dir), DataDirLock::Result::kHeld);
}

TEST_F(DataDirLockTest, AKilledCopyFreesTheFolder) {
    // The child reports through this pipe once it has tried the lock, so the parent cannot get
    // there first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DataDirLock held;
        const char answer = held.Acquire(dir) == DataDirLock::Result::kHeld ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // The child holds the lock until SIGKILL, which runs no destructors.
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    DataDirLock meanwhile;
    EXPECT_EQ(meanwhile.Acquire(dir), DataDirLock::Result::kHeldElsewhere);
    kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the child is gone before the folder is tried
    // again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    DataDirLock after;
    EXPECT_EQ(after.Acquire(dir), DataDirLock::Result::kHeld);
}

TEST_F(DataDirLockTest, AFolderThatCannotHoldALockFileIsNotGuarded) {
    fs::create_directories(root);
    // A plain file stands where a parent folder would be needed, so nothing can be created beneath
    // it.
    std::ofstream(root / "file") << "x";
    DataDirLock lock;
    EXPECT_EQ(lock.Acquire(root / "file" / "data"), DataDirLock::Result::kUnavailable);
    EXPECT_FALSE(lock.Error().empty());
}

}  // namespace
}  // namespace korvallo
