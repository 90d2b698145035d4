#pragma once
// The wall-clock times of the login reward and the golden dice: "now" on the device's local
// clock, the stored text form, and spans between two readings, all in whole seconds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/civil_time.h"

namespace korvallo {

class DeviceClock;

// A local wall-clock reading as seconds counted as if it were UTC; differences of two
// readings are plain subtractions that cannot overflow for any year a reading can hold.
using WallSeconds = std::int64_t;

// The earliest reading (1 January of year 1): what a damaged stored time counts as, so the
// next opening treats the wait as long over and writes a sound time.
inline constexpr WallSeconds kEarliestWallSeconds = -62135596800;

WallSeconds LocalNowSeconds(const DeviceClock& clock);
WallSeconds ToWallSeconds(const LocalTime& reading);
LocalTime FromWallSeconds(WallSeconds seconds);

// The text form kept in the store ("12/24/2026 09:00:00").
std::string FormatWallSeconds(WallSeconds seconds);
// A stored text back to a reading; unparsable text is the earliest reading.
WallSeconds ParseStoredOrEarliest(std::string_view text);

// "{0:00}:{1:00}:{2:00}": whole hours, minutes of the hour and seconds of the minute. A span
// already over (negative) shows "00:00:00"; hours beyond 99 keep all their digits.
std::string ConvertSecondsToTime(double seconds);

}  // namespace korvallo
