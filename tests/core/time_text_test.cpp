/*
 * Checks the text form of stored times in both directions: a LocalTime written as month/day/year
 * with a 24-hour clock, and such text parsed back. Parsing also takes looser forms, such as single
 * digits, extra spaces and an AM or PM mark, and returns nullopt for text that gives no real date
 * and time. One table lists accepted forms and one refused forms, both run through the same test
 * body. A last test damages good text at random.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace korvallo {
namespace {

// The weekday keeps its default, so tests that compare a parsed time with one of these must first
// copy the weekday over.
LocalTime Reading(int year, int month, int day, int hour, int minute, int second) {
    LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

TEST(StoredTime, FormatsMonthFirstWith24HourClock) {
    EXPECT_EQ(FormatStoredTime(Reading(2026, 12, 24, 9, 0, 0)), "12/24/2026 09:00:00");
    EXPECT_EQ(FormatStoredTime(Reading(2027, 1, 2, 23, 5, 7)), "01/02/2027 23:05:07");
}

// The years 1900 and 2200 are the outer ends that still parse; 1899 and 2201 are in the refused
// table. The two leap days show that 2000 and 2028 both have a 29 February.
TEST(StoredTime, RoundTripsAndFillsTheWeekday) {
    for (const LocalTime& t : {Reading(2026, 12, 24, 9, 0, 0), Reading(2028, 2, 29, 0, 0, 0),
                               Reading(2026, 1, 1, 23, 59, 59), Reading(1900, 1, 1, 0, 0, 0),
                               Reading(2200, 12, 31, 12, 30, 15), Reading(2000, 2, 29, 12, 0, 0)}) {
        const std::optional<LocalTime> back = ParseStoredTime(FormatStoredTime(t));
        ASSERT_TRUE(back.has_value()) << FormatStoredTime(t);
        LocalTime expected = t;
        // The parser fills in the weekday and Reading does not. Copying it lets the whole struct
        // be compared; the weekday itself is checked after the loop.
        expected.weekday = back->weekday;
        EXPECT_EQ(*back, expected) << FormatStoredTime(t);
    }
    EXPECT_EQ(ParseStoredTime("12/24/2026 09:00:00")->weekday, 4);  // a Thursday
    // A Tuesday, in step with 4 for Thursday.
    EXPECT_EQ(ParseStoredTime("02/29/2000 00:00:00")->weekday, 2);
}

struct ParseCase {
    const char* text;
    // No value means that the text must be refused.
    std::optional<LocalTime> reading;
};

// GoogleTest finds this overload by the argument's type and prints the text in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseStored : public ::testing::TestWithParam<ParseCase> {};

// Serves both tables: a case without a reading needs only the refusal and returns early, as there
// is nothing to compare.
TEST_P(ParseStored, ReadsTolerantFormsAndReportsGarbage) {
    const ParseCase& c = GetParam();
    const std::optional<LocalTime> parsed = ParseStoredTime(c.text);
    if (!c.reading) {
        EXPECT_FALSE(parsed.has_value()) << '"' << c.text << '"';
        return;
    }
    ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
    LocalTime expected = *c.reading;
    expected.weekday = parsed->weekday;
    EXPECT_EQ(*parsed, expected) << '"' << c.text << '"';
}

// With a mark the hour is on the 12-hour clock: 9 PM becomes 21, 12 AM becomes 0 and 12:30 PM
// stays 12:30. The mark may be lower case and may touch the seconds, as in 11:59:59PM.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseStored,
    ::testing::Values(ParseCase{"1/2/2026 9:05:07", Reading(2026, 1, 2, 9, 5, 7)},
                      ParseCase{"  12/24/2026   09:00:00 ", Reading(2026, 12, 24, 9, 0, 0)},
                      ParseCase{"12/24/2026 9:00:00 PM", Reading(2026, 12, 24, 21, 0, 0)},
                      ParseCase{"12/24/2026 9:00:00 am", Reading(2026, 12, 24, 9, 0, 0)},
                      ParseCase{"12/24/2026 12:00:00 AM", Reading(2026, 12, 24, 0, 0, 0)},
                      ParseCase{"12/24/2026 12:30:00 PM", Reading(2026, 12, 24, 12, 30, 0)},
                      ParseCase{"12/24/2026 11:59:59PM", Reading(2026, 12, 24, 23, 59, 59)}),
    testing_names::ByText<&ParseCase::text>{});

// Many rows lie just past a limit: 2027 has no 29 February, April has no 31st, and hour 24, minute
// 60 and second 60 are out of range. With a mark, hours 13 and 0 are refused too. Seconds, a
// four-digit year and the space between date and time are required.
INSTANTIATE_TEST_SUITE_P(Refused, ParseStored,
                         ::testing::Values(ParseCase{"", std::nullopt},
                                           ParseCase{"   ", std::nullopt},
                                           ParseCase{"garbage", std::nullopt},
                                           ParseCase{"12/24/2026", std::nullopt},
                                           ParseCase{"12/24/2026 09:00", std::nullopt},
                                           ParseCase{"12/24/202609:00:00", std::nullopt},
                                           ParseCase{"12/24/26 09:00:00", std::nullopt},
                                           ParseCase{"2026-12-24T09:00:00Z", std::nullopt},
                                           ParseCase{"12/24/2026 09:00:00Z", std::nullopt},
                                           ParseCase{"12/24/2026 09:00:00 XM", std::nullopt},
                                           ParseCase{"13/01/2026 00:00:00", std::nullopt},
                                           ParseCase{"00/01/2026 00:00:00", std::nullopt},
                                           ParseCase{"02/29/2027 00:00:00", std::nullopt},
                                           ParseCase{"02/30/2028 00:00:00", std::nullopt},
                                           ParseCase{"04/31/2026 00:00:00", std::nullopt},
                                           ParseCase{"12/24/2026 24:00:00", std::nullopt},
                                           ParseCase{"12/24/2026 09:60:00", std::nullopt},
                                           ParseCase{"12/24/2026 09:00:60", std::nullopt},
                                           ParseCase{"12/24/2026 13:00:00 PM", std::nullopt},
                                           ParseCase{"12/24/2026 0:00:00 AM", std::nullopt},
                                           ParseCase{"12/24/1899 23:59:59", std::nullopt},
                                           ParseCase{"01/01/2201 00:00:00", std::nullopt},
                                           ParseCase{"123/24/2026 09:00:00", std::nullopt},
                                           ParseCase{"-1/24/2026 09:00:00", std::nullopt}),
                         testing_names::ByText<&ParseCase::text>{});

TEST(StoredTime, DamagedTextNeverCrashesAndNeverYieldsAnImpossibleReading) {
    // Flip, drop and insert characters of a good text; whatever still parses must be a real
    // calendar reading that formats and parses back to itself.
    const std::string good = "12/24/2026 09:00:00 PM";
    // The fixed seed gives the same edits on each run, so a failure can be repeated.
    std::mt19937 rng(1234);
    for (int round = 0; round < 5000; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // The check for empty text keeps the remainder by text.size() from dividing by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    text[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                default:
                    text.insert(at, 1, static_cast<char>('0' + rng() % 10));
            }
        }
        // A refusal is a fine result here. Weekdays take part in this comparison without copying,
        // because both readings come from the parser.
        if (const auto parsed = ParseStoredTime(text)) {
            const auto again = ParseStoredTime(FormatStoredTime(*parsed));
            ASSERT_TRUE(again.has_value()) << text;
            EXPECT_EQ(*again, *parsed) << text;
        }
    }
}

}  // namespace
}  // namespace korvallo
