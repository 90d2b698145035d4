#include "platform/sdl/fill_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvallo {

namespace {

// Where the ray from the centre at `turns` (clockwise from the top) leaves the unit square.
Vec2 EdgePoint(float turns, bool clockwise) {
    const float angle = turns * 2.0f * std::numbers::pi_v<float>;
    float dx = std::sin(angle);
    const float dy = -std::cos(angle);
    if (!clockwise)
        dx = -dx;
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {std::clamp(0.5f + dx * reach, 0.0f, 1.0f), std::clamp(0.5f + dy * reach, 0.0f, 1.0f)};
}

}  // namespace

std::vector<Vec2> RadialFillFan(float amount, bool clockwise) {
    if (!(amount > 0.0f))
        return {};
    if (amount >= 1.0f)
        return {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    std::vector<Vec2> fan{{0.5f, 0.5f}, EdgePoint(0.0f, clockwise)};
    // Corners lie at an eighth, three eighths, ... of a turn; each one the sweep passes
    // becomes a point so the edge follows the square.
    for (float corner = 0.125f; corner < amount; corner += 0.25f)
        fan.push_back(EdgePoint(corner, clockwise));
    fan.push_back(EdgePoint(amount, clockwise));
    return fan;
}

}  // namespace korvallo
