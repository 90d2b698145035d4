/*
 * Prints what a revealed Ludo seed fixes, its commitment and its rolls, and when a start or steps
 * are given replays them with that seed. Malformed input returns 2 and steps that break the rules
 * return 1, each with a message on err; the seed and rolls may already be on out by then.
 */
#include "app/verify.h"

#include <algorithm>
#include <ostream>

#include "ludo/rules/fair_dice.h"
#include "ludo/rules/match_log.h"
#include "ludo/rules/state_text_rules.h"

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
        // first counts from 0 and last is one past the end, so 45 rolls print as 1-20, 21-40 and
        // 41-45.
        const size_t last = std::min(rolls.size(), first + kRollsPerLine);
        out << "rolls " << first + 1 << "-" << last << ":";
        for (size_t i = first; i < last; ++i) {
            out << " " << rolls[i];
        }
        out << "\n";
    }
    if (options.steps.empty() && options.start.empty()) {
        return 0;
    }
    const auto start = ludo::Parse(options.start.empty() ? "sides=2" : options.start);
    const auto steps = ludo::ParseSteps(options.steps);
    if (!start || !steps) {
        err << "korvallo: --start or --steps is not a position or a list of steps\n";
        return 2;
    }
    const auto end = ludo::Replay(*start, *seed, *steps);
    const auto resume = ludo::ResumeFrom(*start, *seed, *steps);
    // Both must succeed: one gives the position printed next, the other the position and step
    // count to continue from.
    if (!end || !resume) {
        err << "korvallo: the steps do not follow the rules with this seed\n";
        return 1;
    }
    out << "position: " << ludo::Print(end->state) << "\n";
    out << "continues at step " << resume->steps.size() << ": " << ludo::Print(resume->state)
        << "\n";
    return 0;
}

}  // namespace korvallo
