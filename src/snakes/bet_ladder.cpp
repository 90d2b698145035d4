/*
 * Steps a bet by finding its exact value in kBetLadder and taking the neighbour: 500 goes up to
 * 2,500 and down to 250.
 */
#include "snakes/bet_ladder.h"

#include <cstddef>

namespace korvallo::snakes {

int NextBet(int bet) {
    // Stops one short of the end so that i + 1 stays in range.
    for (std::size_t i = 0; i + 1 < kBetLadder.size(); ++i) {
        if (kBetLadder[i] == bet) {
            return kBetLadder[i + 1];
        }
    }
    return bet;
}

int PreviousBet(int bet) {
    for (std::size_t i = 1; i < kBetLadder.size(); ++i) {
        if (kBetLadder[i] == bet) {
            return kBetLadder[i - 1];
        }
    }
    return bet;
}

}  // namespace korvallo::snakes
