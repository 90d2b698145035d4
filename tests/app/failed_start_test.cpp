/*
 * Calls the program's entry point with command lines it must refuse, and after each one checks the
 * exit status, the message and the disk. The cases share one folder name that is never created
 * here, so a folder left behind by one case fails the later ones too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/run.h"

namespace korvallo {
namespace {

// Takes the arguments by value: argv needs pointers to writable characters that stay valid for the
// whole call.
int RunKorvallo(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return RunMain(static_cast<int>(argv.size()), argv.data());
}

// A start that cannot go ahead says why and leaves no data folder or store behind.
TEST(FailedStartTest, RefusedStartsTouchNoDisk) {
    std::random_device device;
    // Only a name is made up, because the test is about the folder not existing.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("korvallo-failed-start-" + std::to_string(device()) + std::to_string(device()));
    const std::string dir = folder.string();
    // No display for the windowed start, whatever the machine running the test has.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 stands for a refused argument, here an unknown scene or a negative seed. Status 1
    // is a command line that is fine but finds no display to open a window on.
    const Case cases[] = {
        {{"korvallo", "--headless", "--scene", "NoSuchScene", "--data-dir", dir}, 2},
        {{"korvallo", "--scene", "NoSuchScene", "--data-dir", dir}, 2},
        {{"korvallo", "--data-dir", dir}, 1},
        {{"korvallo", "--seed", "-5", "--data-dir", dir}, 2},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunKorvallo(c.args), c.status) << c.args[1];
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(std::filesystem::exists(folder)) << c.args[1];
        EXPECT_EQ(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
        if (c.status == 2 && c.args[2] == "NoSuchScene") {
            EXPECT_NE(said.find("\"Launcher\""), std::string::npos) << said;
        }
    }
}

}  // namespace
}  // namespace korvallo
