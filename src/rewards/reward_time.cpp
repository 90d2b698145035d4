#include "rewards/reward_time.h"

#include <cmath>
#include <cstdio>

#include "core/time_text.h"
#include "platform/clock.h"

namespace korvallo {

WallSeconds ToWallSeconds(const LocalTime& reading) {
    return SecondsAsIfUtc(reading);
}

LocalTime FromWallSeconds(WallSeconds seconds) {
    return ReadingFromSecondsAsIfUtc(seconds);
}

WallSeconds LocalNowSeconds(const DeviceClock& clock) {
    return ToWallSeconds(clock.LocalNow());
}

std::string FormatWallSeconds(WallSeconds seconds) {
    return FormatStoredTime(FromWallSeconds(seconds));
}

WallSeconds ParseStoredOrEarliest(std::string_view text) {
    const std::optional<LocalTime> reading = ParseStoredTime(text);
    return reading ? ToWallSeconds(*reading) : kEarliestWallSeconds;
}

std::string ConvertSecondsToTime(double seconds) {
    // NaN and spans already over read as nothing left.
    if (!(seconds > 0.0)) {
        return "00:00:00";
    }
    // Far beyond any real wait; keeps the conversion to an integer defined.
    const double capped = std::fmin(seconds, 1.0e12);
    const auto whole = static_cast<long long>(std::floor(capped));
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

}  // namespace korvallo
