#pragma once
// The Ludo board as fixed data: square ids, the four 57-entry routes, safe squares and pawn ids.

#include <array>
#include <cstdint>
#include <string_view>

namespace korvallo::ludo {

inline constexpr int kSeatCount = 4;
inline constexpr int kPawnsPerSeat = 4;
inline constexpr int kPawnCount = kSeatCount * kPawnsPerSeat;
inline constexpr int kRingSquares = 52;
inline constexpr int kHomeColumnLength = 5;
inline constexpr int kRouteLength = 57;
inline constexpr int kHomeIndex = 56;         // route index of a seat's home square
inline constexpr int kLastRingIndex = 50;     // route indexes 0..50 lie on the shared ring
inline constexpr int kSeatStartSpacing = 13;  // ring squares between one seat's start and the next

// Square ids: 0..51 the ring (0 = seat 1's start, growing in the direction of travel),
// 52..71 the home columns (five per seat, seat 1 first), 72..75 the home squares.
inline constexpr int kFirstHomeColumnSquare = kRingSquares;
inline constexpr int kFirstHomeSquare = kFirstHomeColumnSquare + kSeatCount * kHomeColumnLength;
inline constexpr int kSquareCount = kFirstHomeSquare + kSeatCount;
inline constexpr int kNoSquare = -1;

// Seat 1's tag is "yellow" and seat 3's "red": other parts of the game test those two strings.
enum class ColorTag : std::uint8_t { kYellow, kGreen, kRed, kBlue };

constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= kSeatCount;
}
constexpr bool IsPosition(int position) {
    return position >= 0 && position < kPawnsPerSeat;
}
constexpr bool IsPawnIndexNum(int pawn) {
    return pawn >= 0 && pawn < kPawnCount;
}

// PawnIndexNum: unique over the board, so a capture can find its victim from the number alone.
constexpr int PawnIndexNum(int seat, int position) {
    return (seat - 1) * kPawnsPerSeat + position;
}
constexpr int SeatOfPawn(int pawn) {
    return pawn / kPawnsPerSeat + 1;
}
constexpr int PositionOfPawn(int pawn) {
    return pawn % kPawnsPerSeat;
}

constexpr ColorTag TagOfSeat(int seat) {
    return static_cast<ColorTag>(seat - 1);
}
constexpr int SeatOfTag(ColorTag tag) {
    return static_cast<int>(tag) + 1;
}
std::string_view TagText(ColorTag tag);

// The ring square a seat's pawns enter when they leave the yard.
constexpr int StartCell(int seat) {
    return (seat - 1) * kSeatStartSpacing;
}

namespace board_detail {

// Built at compile time and looked up inline: move generation reads these on every roll.
struct Tables {
    std::array<std::array<std::int8_t, kRouteLength>, kSeatCount> routes{};
    std::array<bool, kSquareCount> protectedPlace{};
};

constexpr Tables MakeTables() {
    Tables tables;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        auto& route = tables.routes[seat - 1];
        for (int index = 0; index <= kLastRingIndex; ++index) {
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

inline constexpr Tables kTables = MakeTables();

}  // namespace board_detail

constexpr bool IsSquare(int square) {
    return square >= 0 && square < kSquareCount;
}

// Square id at a route index of a seat, or kNoSquare when seat or index is out of range.
constexpr int SquareAt(int seat, int routeIndex) {
    if (!IsSeat(seat) || routeIndex < 0 || routeIndex >= kRouteLength) {
        return kNoSquare;
    }
    return board_detail::kTables.routes[seat - 1][routeIndex];
}

// The route index of a square on a seat's route, or -1 when the route does not pass it.
int RouteIndexOf(int seat, int square);

constexpr bool IsRingSquare(int square) {
    return square >= 0 && square < kRingSquares;
}
// The ring cell (0..51) of a ring square, kNoSquare for any other square.
constexpr int RingCell(int square) {
    return IsRingSquare(square) ? square : kNoSquare;
}
// ProtectedPlace: the four starts and the four stars.
constexpr bool IsProtected(int square) {
    return IsSquare(square) && board_detail::kTables.protectedPlace[square];
}
// EndPoint: a seat's home square.
constexpr bool IsEndPoint(int square) {
    return square >= kFirstHomeSquare && square < kSquareCount;
}
// The seat whose home column or home square this is; 0 for ring squares and bad ids.
constexpr int OwnerSeat(int square) {
    if (square >= kFirstHomeSquare && square < kSquareCount) {
        return square - kFirstHomeSquare + 1;
    }
    if (square >= kFirstHomeColumnSquare && square < kFirstHomeSquare) {
        return (square - kFirstHomeColumnSquare) / kHomeColumnLength + 1;
    }
    return 0;
}

}  // namespace korvallo::ludo
