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

Path::Path(Vec2 start, const std::vector<Vec2>& waypoints, PathShape shape) {
    std::vector<Vec2> keys;
    keys.reserve(waypoints.size() + 1);
    keys.push_back(start);
    keys.insert(keys.end(), waypoints.begin(), waypoints.end());

    if (shape == PathShape::kLinear || keys.size() < 3) {
        points_ = std::move(keys);
    } else {
        points_.push_back(keys.front());
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            const Vec2 p0 = keys[i == 0 ? 0 : i - 1];
            const Vec2 p3 = keys[std::min(i + 2, keys.size() - 1)];
            for (int s = 1; s < kCurveSamples; ++s) {
                const float t = static_cast<float>(s) / kCurveSamples;
                points_.push_back(CatmullRom(p0, keys[i], keys[i + 1], p3, t));
            }
            points_.push_back(keys[i + 1]);  // the waypoint itself, exactly
        }
    }

    cumulative_.reserve(points_.size());
    float total = 0.0f;
    cumulative_.push_back(0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vec2 d = points_[i] - points_[i - 1];
        total += std::sqrt(d.x * d.x + d.y * d.y);
        cumulative_.push_back(total);
    }
}

Vec2 Path::At(float fraction) const {
    if (points_.empty()) {
        return {};
    }
    const float total = Length();
    if (points_.size() < 2 || !(total > 0.0f) || fraction == 1.0f) {
        return points_.back();
    }
    if (fraction == 0.0f) {
        return points_.front();
    }
    const float distance = fraction * total;
    size_t leg = 0;
    if (distance <= 0.0f) {
        while (leg + 2 < points_.size() && cumulative_[leg + 1] <= cumulative_[leg]) {
            ++leg;
        }
    } else if (distance >= total) {
        leg = points_.size() - 2;
        while (leg > 0 && cumulative_[leg + 1] <= cumulative_[leg]) {
            --leg;
        }
    } else {
        // The leg whose span holds `distance`; it has a length, since the span is non-empty.
        const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
        leg = static_cast<size_t>(it - cumulative_.begin()) - 1;
    }
    const float span = cumulative_[leg + 1] - cumulative_[leg];
    if (!(span > 0.0f)) {
        return points_[leg];
    }
    return Lerp(points_[leg], points_[leg + 1], (distance - cumulative_[leg]) / span);
}

}  // namespace korvallo
