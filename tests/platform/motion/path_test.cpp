/*
 * Checks where a path puts a point for a given fraction of its length, with straight and curved
 * shapes. A table drives one parameterised test, which asks both a freshly built path and a copy
 * of it for the same point. The rows cover paths with no length, fractions before the start and
 * past the end, and waypoint counts from none to forty.
 */
#include "platform/motion/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvallo {
namespace {

struct PathCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Vec2 start;
    std::vector<Vec2> waypoints;
    PathShape shape;
    // May lie outside 0 to 1: the path then runs on in a straight line beyond its end or before
    // its start.
    float fraction;
    Vec2 expected;
};

class PathAt : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathAt, GivesThePointThatFarAlongByDistance) {
    const PathCase& c = GetParam();
    const Path built(c.start, c.waypoints, c.shape);
    // A tween keeps its path by value: a copy must walk the same route on its own.
    Path assigned;
    // Goes through a copy and then an assignment over an empty path, so both ways of handing a
    // path on are exercised.
    assigned = Path(built);
    const Path& copied = assigned;
    for (const Path* path : {&built, &copied}) {
        const Vec2 at = path->At(c.fraction);
        // A path whose points all coincide has length zero, and dividing by that would give values
        // that are not finite.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    }
}

// `count` waypoints 10 apart along x from the origin.
std::vector<Vec2> Steps(int count) {
    std::vector<Vec2> points;
    // Counts from 1 because the origin is the path's start and is passed separately: Steps(3)
    // gives x = 10, 20 and 30.
    for (int i = 1; i <= count; ++i) {
        points.push_back({10.0f * static_cast<float>(i), 0.0f});
    }
    return points;
}

const Vec2 kOrigin{0.0f, 0.0f};

// The fraction is of the distance, not of the number of legs. In uneven_legs the legs are 30 and
// 90 long, so 0.5 means 60 along, which is 30 up the second leg. In overshoot_carries_on 1.1 of
// 200 is 220, so the point goes 20 beyond the end in the last leg's direction, to x = 120.
// Undershooting by 0.1 goes 20 back against the first leg, to y = -20.
INSTANTIATE_TEST_SUITE_P(
    Table, PathAt,
    ::testing::Values(
        PathCase{"no_waypoints", {7.0f, 8.0f}, {}, PathShape::kLinear, 0.5f, {7.0f, 8.0f}},
        PathCase{"all_the_same",
                 {7.0f, 8.0f},
                 {{7.0f, 8.0f}, {7.0f, 8.0f}},
                 PathShape::kCurved,
                 0.3f,
                 {7.0f, 8.0f}},
        PathCase{"uneven_legs",
                 kOrigin,
                 {{30.0f, 0.0f}, {30.0f, 90.0f}},
                 PathShape::kLinear,
                 0.5f,
                 {30.0f, 30.0f}},
        PathCase{"repeated_waypoint",
                 kOrigin,
                 {{50.0f, 0.0f}, {50.0f, 0.0f}, {100.0f, 0.0f}},
                 PathShape::kLinear,
                 0.75f,
                 {75.0f, 0.0f}},
        PathCase{"overshoot_carries_on",
                 kOrigin,
                 {{0.0f, 100.0f}, {100.0f, 100.0f}},
                 PathShape::kLinear,
                 1.1f,
                 {120.0f, 100.0f}},
        PathCase{"undershoot_goes_back",
                 kOrigin,
                 {{0.0f, 100.0f}, {100.0f, 100.0f}},
                 PathShape::kLinear,
                 -0.1f,
                 {0.0f, -20.0f}},
        PathCase{"curve_ends_on_last",
                 kOrigin,
                 {{50.0f, -80.0f}, {100.0f, 0.0f}},
                 PathShape::kCurved,
                 1.0f,
                 {100.0f, 0.0f}},
        // A walk of a few squares keeps its points in the path, a longer one on the heap.
        PathCase{"seven_squares", kOrigin, Steps(7), PathShape::kLinear, 0.5f, {35.0f, 0.0f}},
        PathCase{"eight_squares", kOrigin, Steps(8), PathShape::kLinear, 0.25f, {20.0f, 0.0f}},
        PathCase{"long_way_back", kOrigin, Steps(40), PathShape::kLinear, 0.9f, {360.0f, 0.0f}},
        PathCase{
            "long_way_past_the_end", kOrigin, Steps(40), PathShape::kLinear, 1.05f, {420.0f, 0.0f}},
        PathCase{
            "curve_through_a_line", kOrigin, Steps(3), PathShape::kCurved, 0.5f, {15.0f, 0.0f}},
        PathCase{"curve_starts_on_start",
                 {3.0f, 4.0f},
                 {{50.0f, -80.0f}, {100.0f, 0.0f}},
                 PathShape::kCurved,
                 0.0f,
                 {3.0f, 4.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvallo
