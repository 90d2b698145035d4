/*
 * Halves an animation's time at the fast pace (0.4 s becomes 0.2 s); zero or less gives 0.
 */
#include "platform/display_preferences.h"

namespace korvallo {

namespace {
constexpr float kFastShare = 0.5f;
}  // namespace

float PacedSeconds(MotionPace pace, float normalSeconds) {
    if (normalSeconds <= 0.0f) {
        return 0.0f;
    }
    return pace == MotionPace::kFast ? normalSeconds * kFastShare : normalSeconds;
}

}  // namespace korvallo
