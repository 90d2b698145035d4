#pragma once
// The bet ladder of the remote Snakes-and-Ladders match: eleven fixed stakes, one step at a
// time. The reward offered is always twice the bet.

#include <array>

namespace korvallo::snakes {

inline constexpr std::array<int, 11> kBetLadder{
    250, 500, 2'500, 5'000, 12'500, 25'000, 50'000, 250'000, 500'000, 2'500'000, 5'000'000};
inline constexpr int kOpeningBet = 250;

// One step up or down from `bet`; the top and bottom steps and values off the ladder stay.
int NextBet(int bet);
int PreviousBet(int bet);

}  // namespace korvallo::snakes
