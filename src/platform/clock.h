#pragma once
// The device's UTC and local clocks behind one interface, so tests and automation can move time.

#include <chrono>
#include <string_view>

#include "platform/civil_time.h"

namespace korvallo {

class DeviceClock {
  public:
    virtual ~DeviceClock() = default;

    virtual UtcTime UtcNow() const = 0;
    // Local minus UTC in seconds at the given instant (daylight saving makes it vary).
    virtual int UtcOffsetSecondsAt(UtcTime utc) const = 0;

    int UtcOffsetSeconds() const { return UtcOffsetSecondsAt(UtcNow()); }
    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    LocalTime ToLocal(UtcTime utc) const { return BreakDown(utc, UtcOffsetSecondsAt(utc)); }
    // A wall-clock reading in this clock's zone back to UTC. A reading skipped by a
    // daylight-saving jump maps to the instant an hour later; a repeated one to its first pass.
    UtcTime ToUtc(const LocalTime& local) const;
};

// The system clock and the system's time zone.
class RealClock final : public DeviceClock {
  public:
    UtcTime UtcNow() const override { return std::chrono::system_clock::now(); }
    int UtcOffsetSecondsAt(UtcTime utc) const override;
};

// A clock that stands still until told otherwise, with a fixed zone offset.
class ManualClock final : public DeviceClock {
  public:
    // Starts at 2026-01-01T00:00:00Z so unscripted runs are reproducible.
    ManualClock();
    explicit ManualClock(UtcTime utc, int offsetSeconds = 0)
        : now_(utc), offsetSeconds_(offsetSeconds) {}

    UtcTime UtcNow() const override { return now_; }
    int UtcOffsetSecondsAt(UtcTime) const override { return offsetSeconds_; }

    void Set(UtcTime utc) { now_ = utc; }
    // The `clock set` form; garbage leaves the clock where it was and returns false.
    bool SetFromIso(std::string_view text);
    // Negative moves back, as a player changing the device date would. A move that is not
    // finite or would leave the clock's range (centuries) is refused with false.
    bool Advance(double seconds);
    void SetUtcOffsetSeconds(int offsetSeconds) { offsetSeconds_ = offsetSeconds; }

  private:
    UtcTime now_;
    int offsetSeconds_ = 0;
};

}  // namespace korvallo
