#pragma once
// Whether counted dice faces look like fair dice: Pearson's chi-square against six equal
// faces, its p-value and a verdict a player can read.

#include <array>
#include <cstdint>
#include <string>

namespace korvallo::ludo {

using FaceCounts = std::array<std::int64_t, 6>;

struct ChiSquare {
    std::int64_t rolls = 0;
    double statistic = 0.0;
    // The chance that fair dice land at least this unevenly (5 degrees of freedom).
    double pValue = 1.0;
};

ChiSquare ChiSquareOfFaces(const FaceCounts& counts);
// Upper tail of the chi-square distribution with 5 degrees of freedom.
double ChiSquareTail5(double statistic);

enum class DiceVerdict : std::uint8_t { kTooFewRolls, kFair, kUneven, kVeryUneven };

// Under 30 rolls (five a face) the test says nothing; below p = 0.05 the counts are uneven,
// below p = 0.001 very uneven.
DiceVerdict VerdictOf(const ChiSquare& test);
std::string VerdictText(DiceVerdict verdict);

}  // namespace korvallo::ludo
