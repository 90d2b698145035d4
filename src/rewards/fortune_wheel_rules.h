#pragma once
// The fortune wheel's sixteen sectors as plain values: where a spin stops, what it pays, and
// the easing of the four-second turn.

namespace korvallo {

inline constexpr int kFortuneSectors = 16;
inline constexpr float kFortuneSectorDegrees = 22.5f;
inline constexpr float kFortuneSpinSeconds = 4.0f;
// Five full clockwise turns before the sector.
inline constexpr float kFortuneExtraTurnsDegrees = 1'800.0f;

// Coins of sector k (1..16); 0 for any other k.
int FortunePrizeForSector(int sector);
// The target angle of a spin to sector k: clockwise angles are negative.
float FortuneFinalAngle(int sector);
// What a wheel resting at `angle` degrees pays: the angle reduced into (-360, 0]; each of
// -22.5 ... -337.5 selects its sector, anything else (0 included) pays sector 16's 1,000.
int FortunePrizeForAngle(float angle);
// The angle a spin starts from after stopping at `finalAngle` (remainder with the sign of
// the dividend, as the turn left it).
float FortuneRestingAngle(float finalAngle);
// 6t^5 - 15t^4 + 10t^3 on t clamped to 0..1: still at both ends.
float FortuneEase(float t);

}  // namespace korvallo
