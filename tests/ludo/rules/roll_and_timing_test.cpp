/*
 * Holds reroll prices, dice skin ranges and timing values to fixed numbers. The tests share no
 * state; both ring checks use one helper that drains a full ring and counts the steps against a
 * stated constant.
 */
#include <gtest/gtest.h>

#include "ludo/rules/roll_rules.h"
#include "ludo/rules/timing_rules.h"

namespace korvallo::ludo {
namespace {

TEST(RollRulesTest, RerollPriceStaysAtTwoForThreeRerollsThenRises) {
    std::int32_t counter = kRerollCounterStart;
    std::vector<int> prices;
    for (int i = 0; i < 6; ++i) {
        prices.push_back(RerollPrice(counter++));
    }
    EXPECT_EQ(prices, (std::vector<int>{2, 2, 2, 3, 4, 5}));
    EXPECT_FALSE(CanAffordReroll(2, 0));
    EXPECT_TRUE(CanAffordReroll(3, 0));
    // At the largest counter the price stays at the maximum instead of overflowing.
    EXPECT_EQ(RerollPrice(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());
}

TEST(RollRulesTest, SkinRanges) {
    EXPECT_FALSE(IsDiceSkin(0));
    EXPECT_TRUE(IsDiceSkin(21));
    EXPECT_FALSE(IsDiceSkin(22));
    EXPECT_TRUE(IsRemoteDiceSkin(16));
    EXPECT_FALSE(IsRemoteDiceSkin(17));
}

// Rings drain in 32-bit floats, as on screen: the step on which they empty is what players see.
int StepsToEmpty(float step) {
    // Each subtraction keeps its own rounding error, so the count can differ from one divided by
    // the step. A step of zero or less would loop forever.
    float fill = 1.0f;
    int steps = 0;
    while (fill > 0.0f) {
        fill -= step;
        ++steps;
    }
    return steps;
}

TEST(TimingRulesTest, RingsEmptyOnTheStatedStep) {
    EXPECT_EQ(StepsToEmpty(kCountdownFillStep), kCountdownSteps);
    EXPECT_EQ(StepsToEmpty(kRerollFillStep), kRerollSteps);
}

TEST(TimingRulesTest, StackOffsetsAndStepSounds) {
    EXPECT_EQ(StackOffset(0), 0.0f);
    EXPECT_EQ(StackOffset(2), 12.0f);
    EXPECT_EQ(StackOffset(4), 0.0f);
    EXPECT_FLOAT_EQ(StepSoundWait(4), 0.075f);
    EXPECT_EQ(StepSoundWait(0), 0.0f);
}

}  // namespace
}  // namespace korvallo::ludo
