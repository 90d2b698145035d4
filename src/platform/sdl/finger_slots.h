#pragma once
// Gives touch fingers small pointer ids (1, 2, ...) that are reused once a finger lifts, so
// the game never sees the device's arbitrary 64-bit finger ids.

#include <cstdint>
#include <map>
#include <optional>

namespace korvallo {

class FingerSlots {
  public:
    int Press(std::int64_t finger);
    std::optional<int> Find(std::int64_t finger) const;
    std::optional<int> Release(std::int64_t finger);

  private:
    std::map<std::int64_t, int> ids_;
};

}  // namespace korvallo
