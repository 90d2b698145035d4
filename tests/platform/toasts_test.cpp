/*
 * Checks how toasts queue, replace one another, fade and expire, with time moved by hand so that
 * no test waits on a real clock. Each test gets its own log and toast list from the fixture, shows
 * some toasts, steps time with Advance and reads back what is visible. Platform toasts take turns,
 * while in-app toasts run beside them, one per position. A second record, taken with TakeShown,
 * lists what was asked for whether or not it ever became visible.
 */
#include "platform/toasts.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"

namespace korvallo {
namespace {

using Texts = std::vector<std::string>;

class ToastsTest : public ::testing::Test {
  protected:
    void SetUp() override { log_.SetEcho(false); }

    // Keeps the order Visible gives, so comparing against a list checks the order as well as the
    // texts.
    Texts VisibleTexts() const {
        Texts out;
        for (const auto& toast : toasts_.Visible()) {
            out.push_back(toast.text);
        }
        return out;
    }

    Log log_;
    Toasts toasts_{&log_};
};

TEST_F(ToastsTest, PlatformToastsShowOneAtATimeInTurn) {
    toasts_.ShowPlatform("first", false);
    toasts_.ShowPlatform("second", true);
    toasts_.ShowPlatform("third", false);
    EXPECT_EQ(VisibleTexts(), Texts{"first"});

    toasts_.Advance(1.9);
    EXPECT_EQ(VisibleTexts(), Texts{"first"});
    toasts_.Advance(0.1);  // short: 2 s
    EXPECT_EQ(VisibleTexts(), Texts{"second"});
    toasts_.Advance(3.4);
    EXPECT_EQ(VisibleTexts(), Texts{"second"});
    toasts_.Advance(0.1);  // long: 3.5 s
    EXPECT_EQ(VisibleTexts(), Texts{"third"});
    // The last toast is a short one with nothing behind it, so both the visible list and the queue
    // end up empty.
    toasts_.Advance(2.0);
    EXPECT_TRUE(toasts_.Visible().empty());
    EXPECT_TRUE(toasts_.Empty());
}

TEST_F(ToastsTest, EndsOnTheFrameThatReachesItsDuration) {
    toasts_.ShowPlatform("short", false);
    toasts_.ShowInApp("one second", 1.0, ToastPosition::kMiddleCenter);
    for (int frame = 1; frame <= 120; ++frame) {
        // Sixty steps of 1/60 need not add up to exactly 1.0 in floating point; a toast must not
        // stay a frame longer because of that. Both show through frame 59, one from 60 to 119,
        // none at 120.
        toasts_.Advance(1.0 / 60.0);
        const size_t expected = frame < 60 ? 2 : frame < 120 ? 1 : 0;
        ASSERT_EQ(toasts_.Visible().size(), expected) << "frame " << frame;
    }
}

TEST_F(ToastsTest, TimeLeftOverRunsIntoTheNextPlatformToast) {
    toasts_.ShowPlatform("a", false);
    toasts_.ShowPlatform("b", false);
    toasts_.ShowPlatform("c", true);
    toasts_.Advance(5.0);  // a ends at 2, b at 4, c has run 1 s of 3.5
    const auto visible = toasts_.Visible();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].text, "c");
    EXPECT_DOUBLE_EQ(visible[0].elapsed, 1.0);
    EXPECT_DOUBLE_EQ(visible[0].duration, Toasts::kLongSeconds);
}

TEST_F(ToastsTest, InAppToastReplacesTheOneAtItsPositionOnly) {
    toasts_.ShowPlatform("system", true);
    toasts_.ShowInApp("Coming Soon", 2.0, ToastPosition::kMiddleCenter);
    toasts_.ShowInApp("Dice Applied !!!", 1.0, ToastPosition::kBottomCenter);
    toasts_.ShowInApp("Coming Soon!!!", 2.0, ToastPosition::kMiddleCenter);
    // The replacement counts as the newest toast, so it comes after the bottom one although its
    // position was taken first.
    EXPECT_EQ(VisibleTexts(), (Texts{"system", "Dice Applied !!!", "Coming Soon!!!"}));

    const auto visible = toasts_.Visible();
    EXPECT_EQ(visible[0].kind, ToastKind::kPlatform);
    EXPECT_EQ(visible[1].kind, ToastKind::kInApp);
    EXPECT_EQ(visible[1].position, ToastPosition::kBottomCenter);
    EXPECT_EQ(visible[2].position, ToastPosition::kMiddleCenter);

    toasts_.Advance(1.0);
    EXPECT_EQ(VisibleTexts(), (Texts{"system", "Coming Soon!!!"}));
    // Two seconds have now passed: the middle toast is over, while the long platform toast still
    // has 1.5 of its 3.5 seconds left.
    toasts_.Advance(1.0);
    EXPECT_EQ(VisibleTexts(), Texts{"system"});
}

struct DurationCase {
    double asked;
    double shownFor;  // 0: never visible
};

class InAppDuration : public ToastsTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(InAppDuration, IsKeptFiniteAndNonNegative) {
    const DurationCase c = GetParam();
    toasts_.ShowInApp("x", c.asked, ToastPosition::kBottomCenter);
    const auto visible = toasts_.Visible();
    if (c.shownFor == 0.0) {
        // A duration of zero means the toast is not visible even before the first Advance.
        EXPECT_TRUE(visible.empty());
    } else {
        ASSERT_EQ(visible.size(), 1u);
        EXPECT_DOUBLE_EQ(visible[0].duration, c.shownFor);
    }
    EXPECT_EQ(toasts_.TakeShown(), Texts{"x"}) << "still listed for automation";
}

// Negative and NaN requests end up as zero, and both the huge and the infinite one are held to the
// same maximum.
INSTANTIATE_TEST_SUITE_P(Durations, InAppDuration,
                         ::testing::Values(DurationCase{1.0, 1.0}, DurationCase{0.0, 0.0},
                                           DurationCase{-3.0, 0.0}, DurationCase{std::nan(""), 0.0},
                                           DurationCase{1e9, Toasts::kMaxInAppSeconds},
                                           DurationCase{INFINITY, Toasts::kMaxInAppSeconds}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs each to be unique, so the number is turned into
                             // text by a helper.
                             return "Asked" + testing_names::Number(info.param.asked);
                         });

TEST_F(ToastsTest, FadesInAndOutAtTheEnds) {
    toasts_.ShowPlatform("fade", false);
    EXPECT_FLOAT_EQ(toasts_.Visible()[0].alpha, 0.0f);
    toasts_.Advance(Toasts::kFadeSeconds / 2);
    EXPECT_FLOAT_EQ(toasts_.Visible()[0].alpha, 0.5f);
    toasts_.Advance(1.0);
    EXPECT_FLOAT_EQ(toasts_.Visible()[0].alpha, 1.0f);
    // The steps add up to the short duration less half a fade, so the toast is halfway through
    // fading out and alpha is 0.5 again. The sum is rounded along the way, hence the tolerance.
    toasts_.Advance(Toasts::kShortSeconds - 1.0 - Toasts::kFadeSeconds);
    EXPECT_NEAR(toasts_.Visible()[0].alpha, 0.5f, 1e-4);
}

TEST_F(ToastsTest, BadFrameTimesDoNotMoveToasts) {
    toasts_.ShowPlatform("stay", false);
    toasts_.Advance(-5.0);
    // NaN makes every ordered comparison false, so it can slip past a check that stops negative
    // times and is tried separately.
    toasts_.Advance(std::nan(""));
    ASSERT_EQ(toasts_.Visible().size(), 1u);
    EXPECT_DOUBLE_EQ(toasts_.Visible()[0].elapsed, 0.0);
}

TEST_F(ToastsTest, EveryToastIsLoggedAndListedOnceInOrder) {
    toasts_.ShowPlatform("Not Enough Gems", false);
    toasts_.ShowPlatform("Win a Game to Get Spin", true);  // still waiting its turn
    toasts_.ShowInApp("Batter Luck next Time ", 1.0, ToastPosition::kMiddleCenter);
    EXPECT_EQ(toasts_.TakeShown(),
              (Texts{"Not Enough Gems", "Win a Game to Get Spin", "Batter Luck next Time "}));
    // Taking the list empties it, so a toast is reported once even while it is still on screen or
    // waiting.
    EXPECT_TRUE(toasts_.TakeShown().empty());
    EXPECT_EQ(log_.TakeNew(), (Texts{"Toast: Not Enough Gems", "Toast: Win a Game to Get Spin",
                                     "Toast: Batter Luck next Time "}));
}

TEST_F(ToastsTest, WaitingPlatformToastsAreCapped) {
    for (size_t i = 0; i < Toasts::kMaxWaitingPlatform + 10; ++i) {
        toasts_.ShowPlatform(std::to_string(i), false);
    }
    int shown = 0;
    while (!toasts_.Empty()) {
        // Each step lasts exactly one short toast, so the number of steps equals the number of
        // toasts kept. One is on screen and the maximum number wait behind it, so of the maximum
        // plus ten asked for, nine are dropped.
        toasts_.Advance(Toasts::kShortSeconds);
        ++shown;
    }
    EXPECT_EQ(shown, static_cast<int>(Toasts::kMaxWaitingPlatform) + 1);
}

}  // namespace
}  // namespace korvallo
