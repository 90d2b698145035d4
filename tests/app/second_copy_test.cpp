/*
 * Plays the first running copy by holding the data folder's lock, then starts the program on the
 * same folder. The second start must end with status 1, say that the game is already running and
 * create no store.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/run.h"
#include "platform/store/data_dir_lock.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

TEST(SecondCopy, SaysTheGameIsRunningAndLeavesTheStoreAlone) {
    std::string pattern = (fs::temp_directory_path() / "korvallo-copy-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path data = root / "data";
    const fs::path script = root / "quit.kvs";
    // The script would write to the store if the second copy ever ran it, which gives the check
    // for a missing file its force.
    std::ofstream(script) << "store set Coins 1\nquit\n";

    // Both takers live in one process, so the lock must refuse a second one even there. It has to
    // stay held until RunMain returns.
    DataDirLock running;  // the first copy
    ASSERT_EQ(running.Acquire(data), DataDirLock::Result::kHeld);
    std::vector<std::string> args = {"korvallo",    "--headless", "--data-dir",
                                     data.string(), "--script",   script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    ::testing::internal::CaptureStderr();
    const int status = RunMain(static_cast<int>(argv.size()), argv.data());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find(kAlreadyRunningText), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(data / "settings.sqlite")) << "the second copy wrote nothing";
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace korvallo
