/*
 * Plays one bet for a given number of rounds with its own seeded generator and adds up stakes and
 * returns through the table's own Payout. With no rounds the totals stay 0.
 */
#include "lucky/lucky_simulation.h"

#include "platform/random.h"

namespace korvallo::lucky {

std::optional<CardSelection> ParseChoice(const std::string& name) {
    if (name == "under") {
        return CardSelection::Upto6;
    }
    if (name == "seven") {
        return CardSelection::Lucky7;
    }
    if (name == "over") {
        return CardSelection::Above8;
    }
    return std::nullopt;
}

LuckySimulation SimulateLucky(long long rounds, CardSelection choice, int stake,
                              std::uint64_t seed) {
    Random random(seed);
    LuckySimulation result;
    for (long long i = 0; i < rounds; ++i) {
        // The first die draws first, as on the table.
        const int die1 = random.Range(0, kFaces) + 1;
        const int die2 = random.Range(0, kFaces) + 1;
        const int payout = Payout(choice, die1, die2, stake);
        ++result.rounds;
        result.staked += stake;
        result.returned += payout;
        // A win is a payout above 0, so a stake of 0 or less never counts one, though its round is
        // still added.
        result.wins += payout > 0 ? 1 : 0;
    }
    return result;
}

}  // namespace korvallo::lucky
