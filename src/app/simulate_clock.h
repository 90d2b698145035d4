#pragma once
// What every headless simulation shares: the frame length and cap, and the CPU clock.

#include <ctime>

namespace korvallo::simulation {

// Waits and walks need no smoothness without a picture: bigger frames, same rules.
inline constexpr double kFrameSeconds = 1.0 / 8.0;
inline constexpr int kFrameCap = 2'000'000;

inline double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace korvallo::simulation
