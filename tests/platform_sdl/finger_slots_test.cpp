#include "platform/sdl/finger_slots.h"

#include <gtest/gtest.h>

namespace korvallo {
namespace {

TEST(FingerSlots, FingersGetSmallIdsThatAreReusedAfterLifting) {
    FingerSlots slots;
    EXPECT_EQ(slots.Press(9000000001), 1);
    EXPECT_EQ(slots.Press(42), 2);
    EXPECT_EQ(slots.Press(9000000001), 1);  // a repeated press keeps its id
    EXPECT_EQ(slots.Find(42), 2);
    EXPECT_EQ(slots.Release(9000000001), 1);
    EXPECT_EQ(slots.Find(9000000001), std::nullopt);
    EXPECT_EQ(slots.Press(7), 1);  // the lowest free id comes back
    EXPECT_EQ(slots.Press(8), 3);
    // A finger the device never reported down is not made up.
    EXPECT_EQ(slots.Release(12345), std::nullopt);
}

}  // namespace
}  // namespace korvallo
