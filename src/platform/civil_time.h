#pragma once
// Calendar arithmetic and the ISO-8601 text form of UTC instants, independent of any time zone.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvallo {

using UtcTime = std::chrono::system_clock::time_point;

// A wall-clock reading. month 1-12, day 1-31, weekday 0 = Sunday ... 6 = Saturday.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The wall-clock reading of `utc` at a fixed offset (local minus UTC) in seconds.
LocalTime BreakDown(UtcTime utc, int offsetSeconds);
// Seconds since the Unix epoch of a reading taken as UTC; weekday is ignored.
std::int64_t SecondsAsIfUtc(const LocalTime& reading);
// The reverse of SecondsAsIfUtc, for any count (no clock tick range involved).
LocalTime ReadingFromSecondsAsIfUtc(std::int64_t seconds);

// Accepts "2026-12-24T09:00:00Z", a space instead of T, fractional seconds and a
// "+HH:MM"/"-HHMM" offset instead of Z. Anything else, or an impossible date, is nullopt.
std::optional<UtcTime> ParseIsoUtc(std::string_view text);
// "2026-12-24T09:00:00Z" (whole seconds, truncated towards the past).
std::string FormatIsoUtc(UtcTime utc);

}  // namespace korvallo
