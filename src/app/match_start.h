#pragma once
// Writes the game context the menu writes before it opens a match, for `--players` and the
// layout check's match setups.

namespace korvallo {

class App;

struct MatchStart {
    int players = 2;
    bool computer = false;
    bool remote = false;
    bool quick = false;
    int bet = 0;
};

void WriteMatchStart(App& app, const MatchStart& start);

}  // namespace korvallo
