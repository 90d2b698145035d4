#pragma once
// A route through waypoints, walked at an even speed: straight legs, or a smooth curve
// through every waypoint.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/geometry.h"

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
    float Length() const { return count_ == 0 ? 0.0f : Stops()[count_ - 1].distance; }

  private:
    // A point of the route and its distance from the start along it.
    struct Stop {
        Vec2 point;
        float distance = 0.0f;
    };
    // A pawn's walk over a few squares keeps its stops in the path itself; a longer or
    // curved route takes them from the heap.
    static constexpr std::size_t kKeptStops = 8;

    const Stop* Stops() const { return onHeap_ ? spilled_.data() : kept_.data(); }

    std::array<Stop, kKeptStops> kept_{};
    std::vector<Stop> spilled_;
    std::size_t count_ = 0;
    bool onHeap_ = false;
};

}  // namespace korvallo
