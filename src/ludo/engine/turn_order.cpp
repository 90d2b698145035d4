/*
 * Steps forwards or backwards through the seats in play for two to four sides, with SeatInUse
 * turning away other seats first so that the wrap-around starts from a valid one.
 */
#include "ludo/engine/turn_order.h"

namespace korvallo::ludo {

bool SeatInUse(int sides, int seat) {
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

std::optional<int> NextSeat(int sides, int seat) {
    if (!SeatInUse(sides, seat)) {
        return std::nullopt;
    }
    if (sides == 2) {
        return seat == 1 ? 3 : 1;
    }
    return seat == sides ? 1 : seat + 1;
}

std::optional<int> PreviousSeat(int sides, int seat) {
    if (!SeatInUse(sides, seat)) {
        return std::nullopt;
    }
    // With two sides, the previous seat is also the next one.
    if (sides == 2) {
        return seat == 1 ? 3 : 1;
    }
    return seat == 1 ? sides : seat - 1;
}

}  // namespace korvallo::ludo
