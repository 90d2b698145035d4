#pragma once
// Which seats take part for a number of sides, and the seat that follows or precedes one on turn.

#include <optional>

namespace korvallo::ludo {

constexpr bool IsSides(int sides) {
    return sides >= 2 && sides <= 4;
}

// 2 sides use seats 1 and 3 (opposite yards), 3 sides seats 1 to 3, 4 sides all four.
constexpr bool SeatInUse(int sides, int seat) {
    switch (sides) {
        case 2:
            return seat == 1 || seat == 3;
        case 3:
            return seat >= 1 && seat <= 3;
        case 4:
            return seat >= 1 && seat <= 4;
        default:
            return false;
    }
}

// The seat after `seat` in the turn order; nullopt when sides or seat lie outside the order,
// which the turn pass treats as "change nothing".
constexpr std::optional<int> NextSeat(int sides, int seat) {
    if (!SeatInUse(sides, seat)) {
        return std::nullopt;
    }
    if (sides == 2) {
        return seat == 1 ? 3 : 1;
    }
    return seat == sides ? 1 : seat + 1;
}

constexpr std::optional<int> PreviousSeat(int sides, int seat) {
    if (!SeatInUse(sides, seat)) {
        return std::nullopt;
    }
    if (sides == 2) {
        return seat == 1 ? 3 : 1;
    }
    return seat == 1 ? sides : seat - 1;
}

}  // namespace korvallo::ludo
