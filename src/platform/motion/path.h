#pragma once
// A route through waypoints, walked at an even speed: straight legs, or a smooth curve
// through every waypoint.

#include <vector>

#include "platform/geometry.h"

namespace korvallo {

enum class PathShape { kLinear, kCurved };

class Path {
  public:
    Path() = default;
    Path(Vec2 start, const std::vector<Vec2>& waypoints, PathShape shape);

    // The point `fraction` of the way along by distance: exactly the start at 0 and exactly
    // the last waypoint at 1; beyond either end (overshooting easings) it carries on along
    // the first or last leg.
    Vec2 At(float fraction) const;
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

  private:
    std::vector<Vec2> points_;
    std::vector<float> cumulative_;  // distance from the start to each point
};

}  // namespace korvallo
