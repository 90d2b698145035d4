#pragma once
// The text form of the wall-clock times kept in the store ("LastRewardTime",
// "GoldenLastRewardTime"): "12/24/2026 09:00:00", month first, 24-hour clock.

#include <optional>
#include <string>
#include <string_view>

#include "platform/civil_time.h"

namespace korvallo {

// Years the stored form accepts; outside them a reading is treated as damaged text.
inline constexpr int kStoredTimeFirstYear = 1900;
inline constexpr int kStoredTimeLastYear = 2200;

// "MM/dd/yyyy HH:mm:ss". The weekday of `local` is not written.
std::string FormatStoredTime(const LocalTime& local);

// Reads what FormatStoredTime writes, also with one-digit month, day or hour, surrounding
// spaces, and a trailing "AM"/"PM" (12-hour clock) as a phone's culture writes it. An
// impossible date or anything else yields nullopt; the weekday is filled in.
std::optional<LocalTime> ParseStoredTime(std::string_view text);

}  // namespace korvallo
