/*
 * Converts a sector to its prize and target angle, and a resting angle back to a prize, without
 * any state. Sector 3 gives -1867.5 degrees, rests at -67.5 and maps back to 300 coins.
 */
#include "rewards/fortune_wheel_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvallo {

namespace {

// Slot 0 is padding, so a sector number indexes its prize directly.
constexpr std::array<int, kFortuneSectors + 1> kPrizes{0,   20'000, 900, 300,    600,  16'000,
                                                       400, 200,    600, 10'000, 800,  100,
                                                       300, 11'000, 100, 800,    1'000};

// Angles come from sums of multiples of 22.5, exact in float; the tolerance only absorbs
// an angle someone computed another way.
constexpr float kAngleTolerance = 0.01f;

}  // namespace

int FortunePrizeForSector(int sector) {
    if (sector < 1 || sector > kFortuneSectors) {
        return 0;
    }
    return kPrizes[static_cast<size_t>(sector)];
}

float FortuneFinalAngle(int sector) {
    return -(static_cast<float>(sector) * kFortuneSectorDegrees + kFortuneExtraTurnsDegrees);
}

float FortuneRestingAngle(float finalAngle) {
    return std::fmod(finalAngle, 360.0f);
}

int FortunePrizeForAngle(float angle) {
    if (!std::isfinite(angle)) {
        return kPrizes[kFortuneSectors];
    }
    float reduced = std::fmod(angle, 360.0f);
    // Moves a positive angle to its negative equivalent: 292.5 becomes -67.5, sector 3.
    if (reduced > 0.0f) {
        reduced -= 360.0f;
    }
    // Sector 16 is left out because its -360 reduces to zero; it is paid by the final return.
    for (int sector = 1; sector < kFortuneSectors; ++sector) {
        if (std::fabs(reduced + static_cast<float>(sector) * kFortuneSectorDegrees) <
            kAngleTolerance) {
            return kPrizes[static_cast<size_t>(sector)];
        }
    }
    return kPrizes[kFortuneSectors];
}

float FortuneEase(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return c * c * c * (c * (c * 6.0f - 15.0f) + 10.0f);
}

}  // namespace korvallo
