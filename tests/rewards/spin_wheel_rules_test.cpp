/*
 * Pins down the rules of a prize wheel as plain functions and a small motion object, with no
 * screen involved. A draw is turned into a slice by weight, the slice into a prize and a stop
 * angle, and the motion then turns the wheel frame by frame until it rests on that angle. Angles
 * are in degrees and run negative as the wheel turns. The tests share no state, and random draws
 * use a fixed seed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/random.h"
#include "rewards/spin_wheel_rules.h"

namespace korvallo::spin {
namespace {

// Slices own consecutive parts of the draws 0 to 999 in proportion to weight. With 1 1 2 the total
// is 4, so slice 0 ends at 249, slice 1 at 499 and slice 2 takes the rest. Four INT_MAX weights
// need a total wider than 32 bits.
TEST(SpinWheelDraw, EachSliceOwnsItsShareOfTheThousandDraws) {
    const struct {
        const char* name;
        std::vector<int> weights;
        std::vector<std::pair<int, int>> drawToSlice;
    } cases[] = {
        {"1 1 2", {1, 1, 2}, {{0, 0}, {249, 0}, {250, 1}, {499, 1}, {500, 2}, {999, 2}}},
        {"even four", {5, 5, 5, 5}, {{0, 0}, {250, 1}, {749, 2}, {999, 3}}},
        {"negative counts as zero", {-7, 1, 1}, {{0, 1}, {499, 1}, {500, 2}}},
        {"zero weight never wins", {0, 3, 0, 1}, {{0, 1}, {749, 1}, {750, 3}, {999, 3}}},
        {"zero total picks the last", {0, 0, 0}, {{0, 2}, {999, 2}}},
        {"all negative picks the last", {-1, -5, -2}, {{500, 2}}},
        {"sum past 32 bits", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {{0, 0}, {999, 3}}},
    };
    for (const auto& c : cases) {
        for (const auto& [draw, slice] : c.drawToSlice) {
            EXPECT_EQ(PickSlice(c.weights, draw), slice) << c.name << " draw " << draw;
        }
    }
    // With no slices there is no last one to fall back on, so the result is -1, which callers must
    // check before using it as an index.
    EXPECT_EQ(PickSlice({}, 10), -1);
}

TEST(SpinWheelDraw, ManySeededDrawsFollowTheWeights) {
    const std::vector<int> weights{1, 2, 3, 4};
    Random random(99);
    constexpr int kDraws = 100000;
    std::vector<int> wins(weights.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
        ++wins[static_cast<size_t>(PickSlice(weights, random.Range(0, kDrawRange)))];
    }
    // The weights add up to 10, hence the division. Five standard deviations leave slice 0 about
    // 0.0047 either side of 0.1.
    for (size_t i = 0; i < weights.size(); ++i) {
        const double p = weights[i] / 10.0;
        const double sigma = std::sqrt(p * (1 - p) / kDraws);
        EXPECT_NEAR(static_cast<double>(wins[i]) / kDraws, p, 5 * sigma) << "slice " << i;
    }
}

TEST(SpinWheelPrizes, TableAndNothingPastTwenty) {
    EXPECT_EQ(PrizeForSlice(0), 1000);
    EXPECT_EQ(PrizeForSlice(9), 19500);
    EXPECT_EQ(PrizeForSlice(18), 200000);
    EXPECT_EQ(PrizeForSlice(19), 100000);
    EXPECT_EQ(PrizeForSlice(20), 0);
    EXPECT_EQ(PrizeForSlice(-1), 0);
}

// The stop is minus (winner + 0.5) slice widths: 8 slices are 45 degrees wide, so winner 3 gives
// -3.5 x 45 = -157.5.
TEST(SpinWheelStop, MiddleOfTheWinningSlice) {
    const struct {
        int slices;
        int winner;
        float angle;
    } cases[] = {{8, 0, -22.5f},   {8, 3, -157.5f},   {8, 7, -337.5f},
                 {12, 9, -285.0f}, {20, 19, -351.0f}, {3, 1, -180.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(StopAngle(SliceDegree(c.slices), c.winner), c.angle)
            << c.slices << " slices, winner " << c.winner;
    }
    EXPECT_EQ(SliceDegree(0), 0.0f);
}

TEST(SpinWheelHandle, RisesFallsAndTicksOncePerSlice) {
    const float degree = 40.0f;
    bool ticked = false;
    int ticks = 0;
    float highest = 0.0f;
    // A step of 0.5 is exact in binary, so the angle does not drift. One full turn passes 360 / 40
    // = 9 slices, hence nine ticks.
    for (float r = 0.0f; r > -360.0f; r -= 0.5f) {
        const HandlePose pose = HandleFor(r, degree, false, ticked);
        ticks += pose.tick ? 1 : 0;
        highest = std::max(highest, pose.angle);
        EXPECT_GE(pose.angle, 0.0f) << r;
        EXPECT_LE(pose.angle, 45.0f) << r;
    }
    EXPECT_EQ(ticks, 9);
    EXPECT_FLOAT_EQ(highest, 45.0f);
    EXPECT_FLOAT_EQ(HandleFor(-10.0f, degree, true, ticked).angle, -45.0f);
}

// Each refusal starts from default settings or a valid slice count and spoils one value, so only
// one reason can apply.
TEST(SpinWheelRefusals, SlicesRoundsAndSpeeds) {
    SpinSettings fine;
    EXPECT_EQ(CheckSpin(fine, 3), SpinRefusal::kNone);
    EXPECT_EQ(CheckSpin(fine, 2), SpinRefusal::kTooFewSlices);
    SpinSettings rounds;
    rounds.spinRounds = 2;
    EXPECT_EQ(CheckSpin(rounds, 8), SpinRefusal::kTooFewRounds);
    SpinSettings slow;
    slow.minSpinSpeed = 0.0f;
    EXPECT_EQ(CheckSpin(slow, 8), SpinRefusal::kBadSpeed);
    EXPECT_STREQ(RefusalMessage(SpinRefusal::kBadSpeed),
                 "Negative speed or 0 value will not work.");
}

// Fast turns take (rounds - 2) x 360 / speed; speed falling linearly with the angle over the
// last L = 720 - stop degrees takes L / (fast - slow) x ln(fast / slow).
TEST(SpinWheelMotion, FastTurnsThenASlowStopExactlyAtTheWinner) {
    const SpinSettings settings;
    constexpr double kFrame = 1.0 / 60.0;
    for (int winner : {0, 7, 19}) {
        const float stop = StopAngle(SliceDegree(20), winner);
        SpinMotion motion;
        motion.Start(stop);
        double seconds = 0.0;
        double fastSeconds = 0.0;
        bool stopped = false;
        float lastSpeed = 0.0f;
        // The 60 second cap makes a wheel that never stops fail the assertion below instead of
        // hanging the run.
        while (!stopped && seconds < 60.0) {
            stopped = motion.Step(settings, kFrame);
            seconds += kFrame;
            if (motion.isSpinning) {
                fastSeconds = seconds;
            }
            if (motion.isSpinningFianl || stopped) {
                lastSpeed = motion.mFinalSpinSpeed;
            }
        }
        ASSERT_TRUE(stopped) << winner;
        // These figures rest on the default settings: 5 fast turns at 400 degrees a second take
        // 4.5 s. For winner 0 the stop is -9, so the slowdown covers 729 degrees and takes about
        // 4.66 s.
        const double fast = 5 * 360.0 / 400.0;
        const double slow = (720.0 - stop) / 360.0 * std::log(10.0);
        EXPECT_NEAR(fastSeconds, fast, 0.05) << winner;
        EXPECT_NEAR(seconds, fast + slow, 0.15) << winner;
        EXPECT_EQ(motion.mSpinCount, 7);
        EXPECT_FLOAT_EQ(motion.rotationSpin, stop);
        EXPECT_NEAR(lastSpeed, 40.0f, 1.0f) << winner;
        EXPECT_FALSE(motion.Spinning());
    }
}

}  // namespace
}  // namespace korvallo::spin
