/*
 * Checks how counts in the settings store are read and changed: a stored value below zero reads as
 * 0, and additions stop at 0 and at the largest int. Each table row stores a value or leaves the
 * key absent, reads it, then adds an amount with the same default.
 */
#include "core/counters.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/support.h"

namespace korvallo {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct CountCase {
    const char* name;
    std::optional<int> stored;  // nothing: absent
    int defaultValue;
    int read;
    int amount;
    int afterAdd;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

class Counting : public ::testing::TestWithParam<CountCase>, protected testing::MemoryStore {};

TEST_P(Counting, ReadsAtLeastZeroAndAddsWithoutWrapping) {
    const CountCase& c = GetParam();
    if (c.stored) {
        store.SetInt("Count", *c.stored);
    }
    EXPECT_EQ(ReadCount(store, "Count", c.defaultValue), c.read);
    AddToCount(store, "Count", c.amount, c.defaultValue);
    // The fallback of -99 makes a key that was not written stand out. The absentRank row adds 0
    // and still expects 1, so adding writes the default into the store.
    EXPECT_EQ(store.GetInt("Count", -99), c.afterAdd);
}

// A negative count is raised to 0 before the amount is added, so -5 plus 1 gives 1, not -4. In
// nearLargest the sum would pass the largest int by 4 and stops there; 3 - 5 stops at 0.
INSTANTIATE_TEST_SUITE_P(Table, Counting,
                         ::testing::Values(CountCase{"absent", std::nullopt, 0, 0, 1, 1},
                                           CountCase{"absentRank", std::nullopt, 1, 1, 0, 1},
                                           CountCase{"plain", 41, 0, 41, 1, 42},
                                           CountCase{"negative", -5, 0, 0, 1, 1},
                                           CountCase{"smallest", kMin, 0, 0, 1, 1},
                                           CountCase{"largest", kMax, 0, kMax, 1, kMax},
                                           CountCase{"nearLargest", kMax - 1, 0, kMax - 1, 5, kMax},
                                           CountCase{"takeMoreThanThere", 3, 0, 3, -5, 0},
                                           CountCase{"takeFromLargest", kMax, 0, kMax, kMin, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaturatingCount, KeepsComputedCountsInRange) {
    EXPECT_EQ(SaturatingCount(-1), 0);
    // The LL suffix makes the product a long long; as an int it would overflow before the call.
    EXPECT_EQ(SaturatingCount(2LL * kMax), kMax);
    EXPECT_EQ(SaturatingCount(1000), 1000);
}

}  // namespace
}  // namespace korvallo
