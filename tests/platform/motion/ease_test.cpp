/*
 * Checks Evaluate for the easing curves in two ways: each curve in kAllEases is tested at, beyond
 * and right next to its ends, and a table of known values pins down the shape in between. Both
 * suites are parameterized, and EaseName supplies the readable part of the test names.
 */
#include "platform/motion/ease.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include "platform/motion/ease_names.h"

#include <cmath>

namespace korvallo {
namespace {

// A curve missing from this list gets no end checks, so a new one has to be added here as well as
// to the name table.
constexpr Ease kAllEases[] = {
    Ease::kLinear,      Ease::kInQuad,     Ease::kOutQuad,      Ease::kInOutQuad, Ease::kInCubic,
    Ease::kOutCubic,    Ease::kInOutCubic, Ease::kInBack,       Ease::kOutBack,   Ease::kInOutBack,
    Ease::kInElastic,   Ease::kOutElastic, Ease::kInOutElastic, Ease::kInBounce,  Ease::kOutBounce,
    Ease::kInOutBounce, Ease::kInSine,     Ease::kOutSine,      Ease::kInOutSine,
};

class EaseEnds : public ::testing::TestWithParam<Ease> {};

// The comparisons are exact, because a tween that ends at almost 1 would leave its target slightly
// off. Progress outside 0 to 1 is clamped, and NaN counts as 0.
TEST_P(EaseEnds, StartsAtZeroEndsAtOneAndClampsOutside) {
    const Ease ease = GetParam();
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f);
}

TEST_P(EaseEnds, HasNoJumpNextToThePinnedEnds) {
    // Pinning the ends must only remove rounding residue, never hide a wrong formula.
    const Ease ease = GetParam();
    EXPECT_NEAR(Evaluate(ease, 0.001f), 0.0f, 0.02f);
    EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseEnds, ::testing::ValuesIn(kAllEases),
                         [](const auto& info) { return testing_names::EaseName(info.param); });

// One point on a curve: progress t and the value expected there.
struct MidpointCase {
    Ease ease;
    float t;
    float expected;
};

class EaseMidpoints : public ::testing::TestWithParam<MidpointCase> {};

TEST_P(EaseMidpoints, MatchesTheCurve) {
    const auto [ease, t, expected] = GetParam();
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4f);
}

// The values follow from the usual formulas. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. InBounce
// mirrors OutBounce, so at 0.5 it is 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of
// that, 0.1171875.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseMidpoints,
    ::testing::Values(
        MidpointCase{Ease::kLinear, 0.5f, 0.5f}, MidpointCase{Ease::kLinear, 0.2f, 0.2f},
        MidpointCase{Ease::kInQuad, 0.5f, 0.25f}, MidpointCase{Ease::kOutQuad, 0.5f, 0.75f},
        MidpointCase{Ease::kInOutQuad, 0.25f, 0.125f},
        MidpointCase{Ease::kInOutQuad, 0.75f, 0.875f}, MidpointCase{Ease::kInCubic, 0.5f, 0.125f},
        MidpointCase{Ease::kOutCubic, 0.5f, 0.875f}, MidpointCase{Ease::kInOutCubic, 0.5f, 0.5f},
        MidpointCase{Ease::kInOutCubic, 0.25f, 0.0625f},
        // Back curves dip below 0 / rise above 1 by about 9 % mid-way.
        MidpointCase{Ease::kInBack, 0.5f, -0.0876975f},
        MidpointCase{Ease::kOutBack, 0.5f, 1.0876975f}, MidpointCase{Ease::kInOutBack, 0.5f, 0.5f},
        MidpointCase{Ease::kInElastic, 0.5f, -0.015625f},
        MidpointCase{Ease::kOutElastic, 0.5f, 1.015625f},
        MidpointCase{Ease::kInOutElastic, 0.5f, 0.5f},
        MidpointCase{Ease::kOutBounce, 0.5f, 0.765625f},
        MidpointCase{Ease::kInBounce, 0.5f, 0.234375f},
        MidpointCase{Ease::kInOutBounce, 0.25f, 0.1171875f},
        MidpointCase{Ease::kInSine, 0.5f, 0.2928932f},
        MidpointCase{Ease::kOutSine, 0.5f, 0.7071068f}, MidpointCase{Ease::kInOutSine, 0.5f, 0.5f}),
    [](const auto& info) {
        // Some curves appear at two points, such as Linear at 0.5 and 0.2, so t joins the name to
        // keep it unique.
        return testing_names::EaseName(info.param.ease) + "At" +
               testing_names::Number(info.param.t);
    });

}  // namespace
}  // namespace korvallo
