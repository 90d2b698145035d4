#pragma once
// What every headless simulation shares: the frame length and cap, the step, the CPU clock.

#include <ctime>

#include "platform/app.h"

namespace korvallo::simulation {

// Waits and walks need no smoothness without a picture: bigger frames, same rules.
inline constexpr double kFrameSeconds = 1.0 / 8.0;
inline constexpr int kFrameCap = 2'000'000;

// One step of a simulated match: a single frame, or as many idle frames as can pass at once;
// returns how many frames that was.
inline int Step(App& app, bool everyFrame, int framesLeft) {
    if (everyFrame) {
        app.RunFrame(kFrameSeconds);
        return 1;
    }
    return app.RunAhead(kFrameSeconds, framesLeft);
}

inline double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace korvallo::simulation
