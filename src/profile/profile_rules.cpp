#include "profile/profile_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/player_name.h"

namespace korvallo::profile {

std::string WinRateText(int played, int won) {
    if (played <= 0) {
        return "0%";
    }
    won = std::clamp(won, 0, played);
    // Single precision, as the rate has always been worked out; nearbyint keeps the halves
    // going to the even neighbour.
    const float rate = 100.0f * static_cast<float>(won) / static_cast<float>(played);
    return std::to_string(static_cast<int>(std::nearbyint(rate))) + "%";
}

int RankForWins(int won) {
    if (won < 4) {
        return 1;
    }
    // A third, to the nearest whole number; a third is never a half, so adding one and
    // dividing rounds it. Wide enough for the largest count.
    return static_cast<int>((std::int64_t{won} + 1) / 3);
}

std::string CleanName(std::string_view typed, size_t limit) {
    return CleanNameText(typed, limit);
}

std::string WelcomeText(std::string_view name) {
    return "Welcome " + std::string(name);
}

}  // namespace korvallo::profile
