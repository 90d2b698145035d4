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

// Square id at a route index of a seat, or kNoSquare when seat or index is out of range.
int SquareAt(int seat, int routeIndex);

// The route index of a square on a seat's route, or -1 when the route does not pass it.
int RouteIndexOf(int seat, int square);

bool IsRingSquare(int square);
// The ring cell (0..51) of a ring square, kNoSquare for any other square.
int RingCell(int square);
bool IsProtected(int square);  // ProtectedPlace: the four starts and the four stars
bool IsEndPoint(int square);   // a seat's home square
// The seat whose home column or home square this is; 0 for ring squares and bad ids.
int OwnerSeat(int square);

}  // namespace korvallo::ludo
