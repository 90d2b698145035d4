/*
 * Sorts a match into its kind, ranks the seats once it is over, and works out the payout of a
 * finish. The functions share no state and change nothing: the caller gets amounts back and has to
 * book them itself.
 */
#include "ludo/rules/match_rules.h"

#include <algorithm>
#include <limits>

#include "ludo/rules/turn_order.h"

namespace korvallo::ludo {

std::optional<MatchKind> MatchKindFrom(int playercount, bool isbot, bool isOnlinneMode) {
    if (!IsSides(playercount)) {
        return std::nullopt;
    }
    if (!isbot) {
        // No writer sets the remote flag without the computer one; arming goes by the
        // computer flag, so such a match plays as pass-and-play.
        return MatchKind::kPassAndPlay;
    }
    // The number of sides was checked before the computer flag, so this narrows an already valid
    // count to two.
    if (playercount != 2) {
        return std::nullopt;
    }
    return isOnlinneMode ? MatchKind::kRemote : MatchKind::kComputer;
}

std::array<int, kSeatCount> Placings(const RulesState& state) {
    std::array<int, kSeatCount> places{};
    if (!IsMatchOver(state)) {
        // Still all zeros while no seat has won.
        return places;
    }
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (SeatInUse(state.TotalPlayers, seat)) {
            places[seat - 1] = seat == state.winner ? 1 : 2;
        }
    }
    return places;
}

FinishPayout PayoutFor(MatchKind kind, int finishingSeat, std::int64_t betamount,
                       std::int32_t gamesWonBefore) {
    FinishPayout payout;
    if (finishingSeat != 1) {
        return payout;
    }
    // Widened before adding, so the largest 32-bit count cannot overflow.
    const std::int64_t wins = std::int64_t{gamesWonBefore} + 1;
    switch (kind) {
        case MatchKind::kPassAndPlay:
            break;
        case MatchKind::kComputer:
            payout.coins = kComputerWinCoins;
            payout.totalCoins = kComputerWinTotalCoins;
            payout.gamesWon = 1;
            // With 2 wins before, this is win 3 and earns a spin; with 3 before, win 4 does not.
            payout.spinnerTurns = wins % kWinsPerSpin == 0 ? 1 : 0;
            break;
        case MatchKind::kRemote: {
            // A negative stake is no stake: a finish never takes coins.
            const std::int64_t stake =
                std::clamp<std::int64_t>(betamount, 0, std::numeric_limits<std::int32_t>::max());
            // A stake of 500 gives 1000 coins and 500 for the total. The clamp keeps the doubling
            // well within 64 bits.
            payout.coins = 2 * stake;
            payout.totalCoins = stake;
            payout.gamesWon = 1;
            payout.spinnerTurns = 1;
            payout.gems = 1;
            break;
        }
    }
    return payout;
}

}  // namespace korvallo::ludo
