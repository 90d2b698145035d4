/*
 * Checks how waiting times are shown as text and how stored times are written and read back. Spans
 * become hours, minutes and seconds, and unreadable stored text becomes the earliest time, so a
 * wait measured from it is long over.
 */
#include "rewards/reward_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvallo {
namespace {

// Fractions are cut off, so 59.9 shows 59 seconds. Hours run past 99 without wrapping into days,
// and negative or NaN input shows zero.
TEST(RewardTime, ConvertSecondsToTimeShowsWholeHoursMinutesAndSeconds) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {
        {82'740.0, "22:59:00"},
        {5'400.0, "01:30:00"},
        {59.0, "00:00:59"},
        {59.9, "00:00:59"},
        {0.0, "00:00:00"},
        {-1.0, "00:00:00"},
        {-90'000.0, "00:00:00"},
        {360'000.0, "100:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertSecondsToTime(c.seconds), c.shown) << c.seconds;
    }
}

TEST(RewardTime, StoredTextRoundTripsAndDamageReadsAsTheEarliestTime) {
    const LocalTime reading{2026, 12, 24, 9, 5, 7, 4};
    const WallSeconds seconds = ToWallSeconds(reading);
    EXPECT_EQ(FormatWallSeconds(seconds), "12/24/2026 09:05:07");
    EXPECT_EQ(ParseStoredOrEarliest("12/24/2026 09:05:07"), seconds);
    // Covers text of the wrong form, an impossible date and a date without a time.
    for (const char* damaged : {"", "yesterday", "13/40/2026 09:00:00", "12/24/2026", "99999"}) {
        EXPECT_EQ(ParseStoredOrEarliest(damaged), kEarliestWallSeconds) << damaged;
    }
    // The earliest time is a real calendar date, and a span from it cannot overflow.
    const LocalTime first = FromWallSeconds(kEarliestWallSeconds);
    EXPECT_EQ(first.year, 1);
    EXPECT_EQ(first.month, 1);
    EXPECT_EQ(first.day, 1);
    EXPECT_GT(seconds - kEarliestWallSeconds, 0);
}

}  // namespace
}  // namespace korvallo
