/*
 * Writes a local time as fixed-width text and reads such text back. Parsing moves a small cursor
 * from left to right; only when the whole text is used up is a 12-hour reading converted and each
 * field checked for range. The weekday is not in the text, so it is worked out last, from a date
 * already known to exist.
 */
#include "core/time_text.h"

#include <chrono>
#include <cstdio>

namespace korvallo {

namespace {

// The month must be 1 to 12, since it indexes the table. 2000 and 2024 are leap years, 1900 is
// not.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A cursor over text it does not own. Char and Meridiem move only on a match, but Number keeps the
// digits it has consumed even when it fails, so a caller gives up rather than tries again.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Between minDigits and maxDigits decimal digits.
    bool Number(size_t minDigits, size_t maxDigits, int& out) {
        size_t count = 0;
        int value = 0;
        // Stopping at maxDigits leaves a surplus digit for the next step: in "123/" a two-digit
        // read takes 12, and the '/' expected next then meets 3 and fails.
        while (count < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' &&
               text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        out = value;
        return count >= minDigits;
    }
    bool Char(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Whether there was any.
    bool SkipSpaces() {
        const size_t start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
        return pos_ > start;
    }
    // "AM" or "PM" in any case; 0 none, 1 AM, 2 PM.
    int Meridiem() {
        if (pos_ + 2 > text_.size()) {
            return 0;
        }
        // Clearing bit 0x20 turns an ASCII small letter into its capital: 'p' (0x70) becomes 'P'
        // (0x50).
        const char first = static_cast<char>(text_[pos_] & ~0x20);
        const char second = static_cast<char>(text_[pos_ + 1] & ~0x20);
        if (second != 'M' || (first != 'A' && first != 'P')) {
            return 0;
        }
        pos_ += 2;
        return first == 'A' ? 1 : 2;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::string FormatStoredTime(const LocalTime& local) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.month, local.day,
                  local.year, local.hour, local.minute, local.second);
    return text;
}

std::optional<LocalTime> ParseStoredTime(std::string_view text) {
    Reader in(text);
    LocalTime t;
    in.SkipSpaces();
    // The || chain runs the reads in order and stops at the first failure. At least one space or
    // tab must part date and time.
    if (!in.Number(1, 2, t.month) || !in.Char('/') || !in.Number(1, 2, t.day) || !in.Char('/') ||
        !in.Number(4, 4, t.year) || !in.SkipSpaces()) {
        return std::nullopt;
    }
    if (!in.Number(1, 2, t.hour) || !in.Char(':') || !in.Number(2, 2, t.minute) || !in.Char(':') ||
        !in.Number(2, 2, t.second)) {
        return std::nullopt;
    }
    in.SkipSpaces();
    const int meridiem = in.Meridiem();
    in.SkipSpaces();
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    if (meridiem != 0) {
        if (t.hour < 1 || t.hour > 12) {
            return std::nullopt;
        }
        // 12 % 12 is 0, so 12 AM becomes 0 and 12 PM becomes 12; 3 PM becomes 15.
        t.hour = t.hour % 12 + (meridiem == 2 ? 12 : 0);
    }
    // The month is tested before DaysInMonth uses it as an index.
    if (t.year < kStoredTimeFirstYear || t.year > kStoredTimeLastYear || t.month < 1 ||
        t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    // Treating the fields as UTC with a zero offset keeps the time zone from shifting the date.
    t.weekday = BreakDown(UtcTime(std::chrono::seconds(SecondsAsIfUtc(t))), 0).weekday;
    return t;
}

}  // namespace korvallo
