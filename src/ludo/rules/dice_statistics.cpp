/*
 * Judges counted dice faces: the counts become a chi-square statistic, the statistic a p-value,
 * the p-value a verdict, and the verdict a sentence for the player. Nothing is kept between calls.
 */
#include "ludo/rules/dice_statistics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvallo::ludo {

namespace {
constexpr std::int64_t kMinRolls = 30;
constexpr double kUnevenBelow = 0.05;
constexpr double kVeryUnevenBelow = 0.001;
}  // namespace

double ChiSquareTail5(double statistic) {
    // Written as a negation so that NaN also ends here, not only zero and below.
    if (!(statistic > 0.0)) {
        return 1.0;
    }
    // For an odd number of degrees the regularised upper gamma has a closed form:
    // Q(5/2, x/2) = erfc(sqrt(x/2)) + sqrt(2x/pi) e^(-x/2) (1 + x/3).
    const double x = statistic;
    const double tail = std::erfc(std::sqrt(x / 2.0)) + std::sqrt(2.0 * x / std::numbers::pi) *
                                                            std::exp(-x / 2.0) * (1.0 + x / 3.0);
    return std::clamp(tail, 0.0, 1.0);
}

ChiSquare ChiSquareOfFaces(const FaceCounts& counts) {
    ChiSquare test;
    for (std::int64_t count : counts) {
        // Negative counts are taken as zero here and in the loop below, so total and deviations
        // agree.
        test.rolls += count < 0 ? 0 : count;
    }
    // Without rolls the expected count would be 0 and the division below meaningless.
    if (test.rolls == 0) {
        return test;
    }
    const double expected = static_cast<double>(test.rolls) / 6.0;
    for (std::int64_t count : counts) {
        const double off = static_cast<double>(count < 0 ? 0 : count) - expected;
        // Counts 20, 8, 8, 8, 8, 8 expect 10 each: 100/10 + 5 * 4/10 = 12, which is kUneven.
        test.statistic += off * off / expected;
    }
    test.pValue = ChiSquareTail5(test.statistic);
    return test;
}

DiceVerdict VerdictOf(const ChiSquare& test) {
    // Comes first because zero rolls carry p = 1 and would otherwise read as fair.
    if (test.rolls < kMinRolls) {
        return DiceVerdict::kTooFewRolls;
    }
    if (test.pValue < kVeryUnevenBelow) {
        return DiceVerdict::kVeryUneven;
    }
    if (test.pValue < kUnevenBelow) {
        return DiceVerdict::kUneven;
    }
    return DiceVerdict::kFair;
}

std::string VerdictText(DiceVerdict verdict) {
    switch (verdict) {
        case DiceVerdict::kTooFewRolls:
            return "Too few rolls to judge yet. Play a few more matches.";
        case DiceVerdict::kFair:
            return "Looks fair: fair dice land this evenly most of the time.";
        case DiceVerdict::kUneven:
            return "A little uneven, but fair dice land like this about once in 20 times.";
        case DiceVerdict::kVeryUneven:
            return "Very uneven: fair dice land like this less than once in 1,000 times.";
    }
    return {};
}

}  // namespace korvallo::ludo
