#pragma once
// `korvallo --check-layout`: opens every registered screen, then every panel on it one at a
// time, and prints the layout faults found; the exit status is 1 when there is any.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace korvallo {

class App;

// One way of opening a screen. Screens that read the game context get one setup per kind
// of match; any other registered screen is opened as it is.
struct ScreenSetup {
    std::string scene;
    std::string label;                  // "GameOffline (remote)"
    std::function<void(App&)> prepare;  // writes what the screen reads before it opens
};

// The setups the check goes through: `extra` first, then every registered screen that has
// none in `extra`, opened plainly.
std::vector<ScreenSetup> LayoutCheckSetups(App& app, const std::vector<ScreenSetup>& extra);

// Prints one line per finding ("<size> <screen> [> <panel>] <fault> <path>: <detail>") and
// returns the number of findings.
int RunLayoutCheck(App& app, const std::vector<ScreenSetup>& setups, const std::string& sizeLabel,
                   std::ostream& out);

}  // namespace korvallo
