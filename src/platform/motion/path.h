#pragma once
// A route through waypoints, walked at an even speed: straight legs, or a smooth curve
// through every waypoint.

#include <cstddef>
#include <span>

#include "platform/geometry.h"
#include "platform/inline_list.h"

namespace korvallo {

enum class PathShape { kLinear, kCurved };

class Path {
  public:
    Path() = default;
    Path(Vec2 start, std::span<const Vec2> waypoints, PathShape shape);

    // The point `fraction` of the way along by distance: exactly the start at 0 and exactly
    // the last waypoint at 1; beyond either end (overshooting easings) it carries on along
    // the first or last leg.
    Vec2 At(float fraction) const;
    float Length() const { return stops_.Size() == 0 ? 0.0f : stops_[stops_.Size() - 1].distance; }

  private:
    // A point of the route and its distance from the start along it.
    struct Stop {
        Vec2 point;
        float distance = 0.0f;
    };
    // A pawn's walk over a few squares keeps its stops in the path itself; a longer or
    // curved route takes them from the pool.
    InlineList<Stop, 8> stops_;
};

}  // namespace korvallo
