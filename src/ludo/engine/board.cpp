/*
 * Lays out the four seats' routes and the protected squares once, at compile time, and answers
 * questions about squares from that table or from the id ranges alone. SquareAt turns a seat and
 * route index into a square id, and RouteIndexOf searches the same route for the way back. Seats,
 * indexes and ids are range-checked before the table is read, so bad ones yield -1, false or 0.
 */
#include "ludo/engine/board.h"

namespace korvallo::ludo {
namespace {

struct BoardTables {
    std::array<std::array<std::int8_t, kRouteLength>, kSeatCount> routes{};
    std::array<bool, kSquareCount> protectedPlace{};
};

constexpr BoardTables MakeTables() {
    BoardTables tables;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        auto& route = tables.routes[seat - 1];
        for (int index = 0; index <= kLastRingIndex; ++index) {
            // The ring wraps for every seat but the first: seat 3 at index 30 stands on (26 + 30)
            // % 52 = 4.
            route[index] = static_cast<std::int8_t>((StartCell(seat) + index) % kRingSquares);
        }
        for (int step = 0; step < kHomeColumnLength; ++step) {
            route[kLastRingIndex + 1 + step] = static_cast<std::int8_t>(
                kFirstHomeColumnSquare + (seat - 1) * kHomeColumnLength + step);
        }
        route[kHomeIndex] = static_cast<std::int8_t>(kFirstHomeSquare + seat - 1);
    }
    // Starts and stars, written as seat 1's route indexes; the board is symmetric under a
    // quarter turn, so this covers every seat's start and the star eight squares after it.
    for (int index : {0, 8, 13, 21, 26, 34, 39, 47}) {
        tables.protectedPlace[tables.routes[0][index]] = true;
    }
    return tables;
}

constexpr BoardTables kTables = MakeTables();

constexpr bool IsSquare(int square) {
    return square >= 0 && square < kSquareCount;
}

}  // namespace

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

int SquareAt(int seat, int routeIndex) {
    if (!IsSeat(seat) || routeIndex < 0 || routeIndex >= kRouteLength) {
        return kNoSquare;
    }
    return kTables.routes[seat - 1][routeIndex];
}

int RouteIndexOf(int seat, int square) {
    if (!IsSeat(seat) || !IsSquare(square)) {
        return -1;
    }
    // A route holds a square at most once, so the first match is the only one. Seat 1 never passes
    // square 51, which gives -1.
    for (int index = 0; index < kRouteLength; ++index) {
        if (kTables.routes[seat - 1][index] == square) {
            return index;
        }
    }
    return -1;
}

bool IsRingSquare(int square) {
    return square >= 0 && square < kRingSquares;
}

int RingCell(int square) {
    return IsRingSquare(square) ? square : kNoSquare;
}

bool IsProtected(int square) {
    return IsSquare(square) && kTables.protectedPlace[square];
}

bool IsEndPoint(int square) {
    return square >= kFirstHomeSquare && square < kSquareCount;
}

int OwnerSeat(int square) {
    if (square >= kFirstHomeSquare && square < kSquareCount) {
        return square - kFirstHomeSquare + 1;
    }
    if (square >= kFirstHomeColumnSquare && square < kFirstHomeSquare) {
        // Five ids per seat: square 61 gives (61 - 52) / 5 + 1 = 2, the last column cell of seat
        // 2.
        return (square - kFirstHomeColumnSquare) / kHomeColumnLength + 1;
    }
    return 0;
}

}  // namespace korvallo::ludo
