#pragma once
// The end of a match: who finished, the placings, and what a finish pays the device owner.

#include <array>
#include <cstdint>
#include <optional>

#include "ludo/rules/rules_state.h"

namespace korvallo::ludo {

enum class MatchKind : std::uint8_t { kPassAndPlay, kComputer, kRemote };

// The kind of match the game context describes; nullopt for a combination no seat may be
// armed for (sides outside 2..4, or a computer opponent with other than 2 sides).
std::optional<MatchKind> MatchKindFrom(int playercount, bool isbot, bool isOnlinneMode);

inline bool IsFinished(const RulesState& state) {
    return IsMatchOver(state);
}
// The seat that finished first, 0 while the match runs.
inline int Winner(const RulesState& state) {
    return state.winner;
}

// Place of each seat (index seat - 1): 1 for the seat that finished, 2 for every other seat
// in use, which the game does not rank further; 0 for seats not in use and for every seat
// while the match runs.
std::array<int, kSeatCount> Placings(const RulesState& state);

// Store changes a finish makes for the device owner. Amounts are wide so a large stake cannot
// wrap here; the wallet saturates them when it adds.
struct FinishPayout {
    std::int64_t coins = 0;         // "Coins"
    std::int64_t totalCoins = 0;    // "TotalCoins"
    std::int32_t gamesWon = 0;      // "GamesWon"
    std::int32_t spinnerTurns = 0;  // "SpinnerTurns"
    std::int32_t gems = 0;          // "Gems"

    bool Pays() const { return coins != 0 || gamesWon != 0; }
    friend bool operator==(const FinishPayout&, const FinishPayout&) = default;
};

inline constexpr std::int64_t kComputerWinCoins = 1000;
inline constexpr std::int64_t kComputerWinTotalCoins = 500;
// Every third computer win earns a fortune-wheel spin.
inline constexpr std::int32_t kWinsPerSpin = 3;

// Only a win by the device owner (seat 1) in a computer or remote match pays. A computer
// win pays 1,000 coins and 500 to the lifetime counter, plus a spin when the new win count is
// a multiple of 3; a remote win pays twice the stake, the stake to the lifetime counter, a
// spin and a gem. `gamesWonBefore` is "GamesWon" before the finish.
FinishPayout PayoutFor(MatchKind kind, int finishingSeat, std::int64_t betamount,
                       std::int32_t gamesWonBefore);

}  // namespace korvallo::ludo
