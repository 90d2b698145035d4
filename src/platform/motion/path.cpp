/*
 * Turns a start and its waypoints into a list of stops, each holding the distance travelled so
 * far, and then finds points on it by distance. The constructor does the measuring once, sampling
 * curves into short straight pieces. At only searches that list and blends two neighbouring stops,
 * so equal fractions cover equal distances however unevenly the waypoints lie.
 */
#include "platform/motion/path.h"

#include <algorithm>
#include <cmath>

namespace korvallo {

namespace {

// Points per curved leg: smooth at coin-flight sizes, cheap to build.
constexpr int kCurveSamples = 16;

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (3.0f * b - a - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

}  // namespace

Path::Path(Vec2 start, std::span<const Vec2> waypoints, PathShape shape) {
    // The keys are the start and then the waypoints.
    const size_t keys = waypoints.size() + 1;
    const auto key = [&](size_t i) { return i == 0 ? start : waypoints[i - 1]; };
    const bool curved = shape == PathShape::kCurved && keys >= 3;
    // Must equal the number of add calls below, which write straight into the resized list. A
    // curve through 3 keys has 2 legs, so 1 + 2 * 16 = 33 stops.
    const size_t stops = curved ? 1 + (keys - 1) * kCurveSamples : keys;
    Stop* const out = stops_.Resize(stops);
    size_t count = 0;
    float total = 0.0f;
    const auto add = [&](Vec2 point) {
        if (count > 0) {
            const Vec2 d = point - out[count - 1].point;
            total += std::sqrt(d.x * d.x + d.y * d.y);
        }
        out[count++] = {point, total};
    };
    add(start);
    if (!curved) {
        for (const Vec2 point : waypoints) {
            add(point);
        }
        return;
    }
    for (size_t i = 0; i + 1 < keys; ++i) {
        // The end legs have no neighbour on one side, so the end key stands in for it.
        const Vec2 p0 = key(i == 0 ? 0 : i - 1);
        const Vec2 p3 = key(std::min(i + 2, keys - 1));
        for (int s = 1; s < kCurveSamples; ++s) {
            const float t = static_cast<float>(s) / kCurveSamples;
            add(CatmullRom(p0, key(i), key(i + 1), p3, t));
        }
        add(key(i + 1));  // the waypoint itself, exactly
    }
}

Vec2 Path::At(float fraction) const {
    const size_t count = stops_.Size();
    if (count == 0) {
        return {};
    }
    const Stop* stops = stops_.Data();
    const float total = Length();
    if (count < 2 || !(total > 0.0f) || fraction == 1.0f) {
        return stops[count - 1].point;
    }
    if (fraction == 0.0f) {
        return stops[0].point;
    }
    const float distance = fraction * total;
    size_t leg = 0;
    if (distance <= 0.0f) {
        // Stops on the same spot give no direction to carry on along, so legs without length are
        // skipped here, and from the other end below.
        while (leg + 2 < count && stops[leg + 1].distance <= stops[leg].distance) {
            ++leg;
        }
    } else if (distance >= total) {
        leg = count - 2;
        while (leg > 0 && stops[leg + 1].distance <= stops[leg].distance) {
            --leg;
        }
    } else {
        // The leg whose span holds `distance`; it has a length, since the span is non-empty.
        const Stop* after =
            std::upper_bound(stops, stops + count, distance,
                             [](float d, const Stop& stop) { return d < stop.distance; });
        // With stops at distances 0, 10, 10 and 30, a distance of 10 finds the last stop and so
        // leg 2, passing over the empty leg.
        leg = static_cast<size_t>(after - stops) - 1;
    }
    const float span = stops[leg + 1].distance - stops[leg].distance;
    if (!(span > 0.0f)) {
        return stops[leg].point;
    }
    // The ratio may leave 0..1 on an overshoot: for stops at 0, 10 and 30, fraction 1.1 gives (33
    // - 10) / 20 = 1.15.
    return Lerp(stops[leg].point, stops[leg + 1].point, (distance - stops[leg].distance) / span);
}

}  // namespace korvallo
