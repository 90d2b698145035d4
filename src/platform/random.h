#pragma once
// The one seedable random source of a run, with the engine's range conventions.

#include <cstdint>
#include <random>

namespace korvallo {

class Random {
  public:
    // Seeded from the operating system; SeedUsed() tells which seed that was.
    Random();
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint64_t SeedUsed() const { return seed_; }

    // Uniform over [minInclusive, maxExclusive); an empty range yields minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform over [min, max], both ends reachable; min > max is allowed and mirrored.
    float Range(float min, float max);
    // Uniform over [0, 1], both ends reachable.
    float Value();
    // 64 uniform bits (a match's fair-dice seed takes two).
    std::uint64_t Bits64() { return engine_(); }
    // Moves on as `draws` draws of 64 bits would, without working them out: for values that
    // are drawn only to keep the draws after them where they always were. A float Range and
    // Value take one draw each; an int Range may take more, so it is drawn, not skipped.
    void Skip(std::uint64_t draws) { engine_.discard(draws); }

  private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
};

}  // namespace korvallo
