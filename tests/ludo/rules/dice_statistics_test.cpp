// The chi-square verdict on fixed counts, against the textbook table of five degrees.
#include <gtest/gtest.h>

#include "ludo/rules/dice_statistics.h"

namespace korvallo::ludo {
namespace {

TEST(DiceStatistics, TailMatchesTheTableOfFiveDegrees) {
    struct Row {
        double statistic;
        double pValue;
    };
    const Row table[] = {
        {0.0, 1.0},      {1.6103, 0.90},  {4.3515, 0.50},
        {11.0705, 0.05}, {15.0863, 0.01}, {20.515, 0.001},
    };
    for (const Row& row : table) {
        // The tolerance is a thousandth of the expected value, so the small tails are held as
        // tightly as the large ones: about 0.00005 at p = 0.05 and 0.000001 at p = 0.001. The 1e-9
        // only adds room for rounding.
        EXPECT_NEAR(ChiSquareTail5(row.statistic), row.pValue, row.pValue * 1e-3 + 1e-9)
            << "statistic " << row.statistic;
    }
}

TEST(DiceStatistics, VerdictOnFixedCounts) {
    struct Case {
        const char* what;
        FaceCounts counts;
        double statistic;
        DiceVerdict verdict;
    };
    // Twelve sixes are expected to be 2 a face: five faces give 4 / 2 each and the six gives 100 /
    // 2, so 60. That is a huge statistic, yet the verdict stays kTooFewRolls because the number of
    // rolls is judged first.
    const Case table[] = {
        {"no rolls", {0, 0, 0, 0, 0, 0}, 0.0, DiceVerdict::kTooFewRolls},
        {"a handful of sixes", {0, 0, 0, 0, 0, 12}, 60.0, DiceVerdict::kTooFewRolls},
        {"perfectly even", {50, 50, 50, 50, 50, 50}, 0.0, DiceVerdict::kFair},
        {"ordinary wobble", {95, 105, 98, 102, 110, 90}, 2.58, DiceVerdict::kFair},
        // 600 rolls, expected 100 a face: (25^2 + 25^2) / 100 = 12.5, p = 0.029.
        {"a few too many sixes", {100, 100, 100, 100, 75, 125}, 12.5, DiceVerdict::kUneven},
        {"loaded towards six", {80, 80, 80, 80, 80, 200}, 120.0, DiceVerdict::kVeryUneven},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.what);
        const ChiSquare test = ChiSquareOfFaces(row.counts);
        EXPECT_NEAR(test.statistic, row.statistic, 1e-9);
        EXPECT_EQ(VerdictOf(test), row.verdict);
        EXPECT_FALSE(VerdictText(VerdictOf(test)).empty());
    }
}

// The -5 is taken as 0, so the total is 50 and not 45.
TEST(DiceStatistics, DamagedNegativeCountsCountAsNone) {
    const ChiSquare test = ChiSquareOfFaces({-5, 10, 10, 10, 10, 10});
    EXPECT_EQ(test.rolls, 50);
}

}  // namespace
}  // namespace korvallo::ludo
