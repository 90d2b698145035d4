#pragma once
// The golden-dice board and the time service's reply as plain values.

#include <optional>
#include <string>
#include <string_view>

#include "platform/civil_time.h"

namespace korvallo {

inline constexpr int kGoldenSquares = 6;
inline constexpr double kGoldenRechargeSeconds = 24.0 * 3600.0;

struct GoldenPrize {
    int coins = 0;
    std::string label;  // what the win panel shows, empty for no prize
};
// The prize of a throw (1..6); a throw without one (2, 3, 4 or out of range) pays nothing.
GoldenPrize GoldenPrizeFor(int thrown);

// The "utc_datetime" of a time-service reply body: a JSON object whose member is an ISO 8601
// text with a "Z" or numeric offset and a year from 1 to 9999. Anything else is nullopt.
std::optional<UtcTime> ParseTimeServiceReply(std::string_view body);

}  // namespace korvallo
