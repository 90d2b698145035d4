#pragma once
// Which seats take part for a number of sides, and the seat that follows or precedes one on turn.

#include <optional>

namespace korvallo::ludo {

constexpr bool IsSides(int sides) {
    return sides >= 2 && sides <= 4;
}

// 2 sides use seats 1 and 3 (opposite yards), 3 sides seats 1 to 3, 4 sides all four.
bool SeatInUse(int sides, int seat);

// The seat after `seat` in the turn order; nullopt when sides or seat lie outside the order,
// which the turn pass treats as "change nothing".
std::optional<int> NextSeat(int sides, int seat);
std::optional<int> PreviousSeat(int sides, int seat);

}  // namespace korvallo::ludo
