#pragma once
// The command line of the `korvallo` binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvallo {

// `korvallo simulate ludo|snakes ...`: headless matches without drawing, every seat by the
// computer.
// `korvallo simulate lucky ...`: Lucky Seven rounds on one bet.
struct SimulateOptions {
    bool requested = false;
    std::string game = "ludo";
    int sides = 2;
    int matches = 100;
    bool quick = false;
    int rounds = 100000;
    std::string choice = "seven";  // under, seven or over
    // Worker threads; 0 means one per core. The figures do not depend on it.
    int jobs = 0;
    // Step every frame instead of jumping over idle ones (to compare the two).
    bool everyFrame = false;
};

// `korvallo verify SEED [--rolls N]`: a revealed match seed's commitment and its rolls.
struct VerifyOptions {
    bool requested = false;
    std::string seed;
    int rolls = 100;
    // A match's opening position and rules steps: where they lead and where a match cut off
    // after them goes on.
    std::string start;
    std::string steps;
};

// `korvallo replay N`: plays back the Nth most recent finished Ludo match (1 is the latest).
struct ReplayOptions {
    bool requested = false;
    int number = 1;
};

struct RunOptions {
    bool headless = false;
    std::string dataDir;  // empty: $KORVALLO_DATA_DIR or the per-user folder
    std::optional<std::uint64_t> seed;
    int width = 540;
    int height = 960;
    std::string scene;   // empty: "Splash"
    std::string script;  // automation script file
    // Open a match directly (with --scene GameOffline): sides and kind of opponent.
    int players = 0;
    bool computer = false;
    bool remote = false;
    bool quick = false;
    int bet = 0;
    // Human seats are played by the computer's policy (tests and demos).
    bool autoplay = false;
    // Print what the data folder's store holds and exit (see check_store.h for the codes).
    bool checkStore = false;
    // Open every screen and panel headless, print the layout faults, exit 1 on any.
    bool checkLayout = false;
    // The layout check with the larger-text setting on.
    bool largerText = false;
    SimulateOptions simulate;
    VerifyOptions verify;
    ReplayOptions replay;
};

struct ParsedCommandLine {
    RunOptions options;
    bool exitNow = false;  // --help, --version or a usage error
    int exitCode = 0;
    std::string output;  // what to print before exiting (help text or the error)
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// A seed in decimal digits that fits 64 bits; signs, spaces and larger numbers are refused.
std::optional<std::uint64_t> ParseSeed(const std::string& text);

// "540x960" -> {540, 960}; sizes outside 64..8192 are refused.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

}  // namespace korvallo
