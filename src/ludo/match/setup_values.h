#pragma once
// The set-up panels' choices that outlive the screen change into the match, held as
// process values on the App.

namespace korvallo {

enum class Mode { Quick = 0, Classic = 1, Master = 2 };
enum class PinColor { Red = 0, Green = 1, Yellow = 2, Blue = 3 };

// The remote rule mode.
struct OnlineModeSelection {
    Mode mode = Mode::Classic;
};

// For each screen corner, the pawn colour picture index (0 blue, 1 green, 2 red, 3 yellow)
// whose pawns stand in that corner's yard. The default is the board's natural layout.
struct ColorSelectPanelValues {
    int topLeft = 1;
    int topRight = 2;
    int bottomLeft = 3;
    int bottomRight = 0;
};

// The pass-and-play colour choice.
struct OfflinePinSelecterValues {
    PinColor PinColorVariable = PinColor::Red;
};

// The main-menu banner's flag: a match was opened since the menu last showed.
struct MenuBannerValues {
    bool gameplayOpen = false;
};

}  // namespace korvallo

namespace korvallo {

// `korvallo --autoplay`: the seats of people are played by the computer's move policy, so
// a match plays to its end by itself (demos, tests, simulations).
struct DemoAutoplay {
    bool enabled = false;
    float rollWait = 0.6f;
    float moveWait = 0.4f;
};

}  // namespace korvallo
