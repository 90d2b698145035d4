/*
 * Clips a proposed safe area to the reference screen: y 100 with height 2000 is stored with height
 * 1820.
 */
#include "platform/safe_area.h"

#include <cmath>

namespace korvallo {

void SafeArea::Set(const RectF& area) {
    const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.w) &&
                        std::isfinite(area.h);
    const RectF inside = finite ? Intersect(area, kFullScreen) : RectF{};
    area_ = inside.w > 0.0f && inside.h > 0.0f ? inside : kFullScreen;
}

}  // namespace korvallo
