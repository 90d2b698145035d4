#pragma once
// The device's two vibration patterns; the desktop has no motor, so each one is logged
// and kept in a list that tests and automation read.

#include <string_view>
#include <vector>

namespace korvallo {

class Log;

enum class VibrationPattern {
    kError,  // two 50 ms pulses 50 ms apart
    kPop,    // one 50 ms pulse
};

// "error" or "pop", as logged.
std::string_view VibrationName(VibrationPattern pattern);
// Alternating on and off times in milliseconds, starting with "on", for a device motor.
std::vector<int> VibrationTimingsMs(VibrationPattern pattern);

class Vibration {
  public:
    // `log` may be null; it must outlive this object.
    explicit Vibration(Log* log);

    // Always vibrates: for callers that do not consult the player's switch.
    void Vibrate(VibrationPattern pattern);
    // Vibrates only when the player's vibration switch (read by the caller) is on.
    void VibrateIf(bool switchOn, VibrationPattern pattern);

    const std::vector<VibrationPattern>& Given() const { return given_; }
    // Patterns given since the last call.
    std::vector<VibrationPattern> TakeGiven();

  private:
    Log* log_;
    std::vector<VibrationPattern> given_;
    size_t taken_ = 0;
};

}  // namespace korvallo
