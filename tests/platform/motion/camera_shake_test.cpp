/*
 * Shakes a node and checks that it stays within the given magnitude and comes back to where it
 * rested. The fixture places the node at kRest and adds a CameraShake fed by a seeded Random, so
 * each run is repeatable; the tests then run frames and compare positions. Beyond the plain run
 * they cover a second shake on top of the first, hiding the node, and a move made by other code.
 */
#include "platform/motion/camera_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/random.h"

namespace korvallo {
namespace {

class CameraShakeTest : public ::testing::Test {
  protected:
    CameraShakeTest() {
        app.GetLog().SetEcho(false);
        content.SetPosition(kRest);
    }

    // Neither value has an exact float form, so the tests for an exact return would catch a rest
    // position that had picked up rounding errors.
    static constexpr Vec2 kRest{123.4f, -56.7f};
    App app;
    // Must come before shake, which is built from it.
    Random random{9};
    Node& content = app.PersistentRoot().CreateChild("Content");
    CameraShake& shake = content.AddComponent<CameraShake>(random);
};

struct ShakeCase {
    const char* name;
    float seconds;
    float magnitude;
};

class ShakeRestores : public CameraShakeTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeRestores, StaysWithinItsMagnitudeAndEndsExactlyAtRest) {
    const auto [name, seconds, magnitude] = GetParam();
    shake.Shake(seconds, magnitude);
    float largest = 0.0f;
    // One frame more than the shake lasts: 0.5 s gives 30 + 1 = 31. Zero seconds still gets one
    // frame.
    const int frames = static_cast<int>(std::ceil(seconds * 60.0f)) + 1;
    for (int i = 0; i < frames; ++i) {
        app.RunFrame();
        const Vec2 d = content.Position() - kRest;
        largest = std::max({largest, std::fabs(d.x), std::fabs(d.y)});
    }
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(content.Position(), kRest);
    // A negative magnitude is bounded by its absolute value, with a little room for rounding in
    // the subtraction.
    EXPECT_LE(largest, std::fabs(magnitude) + 1e-3f);
    if (seconds > 0.1f && magnitude != 0.0f) {
        EXPECT_GT(largest, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ShakeRestores,
                         ::testing::Values(ShakeCase{"short", 0.3f, 18.0f},
                                           ShakeCase{"long", 1.1f, 40.0f},
                                           ShakeCase{"zero_seconds", 0.0f, 30.0f},
                                           ShakeCase{"negative_magnitude", 0.5f, -12.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second shake starts while the node is off its place; taking that position as the new rest
// would leave it shifted for good.
TEST_F(CameraShakeTest, ShakingAgainKeepsTheSameRestingPlace) {
    shake.Shake(0.5f, 20.0f);
    app.RunFrames(10);
    shake.Shake(0.5f, 30.0f);
    app.RunFrames(31);
    EXPECT_EQ(content.Position(), kRest);
}

// The check comes without another frame, so hiding itself must restore the position.
TEST_F(CameraShakeTest, HidingMidShakePutsTheNodeBack) {
    shake.Shake(1.0f, 25.0f);
    app.RunFrames(10);
    content.SetActive(false);
    EXPECT_EQ(content.Position(), kRest);
    EXPECT_FALSE(shake.IsShaking());
}

// A shake asked for while hidden is dropped and does not start when the node is shown again.
TEST_F(CameraShakeTest, HiddenNodeDoesNotShake) {
    content.SetActive(false);
    shake.Shake(1.0f, 25.0f);
    EXPECT_FALSE(shake.IsShaking());
    content.SetActive(true);
    app.RunFrames(10);
    EXPECT_EQ(content.Position(), kRest);
}

// The 500 units are added to a shaken position. At the end only the shake's own offset may be
// taken away, so the node rests 500 lower than before.
TEST_F(CameraShakeTest, AMoveMadeByOthersDuringTheShakeIsKept) {
    shake.Shake(0.5f, 20.0f);
    app.RunFrames(10);
    content.SetPosition(content.Position() + Vec2{0.0f, 500.0f});
    app.RunFrames(30);
    EXPECT_NEAR(content.Position().x, kRest.x, 1e-3f);
    EXPECT_NEAR(content.Position().y, kRest.y + 500.0f, 1e-3f);
}

}  // namespace
}  // namespace korvallo
