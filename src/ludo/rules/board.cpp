/*
 * Gives colour tags their text and finds where a square lies on a seat's route, using the
 * compile-time route table.
 */
#include "ludo/rules/board.h"

namespace korvallo::ludo {

std::string_view TagText(ColorTag tag) {
    switch (tag) {
        case ColorTag::kYellow:
            return "yellow";
        case ColorTag::kGreen:
            return "green";
        case ColorTag::kRed:
            return "red";
        case ColorTag::kBlue:
            return "blue";
    }
    return "";
}

int RouteIndexOf(int seat, int square) {
    if (!IsSeat(seat) || !IsSquare(square)) {
        return -1;
    }
    // Squares don't repeat within a route; seat 1 never passes ring square 51, giving -1.
    for (int index = 0; index < kRouteLength; ++index) {
        if (board_detail::kTables.routes[seat - 1][index] == square) {
            return index;
        }
    }
    return -1;
}

}  // namespace korvallo::ludo
