#include "app/verify.h"

#include <algorithm>
#include <ostream>

#include "ludo/rules/fair_dice.h"

namespace korvallo {

namespace {
constexpr int kRollsPerLine = 20;
}  // namespace

int RunVerify(const VerifyOptions& options, std::ostream& out, std::ostream& err) {
    const auto seed = ludo::NormalizeSeed(options.seed);
    if (!seed) {
        err << "korvallo: a seed is the 32 hexadecimal digits a finish panel shows, not '"
            << options.seed << "'\n";
        return 2;
    }
    out << "seed: " << *seed << "\n";
    out << "commitment: " << ludo::Commitment(*seed) << "\n";
    const std::vector<int> rolls =
        ludo::FairRolls(*seed, static_cast<std::uint32_t>(std::max(0, options.rolls)));
    for (size_t first = 0; first < rolls.size(); first += kRollsPerLine) {
        const size_t last = std::min(rolls.size(), first + kRollsPerLine);
        out << "rolls " << first + 1 << "-" << last << ":";
        for (size_t i = first; i < last; ++i) {
            out << " " << rolls[i];
        }
        out << "\n";
    }
    return 0;
}

}  // namespace korvallo
