#pragma once
// The profile's figures and the name rule as plain values: win rate, rank, a typed name made
// safe to store and show.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvallo::profile {

// The name field's limit, in characters.
inline constexpr size_t kNameLimit = 16;

// "0%" with no games; otherwise 100 x won / played to the nearest whole number, halves to the
// even neighbour (2 of 3 "67%"). More wins than games (damaged counts) shows "100%".
std::string WinRateText(int played, int won);

// 1 below 4 wins, else the wins divided by 3 to the nearest whole number (5 wins 2, 30 10).
int RankForWins(int won);

// A typed name as it is stored: control characters and malformed UTF-8 removed, at most
// `limit` characters. Spaces stay, so a single space is a name.
std::string CleanName(std::string_view typed, size_t limit = kNameLimit);

// The greeting's text.
std::string WelcomeText(std::string_view name);

}  // namespace korvallo::profile
