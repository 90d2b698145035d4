#pragma once
// The weighted spin wheel's rules as plain values: which slice a draw picks, its prize, where
// the wheel stops for it, the pointer's flick, and the wheel's motion over a spin.

#include <vector>

namespace korvallo::spin {

inline constexpr int kPrizeCount = 20;
inline constexpr int kDrawRange = 1000;  // draws are 0..999

// Coins for the winning slice's position; slices from 20 on pay nothing.
int PrizeForSlice(int index);

// The slice a draw `r` (0..999) picks: each slice owns a share of the range in proportion to
// its weight, in wheel order. Negative weights count as zero; a zero total (or rounding that
// leaves no slice) picks the last slice. -1 for an empty list.
int PickSlice(const std::vector<int>& weights, int r);

// 360 / count; 0 for an empty wheel.
float SliceDegree(int count);
// The wheel angle (negative, clockwise turns are negative) with the middle of `winner` under
// the pointer.
float StopAngle(float itemDegree, int winner);

struct HandlePose {
    float angle = 0.0f;  // degrees
    bool tick = false;   // the pointer just crossed into a slice: play the tick
};

// The pointer for the wheel at `rotationSpin`: it rises to 45 degrees over the first quarter
// of each slice and falls back over the second, ticking once a slice. `ticked` carries the
// "tick already played in this slice" flag from frame to frame.
HandlePose HandleFor(float rotationSpin, float itemDegree, bool reverseHandle, bool& ticked);

struct SpinSettings {
    float spinSpeed = 400.0f;    // degrees a second
    float minSpinSpeed = 40.0f;  // at the stop
    int spinRounds = 7;          // full turns counted before the stop
};

enum class SpinRefusal { kNone, kTooFewSlices, kTooFewRounds, kBadSpeed };
SpinRefusal CheckSpin(const SpinSettings& settings, int sliceCount);
const char* RefusalMessage(SpinRefusal refusal);

// A spin's motion: spinRounds - 2 fast turns, then two turns slowing linearly with the angle
// travelled, ending at the stop angle.
class SpinMotion {
  public:
    void Start(float finalRotation);
    // Advances by `seconds`; true on the step the wheel comes to rest.
    bool Step(const SpinSettings& settings, double seconds);
    void Stop();

    bool Spinning() const { return isSpinning || isSpinningFianl; }

    bool isSpinning = false;       // fast phase
    bool isSpinningFianl = false;  // slow-down phase
    int mSpinCount = 0;
    float rotationSpin = 0.0f;
    float finalRotation = 0.0f;
    float mFinalSpinSpeed = 0.0f;
};

}  // namespace korvallo::spin
