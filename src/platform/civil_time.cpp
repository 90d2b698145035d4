/*
 * Converts between day counts, clock readings and ISO text with integer arithmetic alone,
 * consulting no time zone data. Text goes in through ParseIsoUtc, which reads fields left to right
 * with a shared position, checks their ranges, and turns them into seconds by way of
 * SecondsAsIfUtc and DaysFromCivil. The way out runs backwards: FormatIsoUtc calls BreakDown,
 * which floors to whole seconds and lets ReadingFromSecondsAsIfUtc split them into a date and a
 * time of day. Divisions that may meet negative numbers round down, so instants before 1970 work
 * like later ones.
 */
#include "platform/civil_time.h"

#include <cstdio>

namespace korvallo {

namespace {

// Howard Hinnant's proleptic-Gregorian day counting: exact for every year an int holds.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, 29 February gives (153 * 11 + 2) / 5 + 28 =
    // 365.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so the
    // epoch comes out as 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460 is the leap day closing
    // year 3: (1460 - 1) / 365 gives 3, where a plain division would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates towards zero, so a negative inexact quotient is lowered by one: -1 /
    // 86400 becomes -1, not 0.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `width` decimal digits.
bool Digits(std::string_view text, size_t& pos, size_t width, int& out) {
    // A failed read leaves both pos and out as they were.
    if (pos + width > text.size()) {
        return false;
    }
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += width;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::int64_t SecondsAsIfUtc(const LocalTime& r) {
    return DaysFromCivil(r.year, r.month, r.day) * 86400 + r.hour * 3600 + r.minute * 60 + r.second;
}

LocalTime BreakDown(UtcTime utc, int offsetSeconds) {
    return ReadingFromSecondsAsIfUtc(
        std::chrono::floor<std::chrono::seconds>(utc.time_since_epoch()).count() + offsetSeconds);
}

LocalTime ReadingFromSecondsAsIfUtc(std::int64_t seconds) {
    // Rounding down keeps inDay within 0 to 86399: second -1 is day -1 with 86399 left, which
    // reads 1969-12-31 23:59:59.
    const std::int64_t days = FloorDiv(seconds, 86400);
    const std::int64_t inDay = seconds - days * 86400;
    LocalTime r;
    CivilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(inDay / 3600);
    r.minute = static_cast<int>(inDay / 60 % 60);
    r.second = static_cast<int>(inDay % 60);
    // 1970-01-01 was a Thursday.
    r.weekday = static_cast<int>(((days % 7) + 11) % 7);
    return r;
}

std::optional<UtcTime> ParseIsoUtc(std::string_view text) {
    size_t pos = 0;
    LocalTime r;
    if (!Digits(text, pos, 4, r.year) || !Expect(text, pos, '-') ||
        !Digits(text, pos, 2, r.month) || !Expect(text, pos, '-') || !Digits(text, pos, 2, r.day)) {
        return std::nullopt;
    }
    if (!Expect(text, pos, 'T') && !Expect(text, pos, 't') && !Expect(text, pos, ' ')) {
        return std::nullopt;
    }
    if (!Digits(text, pos, 2, r.hour) || !Expect(text, pos, ':') ||
        !Digits(text, pos, 2, r.minute) || !Expect(text, pos, ':') ||
        !Digits(text, pos, 2, r.second)) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an array index, so this order matters. A
    // leap second written as 60 is refused.
    if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > DaysInMonth(r.year, r.month) ||
        r.hour > 23 || r.minute > 59 || r.second > 59) {
        return std::nullopt;
    }
    std::chrono::nanoseconds fraction{0};
    if (Expect(text, pos, '.')) {
        // The first digit is worth 100,000,000 ns, so ".5" adds half a second. After nine digits
        // the scale reaches 0, and further digits are consumed without effect.
        std::int64_t scale = 100000000;
        const size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            fraction += std::chrono::nanoseconds((text[pos] - '0') * scale);
            scale /= 10;
            ++pos;
        }
        if (pos == start) {
            return std::nullopt;
        }
    }
    int offset = 0;
    if (Expect(text, pos, 'Z') || Expect(text, pos, 'z')) {
        offset = 0;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int hours = 0;
        int minutes = 0;
        if (!Digits(text, pos, 2, hours)) {
            return std::nullopt;
        }
        // The colon is optional, so the result is ignored on purpose.
        Expect(text, pos, ':');
        if (!Digits(text, pos, 2, minutes) || hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        offset = sign * (hours * 3600 + minutes * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    // The offset is local minus UTC, hence subtracted: 09:00+02:00 is 07:00Z.
    const std::int64_t seconds = SecondsAsIfUtc(r) - offset;
    // The clock's own tick count bounds the years it can hold (about 1678 to 2262).
    constexpr std::int64_t kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(UtcTime::duration::max()).count() - 1;
    // The limit stops a second short of the clock's maximum, leaving room for the fraction added
    // below.
    if (seconds > kLimit || seconds < -kLimit) {
        return std::nullopt;
    }
    const std::chrono::seconds sinceEpoch(seconds);
    return UtcTime(std::chrono::duration_cast<UtcTime::duration>(sinceEpoch + fraction));
}

std::string FormatIsoUtc(UtcTime utc) {
    const LocalTime r = BreakDown(utc, 0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", r.year, r.month, r.day,
                  r.hour, r.minute, r.second);
    return buffer;
}

}  // namespace korvallo
