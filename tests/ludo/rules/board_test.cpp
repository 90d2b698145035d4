/*
 * Checks the geometry of the board: the mapping from a seat's route index to a square and back,
 * and the questions asked about squares and pawn numbers. A route runs along the shared ring,
 * turns into the seat's own column and ends at home. One parameterized test walks that route for
 * each seat, and the others scan the whole board or probe just outside it, where lookups must give
 * a defined answer.
 */
#include "ludo/rules/board.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <set>

namespace korvallo::ludo {
namespace {

struct RouteCase {
    int seat;
    int startCell;
    // The ring has 52 cells, so seat 2 starts on 13 and wraps round: (13 + 50) % 52 = 11.
    int lastRingCell;  // route index 50, the square before the turn into the home column
    std::string_view tag;
};

class SeatRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(SeatRoute, RunsOnceRoundTheRingIntoItsOwnColumnAndHome) {
    const auto [seat, startCell, lastRingCell, tag] = GetParam();
    EXPECT_EQ(SquareAt(seat, 0), startCell);
    EXPECT_EQ(StartCell(seat), startCell);
    EXPECT_EQ(SquareAt(seat, kLastRingIndex), lastRingCell);
    EXPECT_EQ(TagText(TagOfSeat(seat)), tag);

    // Collects the squares of the walk; its size equals the route length only if no square is
    // visited twice.
    std::set<int> squares;
    for (int index = 0; index < kRouteLength; ++index) {
        const int square = SquareAt(seat, index);
        squares.insert(square);
        EXPECT_EQ(RouteIndexOf(seat, square), index);
        const bool onRing = index <= kLastRingIndex;
        EXPECT_EQ(IsRingSquare(square), onRing) << "index " << index;
        // Ring squares belong to nobody and report seat 0; the column and home belong to the seat
        // whose route it is.
        EXPECT_EQ(OwnerSeat(square), onRing ? 0 : seat) << "index " << index;
        EXPECT_EQ(IsEndPoint(square), index == kHomeIndex) << "index " << index;
        // Index 0 has no step before it, and the column does not continue the ring's numbering, so
        // both are left out.
        if (index > 0 && onRing) {
            // The direction of travel: each ring step is the next ring cell.
            EXPECT_EQ(square, (SquareAt(seat, index - 1) + 1) % kRingSquares);
        }
    }
    EXPECT_EQ(squares.size(), static_cast<std::size_t>(kRouteLength));
    // The one ring square a seat never stands on is the one right before its start.
    EXPECT_EQ(RouteIndexOf(seat, (startCell + kRingSquares - 1) % kRingSquares), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, SeatRoute,
    ::testing::Values(RouteCase{1, 0, 50, "yellow"}, RouteCase{2, 13, 11, "green"},
                      RouteCase{3, 26, 24, "red"}, RouteCase{4, 39, 37, "blue"}),
    [](const auto& info) {
        // Test names within a suite must be unique, which the seat number already ensures.
        return "Seat" + std::to_string(info.param.seat) + testing_names::Readable(info.param.tag);
    });

TEST(BoardTest, RingSquaresAreSharedAndColumnsAreNot) {
    for (int square = 0; square < kSquareCount; ++square) {
        int routes = 0;
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            routes += RouteIndexOf(seat, square) >= 0 ? 1 : 0;
        }
        // Every route skips the ring square just before its own start.
        const bool beforeAStart = IsRingSquare(square) && (square + 1) % kSeatStartSpacing == 0;
        // A column square lies on one route only. Cells 12, 25, 38 and 51 come right before a
        // start, so one seat skips each of them and three routes remain; the other ring cells are
        // on all four.
        const int expected = !IsRingSquare(square) ? 1 : beforeAStart ? 3 : 4;
        EXPECT_EQ(routes, expected) << "square " << square;
    }
}

TEST(BoardTest, SafeSquaresAreTheStartsAndTheStarsAtTheSameIndexesOfEveryRoute) {
    int protectedCount = 0;
    for (int square = 0; square < kSquareCount; ++square) {
        protectedCount += IsProtected(square) ? 1 : 0;
    }
    // Four start squares and four stars.
    EXPECT_EQ(protectedCount, 8);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        std::set<int> safeIndexes;
        for (int index = 0; index < kRouteLength; ++index) {
            if (IsProtected(SquareAt(seat, index))) {
                safeIndexes.insert(index);
            }
        }
        // The starts are 13 cells apart, so shifting the pattern by a seat maps it onto itself:
        // start 0 gives 13, 26 and 39, star 8 gives 21, 34 and 47. No column square and no home
        // square is in the set.
        EXPECT_EQ(safeIndexes, (std::set<int>{0, 8, 13, 21, 26, 34, 39, 47})) << "seat " << seat;
    }
}

TEST(BoardTest, PawnNumbersAreUniqueAndNameTheirSeatAndPosition) {
    std::set<int> numbers;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        for (int position = 0; position < kPawnsPerSeat; ++position) {
            const int pawn = PawnIndexNum(seat, position);
            numbers.insert(pawn);
            EXPECT_EQ(SeatOfPawn(pawn), seat);
            EXPECT_EQ(PositionOfPawn(pawn), position);
        }
    }
    // Two pawns sharing a number would collapse in the set and leave it too small.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kPawnCount));
}

TEST(BoardTest, LookupsOutsideTheBoardFindNothing) {
    // Seats just below and above 1 to 4, and route indexes just before the first and just after
    // the last.
    for (auto [seat, index] : {std::pair{0, 0}, {5, 0}, {1, -1}, {1, kRouteLength}}) {
        EXPECT_EQ(SquareAt(seat, index), kNoSquare) << seat << "/" << index;
    }
    EXPECT_EQ(RouteIndexOf(1, kNoSquare), -1);
    EXPECT_EQ(RouteIndexOf(1, kSquareCount), -1);
    EXPECT_FALSE(IsProtected(kNoSquare));
    EXPECT_FALSE(IsEndPoint(kSquareCount));
    // A square off the board has no owner, the same answer as for a ring square.
    EXPECT_EQ(OwnerSeat(-5), 0);
}

}  // namespace
}  // namespace korvallo::ludo
