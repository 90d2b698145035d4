/*
 * Turns a tween's progress into an eased value. Evaluate is the way in: it answers for 0 and
 * below, 1 and above and NaN itself, and hands the rest to Curve, which picks one closed form for
 * each Ease. The bounce cases share OutBounce and get their other shapes by mirroring or halving
 * its input. Nothing is kept between calls.
 */
#include "platform/motion/ease.h"

#include <algorithm>
#include <cmath>

namespace korvallo {

namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of the back curves (about 10 %).
constexpr float kBackOvershoot = 1.70158f;

// Four arcs of one parabola, each shifted so that it meets its neighbour at 1: at t = 1/d the
// first gives 7.5625 / (2.75 * 2.75) = 1 and the second 0.25 + 0.75 = 1. Changing one constant
// alone puts a jump into the curve.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Does no clamping, so `t` must already lie between 0 and 1.
float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::kLinear:
            return t;
        case Ease::kInQuad:
            return t * t;
        case Ease::kOutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::kInOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Ease::kInCubic:
            return t * t * t;
        case Ease::kOutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::kInOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::kInBack: {
            constexpr float c3 = kBackOvershoot + 1.0f;
            return c3 * t * t * t - kBackOvershoot * t * t;
        }
        case Ease::kOutBack: {
            constexpr float c3 = kBackOvershoot + 1.0f;
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::kInOutBack: {
            // The halves meet at 0.5 whatever c2 is, since it cancels out at u = 1.
            constexpr float c2 = kBackOvershoot * 1.525f;
            const float u = 2.0f * t;
            return t < 0.5f
                       ? (u * u * ((c2 + 1.0f) * u - c2)) * 0.5f
                       : ((u - 2.0f) * (u - 2.0f) * ((c2 + 1.0f) * (u - 2.0f) + c2) + 2.0f) * 0.5f;
        }
        case Ease::kInElastic: {
            constexpr float c4 = 2.0f * kPi / 3.0f;
            // At t = 0 this would give about -0.0005, which Evaluate's pinned ends keep from
            // callers.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
        }
        case Ease::kOutElastic: {
            constexpr float c4 = 2.0f * kPi / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
        }
        case Ease::kInOutElastic: {
            constexpr float c5 = 2.0f * kPi / 4.5f;
            const float s = std::sin((20.0f * t - 11.125f) * c5);
            // At t = 0.5 the sine is -1, so both branches give 0.5 there.
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) * 0.5f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * s) * 0.5f + 1.0f;
        }
        case Ease::kInBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::kOutBounce:
            return OutBounce(t);
        case Ease::kInOutBounce:
            // The first half is the mirrored bounce at half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) * 0.5, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        case Ease::kInSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::kOutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::kInOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    }
    // Reached only by a number cast to Ease that names no curve; it then moves linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The closed forms leave rounding residue at the ends (the elastic ones by design
    // never quite reach 0); pinning the ends makes a finished tween land exactly.
    if (!(t > 0.0f)) {
        return 0.0f;  // NaN included
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Curve(ease, std::min(t, 1.0f));
}

}  // namespace korvallo
