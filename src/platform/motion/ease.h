#pragma once
// Easing curves: how a tween's progress maps onto its value over time.

namespace korvallo {

enum class Ease {
    kLinear,
    kInQuad,
    kOutQuad,
    kInOutQuad,
    kInCubic,
    kOutCubic,
    kInOutCubic,
    kInBack,
    kOutBack,
    kInOutBack,
    kInElastic,
    kOutElastic,
    kInOutElastic,
    kInBounce,
    kOutBounce,
    kInOutBounce,
    kInSine,
    kOutSine,
    kInOutSine,
};

// The eased value at progress `t`, which is clamped to [0, 1]. Every curve gives exactly
// 0 at 0 and exactly 1 at 1, so a finished tween lands on its target; back and elastic
// curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace korvallo
