#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace korvallo {

namespace {

UtcTime FromSeconds(std::int64_t seconds) {
    // A nonsense reading (year 90000) saturates instead of overflowing the tick count.
    constexpr std::int64_t kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(UtcTime::duration::max()).count() - 1;
    seconds = std::clamp(seconds, -kLimit, kLimit);
    return UtcTime(std::chrono::duration_cast<UtcTime::duration>(std::chrono::seconds(seconds)));
}

}  // namespace

UtcTime DeviceClock::ToUtc(const LocalTime& local) const {
    const std::int64_t asIfUtc = SecondsAsIfUtc(local);
    // Offsets a day either side bracket any daylight-saving change near the reading; each
    // gives a candidate instant, which is right when the offset holds at that instant.
    const int before = UtcOffsetSecondsAt(FromSeconds(asIfUtc - 86400));
    const int after = UtcOffsetSecondsAt(FromSeconds(asIfUtc + 86400));
    const std::int64_t byBefore = asIfUtc - before;
    const std::int64_t byAfter = asIfUtc - after;
    const bool beforeHolds = UtcOffsetSecondsAt(FromSeconds(byBefore)) == before;
    const bool afterHolds = UtcOffsetSecondsAt(FromSeconds(byAfter)) == after;
    if (beforeHolds && afterHolds) {
        return FromSeconds(std::min(byBefore, byAfter));  // a repeated hour: its first pass
    }
    if (beforeHolds || afterHolds) {
        return FromSeconds(beforeHolds ? byBefore : byAfter);
    }
    return FromSeconds(std::max(byBefore, byAfter));  // a skipped hour: read with the old offset
}

int RealClock::UtcOffsetSecondsAt(UtcTime utc) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}

ManualClock::ManualClock() : now_(FromSeconds(1767225600)) {}

bool ManualClock::SetFromIso(std::string_view text) {
    const auto parsed = ParseIsoUtc(text);
    if (!parsed) {
        return false;
    }
    now_ = *parsed;
    return true;
}

bool ManualClock::Advance(double seconds) {
    // Past a few centuries the clock's tick count would overflow; such a move is refused.
    constexpr double kMaxMoveSeconds = 4.0e9;
    if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxMoveSeconds) {
        return false;
    }
    const auto delta =
        std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(seconds));
    UtcTime::rep moved = 0;
    if (__builtin_add_overflow(now_.time_since_epoch().count(), delta.count(), &moved)) {
        return false;
    }
    now_ = UtcTime(UtcTime::duration(moved));
    return true;
}

}  // namespace korvallo
