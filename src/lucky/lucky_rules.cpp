/*
 * Settles Lucky Seven bets with functions that depend on their arguments alone. Payout asks Wins
 * for the result and PayoutMultiple for the factor, and the exact odds are built from the same
 * two, so a rule changed there reaches payouts and odds alike.
 */
#include "lucky/lucky_rules.h"

#include <cstdint>
#include <limits>

namespace korvallo::lucky {

bool Wins(CardSelection choice, int sum) {
    switch (choice) {
        case CardSelection::Upto6:
            return sum < 7;
        case CardSelection::Lucky7:
            return sum == 7;
        case CardSelection::Above8:
            return sum > 7;
        case CardSelection::None:
            return false;
    }
    return false;
}

int PayoutMultiple(CardSelection choice) {
    switch (choice) {
        case CardSelection::Upto6:
        case CardSelection::Above8:
            return 2;
        case CardSelection::Lucky7:
            return 3;
        case CardSelection::None:
            return 0;
    }
    return 0;
}

int Payout(CardSelection choice, int die1, int die2, int stake) {
    if (stake <= 0 || !Wins(choice, die1 + die2)) {
        return 0;
    }
    // Widened before multiplying: 1,500,000,000 * 2 does not fit a 32-bit int and is cut to
    // 2,147,483,647.
    const std::int64_t reward = static_cast<std::int64_t>(stake) * PayoutMultiple(choice);
    const std::int64_t cap = std::numeric_limits<int>::max();
    return static_cast<int>(reward < cap ? reward : cap);
}

bool IsOnLadder(int stake) {
    return stake >= kLowestStake && stake <= kHighestStake && stake % kStakeStep == 0;
}

int StakeUp(int stake) {
    if (!IsOnLadder(stake)) {
        return -1;
    }
    return stake == kHighestStake ? stake : stake + kStakeStep;
}

int StakeDown(int stake) {
    if (!IsOnLadder(stake)) {
        return -1;
    }
    return stake == kLowestStake ? stake : stake - kStakeStep;
}

// Counts by trying all 36 pairs: 15 stay below 7, 6 make 7 and 15 go above it.
int WinningWays(CardSelection choice) {
    int ways = 0;
    for (int a = 1; a <= kFaces; ++a) {
        for (int b = 1; b <= kFaces; ++b) {
            ways += Wins(choice, a + b) ? 1 : 0;
        }
    }
    return ways;
}

double ExactReturnPerStake(CardSelection choice) {
    // The ranges give 2 * 15 / 36 = 0.833 and the seven 3 * 6 / 36 = 0.5; the divisor 36.0 keeps
    // the division from truncating.
    return PayoutMultiple(choice) * WinningWays(choice) / 36.0;
}

double ExactHouseEdge(CardSelection choice) {
    return 1.0 - ExactReturnPerStake(choice);
}

}  // namespace korvallo::lucky
