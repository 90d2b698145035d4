#pragma once
// Input and app events as the game sees them, already in reference-space coordinates.

#include <string>

#include "platform/geometry.h"

namespace korvallo {

enum class InputKind {
    kPointerDown,
    kPointerMove,
    kPointerUp,
    kWheel,      // delta.y > 0 scrolls content up (towards the start)
    kBack,       // Escape or the Android back key
    kKey,        // other keys, by name ("F5", "Return", ...)
    kTextInput,  // UTF-8 text typed into the focused field
    kFocusLost,  // app goes to the background
    kFocusGained,
    kQuit,
    kResized,
};

struct InputEvent {
    InputKind kind = InputKind::kPointerDown;
    int pointerId = 0;  // mouse is 0, fingers 1..n
    Vec2 position;      // reference space
    Vec2 delta;
    std::string text;  // key name or typed text
};

}  // namespace korvallo
