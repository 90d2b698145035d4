/*
 * Checks the clock code in three layers: reading and writing ISO texts, a manual clock moved by
 * hand, and a real clock that follows the system's time zone. Most expectations are fixed Unix
 * seconds or calendar fields, so they do not depend on when the tests run. The zone tests change
 * the TZ variable for the whole process and go through a fixture that puts it back afterwards.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace korvallo {
namespace {

using std::chrono::seconds;

UtcTime At(std::int64_t unixSeconds) {
    return UtcTime(seconds(unixSeconds));
}

// A case without seconds is a text that must be refused.
struct IsoCase {
    const char* text;
    std::optional<std::int64_t> unixSeconds;
};

class IsoParse : public ::testing::TestWithParam<IsoCase> {};

TEST_P(IsoParse, ReadsValidFormsAndRefusesGarbage) {
    const auto& c = GetParam();
    const auto parsed = ParseIsoUtc(c.text);
    if (!c.unixSeconds) {
        EXPECT_FALSE(parsed.has_value()) << c.text;
        return;
    }
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Rounding down drops the fraction, so the .999999 case still compares as 1798102800.
    EXPECT_EQ(std::chrono::floor<seconds>(parsed->time_since_epoch()).count(), *c.unixSeconds)
        << c.text;
}

// Offsets are subtracted to reach UTC: 11:30 at +02:30 and 04:00 at -0500 are both 09:00, so they
// share one expected value.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoParse,
    ::testing::Values(
        IsoCase{"2026-12-24T09:00:00Z", 1798102800}, IsoCase{"1970-01-01T00:00:00Z", 0},
        IsoCase{"2024-02-29T23:59:59Z", 1709251199}, IsoCase{"2026-12-24 09:00:00Z", 1798102800},
        IsoCase{"2026-12-24T09:00:00.999999+00:00", 1798102800},
        IsoCase{"2026-12-24T11:30:00+02:30", 1798102800},
        IsoCase{"2026-12-24T04:00:00-0500", 1798102800}, IsoCase{"1969-12-31T23:59:59Z", -1},
        // refused
        IsoCase{"", std::nullopt}, IsoCase{"garbage", std::nullopt},
        IsoCase{"2026-12-24T09:00:00", std::nullopt},  // no zone
        IsoCase{"2026-12-24T09:00Z", std::nullopt}, IsoCase{"2026-13-01T00:00:00Z", std::nullopt},
        IsoCase{"2025-02-29T00:00:00Z", std::nullopt},
        IsoCase{"2026-04-31T00:00:00Z", std::nullopt},
        IsoCase{"2026-12-24T24:00:00Z", std::nullopt},
        IsoCase{"2026-12-24T09:60:00Z", std::nullopt},
        IsoCase{"2026-12-24T09:00:00Zjunk", std::nullopt},
        IsoCase{"2026-12-24T09:00:00.Z", std::nullopt},
        IsoCase{"+026-12-24T09:00:00Z", std::nullopt},
        IsoCase{"9999-12-31T23:59:59Z", std::nullopt}),  // beyond the clock
    testing_names::ByText<&IsoCase::text>{});

TEST(CivilTimeTest, FormatRoundTripsAndBreakDownKnowsTheWeekday) {
    const UtcTime t = At(1798102800);
    EXPECT_EQ(FormatIsoUtc(t), "2026-12-24T09:00:00Z");
    EXPECT_EQ(ParseIsoUtc(FormatIsoUtc(t)), t);

    // Just before midnight UTC on a Thursday is already Friday at +03:00.
    EXPECT_EQ(BreakDown(At(1798156799), 3 * 3600), (LocalTime{2026, 12, 25, 2, 59, 59, 5}));
    // One second before the epoch must land on the previous day, which needs division that rounds
    // down for negative times. The last field is the weekday counted from Sunday as 0, so 3 is
    // Wednesday.
    EXPECT_EQ(BreakDown(At(-1), 0), (LocalTime{1969, 12, 31, 23, 59, 59, 3}));
}

TEST(ManualClockTest, SetAdvanceAndConvertWithAFixedOffset) {
    ManualClock clock(At(1798102800), 5 * 3600 + 1800);  // +05:30
    EXPECT_EQ(clock.UtcOffsetSeconds(), 19800);
    EXPECT_EQ(clock.LocalNow(), (LocalTime{2026, 12, 24, 14, 30, 0, 4}));
    EXPECT_EQ(clock.ToUtc(clock.LocalNow()), clock.UtcNow());

    // A day and a half second has an exact double value, so advancing by it and then back returns
    // to the very same instant.
    EXPECT_TRUE(clock.Advance(86400 + 0.5));
    EXPECT_EQ(clock.UtcNow(), At(1798102800 + 86400) + std::chrono::milliseconds(500));
    EXPECT_TRUE(clock.Advance(-86400.5));
    EXPECT_EQ(clock.UtcNow(), At(1798102800));
}

// Unreadable text, a step too large for the clock and NaN are each reported as false, and the time
// stays as it was.
TEST(ManualClockTest, RefusedInputLeavesTheClockAlone) {
    ManualClock clock(At(1798102800));
    EXPECT_FALSE(clock.SetFromIso("tomorrow"));
    EXPECT_FALSE(clock.Advance(1e300));
    EXPECT_FALSE(clock.Advance(std::nan("")));
    EXPECT_EQ(clock.UtcNow(), At(1798102800));

    EXPECT_TRUE(clock.SetFromIso("2027-01-01T00:00:00Z"));
    EXPECT_EQ(FormatIsoUtc(clock.UtcNow()), "2027-01-01T00:00:00Z");
}

// Runs a body with TZ set to a POSIX rule (needs no zone database) and restores it after.
class RealClockZone : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied because later setenv calls may invalidate the pointer from getenv.
        // The optional keeps an unset TZ apart from a set one, so TearDown can remove the variable
        // again.
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void UseZone(const char* rule) {
        setenv("TZ", rule, 1);
        // The C library takes up a changed TZ reliably only after tzset, so each change is
        // followed by it.
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(RealClockZone, FollowsTheSystemZoneAcrossDaylightSaving) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    // This one clock serves all three zones below, so it must follow the current zone on each call
    // and not keep the one it was built under.
    RealClock clock;
    // Dereferencing the optional is valid only because these texts parse.
    const UtcTime winter = *ParseIsoUtc("2026-01-15T12:00:00Z");
    const UtcTime summer = *ParseIsoUtc("2026-07-15T12:00:00Z");
    // In a POSIX rule a positive number lies west of Greenwich, so EST5 means UTC minus five
    // hours.
    EXPECT_EQ(clock.UtcOffsetSecondsAt(winter), -5 * 3600);
    EXPECT_EQ(clock.UtcOffsetSecondsAt(summer), -4 * 3600);
    EXPECT_EQ(clock.ToLocal(summer), (LocalTime{2026, 7, 15, 8, 0, 0, 3}));
    EXPECT_EQ(clock.ToUtc(LocalTime{2026, 7, 15, 8, 0, 0, 3}), summer);
    EXPECT_EQ(clock.ToUtc(LocalTime{2026, 1, 15, 7, 0, 0, 4}), winter);
    // 02:30 on 8 March 2026 does not exist there; it lands after the jump, not on garbage.
    EXPECT_EQ(FormatIsoUtc(clock.ToUtc(LocalTime{2026, 3, 8, 2, 30, 0, 0})),
              "2026-03-08T07:30:00Z");
    // 01:30 on 1 November happens twice; the first pass (still daylight time) is meant.
    EXPECT_EQ(FormatIsoUtc(clock.ToUtc(LocalTime{2026, 11, 1, 1, 30, 0, 0})),
              "2026-11-01T05:30:00Z");

    // East of Greenwich the same rules must hold.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 02:30 occurs twice on this night. The first pass is still at +02:00, which gives 00:30 UTC.
    EXPECT_EQ(FormatIsoUtc(clock.ToUtc(LocalTime{2026, 10, 25, 2, 30, 0, 0})),
              "2026-10-25T00:30:00Z");
    // 02:30 is skipped on this day. Read with the winter offset of +01:00 it becomes 01:30 UTC,
    // which local clocks show as 03:30.
    EXPECT_EQ(FormatIsoUtc(clock.ToUtc(LocalTime{2026, 3, 29, 2, 30, 0, 0})),
              "2026-03-29T01:30:00Z");

    UseZone("UTC0");
    EXPECT_EQ(clock.UtcOffsetSecondsAt(summer), 0);
}

TEST_F(RealClockZone, NowAgreesWithTheSystemClock) {
    UseZone("UTC0");
    RealClock clock;
    const auto before = std::chrono::system_clock::now();
    const UtcTime now = clock.UtcNow();
    // The system time is taken first, so the clock's reading may equal it but not precede it.
    EXPECT_GE(now, before);
    EXPECT_EQ(clock.UtcOffsetSeconds(), 0);
}

}  // namespace
}  // namespace korvallo
