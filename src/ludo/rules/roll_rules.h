#pragma once
// Dice values, skin numbers and the price of the paid re-roll.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvallo::ludo {

inline constexpr int kMinRoll = 1;
inline constexpr int kMaxRoll = 6;
constexpr bool IsRoll(int roll) {
    return roll >= kMinRoll && roll <= kMaxRoll;
}

// The player's skin ("DiceNum") is 1..21; the remote opponent's drawn skin is 1..16.
inline constexpr int kDiceSkinCount = 21;
inline constexpr int kRemoteDiceSkinCount = 16;
constexpr bool IsDiceSkin(int skin) {
    return skin >= 1 && skin <= kDiceSkinCount;
}
constexpr bool IsRemoteDiceSkin(int skin) {
    return skin >= 1 && skin <= kRemoteDiceSkinCount;
}

// The re-roll counter starts here when a remote match opens and grows by one per re-roll.
inline constexpr std::int32_t kRerollCounterStart = -3;

// Gems the next re-roll costs: 2, 2, 2, then one more each time.
constexpr std::int32_t RerollPrice(std::int32_t counter) {
    // Widened so a counter near the maximum cannot wrap to a small price.
    const std::int64_t price = std::max<std::int64_t>(2, std::int64_t{counter} + 3);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

constexpr bool CanAffordReroll(std::int32_t gems, std::int32_t counter) {
    return gems >= RerollPrice(counter);
}

}  // namespace korvallo::ludo
