#pragma once
// The names shown for the two seats of a Snakes-and-Ladders match.

#include <string>

namespace korvallo::snakes {

// A stored seat name, or "Player 1" / "Player 2" when none was given ("Null", empty or a
// single blank, as the names panel leaves them).
std::string SeatLabel(const std::string& stored, int player);

}  // namespace korvallo::snakes
