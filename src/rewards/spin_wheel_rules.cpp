/*
 * Plain arithmetic for one spin of the wheel, kept apart from nodes and widgets. PickSlice turns a
 * draw into a slice index, StopAngle turns the index into a target angle, and SpinMotion is then
 * stepped until it reports rest at that angle. HandleFor derives the pointer's tilt from the
 * current angle. Wheel angles run from 0 down towards -360 and wrap there, and HandleFor relies on
 * that sign.
 */
#include "rewards/spin_wheel_rules.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace korvallo::spin {

namespace {

constexpr std::array<int, kPrizeCount> kPrizes = {
    1000, 5000,  8000,  12000, 5000, 500,   450,   17000,  3500,   19500,
    7500, 35000, 13000, 6500,  1200, 50000, 45000, 100000, 200000, 100000,
};

}  // namespace

int PrizeForSlice(int index) {
    return index >= 0 && index < kPrizeCount ? kPrizes[static_cast<size_t>(index)] : 0;
}

int PickSlice(const std::vector<int>& weights, int r) {
    if (weights.empty()) {
        return -1;
    }
    const int last = static_cast<int>(weights.size()) - 1;
    // Summed in 64 bits, so large weights cannot overflow an int.
    std::int64_t total = 0;
    for (int w : weights) {
        total += w > 0 ? w : 0;
    }
    if (total == 0) {
        return last;
    }
    const double share = static_cast<double>(kDrawRange) / static_cast<double>(total);
    double reach = 0.0;
    for (int i = 0; i <= last; ++i) {
        const int w = weights[static_cast<size_t>(i)];
        reach += share * (w > 0 ? w : 0);
        // The comparison is strict: with weights 1 and 3 the shares end at 250 and 1000, so r =
        // 249 picks slice 0 and r = 250 picks slice 1. A zero weight adds no reach and cannot be
        // picked here.
        if (r < reach) {
            return i;
        }
    }
    return last;
}

float SliceDegree(int count) {
    return count > 0 ? 360.0f / static_cast<float>(count) : 0.0f;
}

float StopAngle(float itemDegree, int winner) {
    // With 18-degree slices and winner 2 this gives -9 - 36 = -45.
    return -(itemDegree * 0.5f) - itemDegree * static_cast<float>(winner);
}

HandlePose HandleFor(float rotationSpin, float itemDegree, bool reverseHandle, bool& ticked) {
    HandlePose pose;
    if (itemDegree <= 0.0f) {
        return pose;
    }
    // How far the wheel has turned into the current slice. With 18-degree slices, -38 gives s = 2
    // and an angle of 20; -50 gives 14, which is capped at 9, where the angle is 0, and re-arms
    // the tick for the next slice.
    float s = -std::fmod(rotationSpin, -itemDegree);
    if (s > itemDegree / 2.0f) {
        s = itemDegree / 2.0f;
        ticked = false;
    }
    const float q = itemDegree / 4.0f;
    const float h = reverseHandle ? -1.0f : 1.0f;
    if (s > q) {
        pose.angle = h * (45.0f - 45.0f * (s - q) / q);
    } else {
        pose.angle = h * 45.0f * s / q;
        if (!ticked) {
            pose.tick = true;
            ticked = true;
        }
    }
    return pose;
}

SpinRefusal CheckSpin(const SpinSettings& settings, int sliceCount) {
    if (sliceCount < 3) {
        return SpinRefusal::kTooFewSlices;
    }
    if (settings.spinRounds < 3) {
        return SpinRefusal::kTooFewRounds;
    }
    // The negated comparisons refuse NaN as well as zero and negative speeds.
    if (!(settings.spinSpeed > 0.0f) || !(settings.minSpinSpeed > 0.0f)) {
        return SpinRefusal::kBadSpeed;
    }
    return SpinRefusal::kNone;
}

const char* RefusalMessage(SpinRefusal refusal) {
    switch (refusal) {
        case SpinRefusal::kTooFewSlices:
            return "Minimum Items Count Is 3.";
        case SpinRefusal::kTooFewRounds:
            return "Minimum Spin Count Is 3.";
        case SpinRefusal::kBadSpeed:
            return "Negative speed or 0 value will not work.";
        case SpinRefusal::kNone:
            break;
    }
    return "";
}

void SpinMotion::Start(float stopAngle) {
    mSpinCount = 0;
    rotationSpin = 0.0f;
    finalRotation = stopAngle;
    isSpinning = true;
    isSpinningFianl = false;
}

void SpinMotion::Stop() {
    isSpinning = false;
    isSpinningFianl = false;
}

bool SpinMotion::Step(const SpinSettings& settings, double seconds) {
    const float dt = static_cast<float>(seconds);
    if (isSpinning) {
        rotationSpin -= settings.spinSpeed * dt;
        if (rotationSpin <= -360.0f) {
            rotationSpin += 360.0f;
            ++mSpinCount;
            if (mSpinCount >= settings.spinRounds - 2) {
                // The overshoot past the full turn is dropped, so the slow phase measures its
                // travel from exactly 0.
                rotationSpin = 0.0f;
                isSpinning = false;
                isSpinningFianl = true;
                mFinalSpinSpeed = settings.spinSpeed;
            }
        }
        return false;
    }
    if (!isSpinningFianl) {
        return false;
    }
    // Degrees turned since the slow phase began. With 7 rounds the count enters at 5, giving 0; at
    // the stop it is 7, giving 720 - finalRotation, so p runs from 0 to 1. Halfway, speeds of 400
    // and 40 give 220.
    const float travelled =
        static_cast<float>(mSpinCount - settings.spinRounds) * 360.0f + 720.0f - rotationSpin;
    const float p = travelled / (720.0f - finalRotation);
    mFinalSpinSpeed =
        settings.minSpinSpeed + (settings.spinSpeed - settings.minSpinSpeed) * (1.0f - p);
    // Past the stop within one frame the formula would ask for less than the slowest speed.
    if (mFinalSpinSpeed < settings.minSpinSpeed) {
        mFinalSpinSpeed = settings.minSpinSpeed;
    }
    rotationSpin -= mFinalSpinSpeed * dt;
    // The stop angle is tested only once the last full turn is counted; otherwise the wheel would
    // stop on its first pass over it.
    if (mSpinCount < settings.spinRounds) {
        if (rotationSpin <= -360.0f) {
            rotationSpin += 360.0f;
            ++mSpinCount;
        }
        return false;
    }
    if (rotationSpin <= finalRotation) {
        // At rest in the middle of the winning slice, not a frame's travel beyond it.
        rotationSpin = finalRotation;
        isSpinningFianl = false;
        return true;
    }
    return false;
}

}  // namespace korvallo::spin
