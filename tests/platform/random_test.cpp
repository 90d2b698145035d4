/*
 * Draws from the number source in bulk and checks bounds and repeatability. Integer ranges leave
 * out their upper end, while float ranges may return both ends. The repeatability tests run two
 * generators side by side and expect equal draws after equal seeds, after a skip and after copying
 * a reported seed. Except in the last test the seeds are fixed, so a failure comes back on the
 * next run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <climits>
#include <set>
#include <vector>

namespace korvallo {
namespace {

// Half-open: `max` itself must not be drawn, so {41, 42} can yield only 41.
struct IntRangeCase {
    int min;
    int max;
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInsideAndReachesBothEndsButNeverTheUpperBound) {
    const auto [min, max] = GetParam();
    Random random(7);
    std::set<int> seen;
    // The widest range has 240 values, so 20000 draws hit each about 83 times on average, enough
    // to expect both ends in `seen`.
    for (int i = 0; i < 20000; ++i) {
        const int v = random.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.contains(min));
    EXPECT_TRUE(seen.contains(max - 1));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRangeCase{1, 7},  // a die
                                           IntRangeCase{0, 2}, IntRangeCase{-5, 5},
                                           IntRangeCase{0, 240}, IntRangeCase{41, 42}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so the -5 case cannot be
                             // named with a plain std::to_string.
                             return testing_names::Number(info.param.min) + "To" +
                                    testing_names::Number(info.param.max);
                         });

TEST(RandomTest, EmptyOrInvertedIntRangeYieldsTheMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random random(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 4294967295, does not fit in an int.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndStaysInside) {
    Random random(11);
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        const float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
    auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-1.0f, 1.0f));
        }
        return out;
    };
    Random a(42);
    Random b(99);
    b.Seed(42);
    EXPECT_EQ(draws(a), draws(b));
    EXPECT_EQ(b.SeedUsed(), 42u);

    // `a` carries on after its first 100 draws here, so its second batch is compared with the
    // first batch of seed 43.
    Random c(43);
    EXPECT_NE(draws(a), draws(c));
}

TEST(RandomTest, SkippingDrawsLandsWhereDrawingThemWould) {
    for (const std::uint64_t skipped : {0u, 1u, 5u, 311u, 312u, 1000u}) {
        SCOPED_TRACE(skipped);
        Random drawn(9);
        Random skipping(9);
        for (std::uint64_t i = 0; i < skipped; ++i) {
            // One Bits64 call is the unit that Skip counts.
            drawn.Bits64();
        }
        skipping.Skip(skipped);
        EXPECT_EQ(skipping.Range(0, 1000), drawn.Range(0, 1000));
        EXPECT_EQ(skipping.Value(), drawn.Value());
    }
}

TEST(RandomTest, UnseededSourceReportsASeedThatReplaysIt) {
    Random unseeded;
    Random replay(unseeded.SeedUsed());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(unseeded.Range(0, 1 << 30), replay.Range(0, 1 << 30));
    }
}

}  // namespace
}  // namespace korvallo
