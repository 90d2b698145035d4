#pragma once
// How the player wants screens to read and move: one scale for every text and the pace of
// animations. The game sets it from the player's settings; the platform only applies it.

namespace korvallo {

enum class MotionPace {
    kNormal,
    kFast,     // every animation in half its time
    kReduced,  // nothing sways, spins, overshoots or shakes; moves are short and direct
};

struct DisplayPreferences {
    // Texts are drawn this much larger, and shrink back as far as their own size to fit.
    float textScale = 1.0f;
    MotionPace motion = MotionPace::kNormal;
};

// The time an animation made for `normalSeconds` takes at `pace`. Reduced motion changes
// how things move rather than how long they take, so it keeps the time.
float PacedSeconds(MotionPace pace, float normalSeconds);

inline bool ReducedMotion(MotionPace pace) {
    return pace == MotionPace::kReduced;
}

}  // namespace korvallo
