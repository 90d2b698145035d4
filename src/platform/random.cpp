#include "platform/random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace korvallo {

namespace {

std::uint64_t SeedFromOperatingSystem() {
    // random_device may be unavailable in sandboxes; a clock-derived seed is still fine for play.
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        return static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

}  // namespace

Random::Random() : Random(SeedFromOperatingSystem()) {}

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The standard distributions differ between library vendors, so the mapping is our own
    // and a seed replays the same draws on every platform. Rejection keeps it unbiased.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) {
        draw = engine_();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1.0 reachable.
    constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
    const std::uint64_t draw = engine_() >> 40;
    return static_cast<float>(draw) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    // lerp is exact at both ends and monotonic, so the result never leaves [min, max].
    return std::lerp(min, max, Value());
}

}  // namespace korvallo
