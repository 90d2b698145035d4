#pragma once
// The Snakes-and-Ladders board as a value: a starting spot beside the board (0) and squares
// 1..100 on a 10x10 serpentine, the fixed jump table shared by every board skin, and the move
// of one pawn by one throw. Header-only and constexpr, so the art generator draws the very
// table the game plays by.

#include <array>

namespace korvallo::snakes {

inline constexpr int kStartSpot = 0;
inline constexpr int kGoalSquare = 100;
// Waypoints of a pawn's path: the starting spot plus squares 1..100.
inline constexpr int kWaypointCount = kGoalSquare + 1;
inline constexpr int kBoardColumns = 10;
inline constexpr int kDieFaces = 6;

enum class JumpKind { kNone, kLadder, kSnake };

struct Jump {
    JumpKind kind;
    int from;
    int to;
};

inline constexpr std::array<Jump, 11> kJumps{{
    {JumpKind::kLadder, 3, 24},
    {JumpKind::kLadder, 12, 45},
    {JumpKind::kLadder, 32, 48},
    {JumpKind::kLadder, 41, 62},
    {JumpKind::kLadder, 49, 68},
    {JumpKind::kLadder, 61, 80},
    {JumpKind::kLadder, 73, 91},
    {JumpKind::kSnake, 39, 2},
    {JumpKind::kSnake, 86, 36},
    {JumpKind::kSnake, 88, 52},
    {JumpKind::kSnake, 97, 40},
}};

// The jump that starts on `square` (a ladder foot or a snake head), or kind kNone.
constexpr Jump JumpFrom(int square) {
    for (const Jump& jump : kJumps) {
        if (jump.from == square) {
            return jump;
        }
    }
    return Jump{JumpKind::kNone, square, square};
}

// Column from the left and row from the bottom (both 0-based) of square 1..100: square 1 is
// bottom-left, even rows run left to right and odd rows right to left.
struct SquareCell {
    int col;
    int row;
};
constexpr SquareCell CellOf(int square) {
    const int row = (square - 1) / kBoardColumns;
    const int step = (square - 1) % kBoardColumns;
    return SquareCell{row % 2 == 0 ? step : kBoardColumns - 1 - step, row};
}

// One pawn moved by one throw of 1..6.
struct Move {
    bool used = false;  // false: the throw would pass the goal and is void
    int from = 0;
    int landing = 0;  // the square the walk ends on (from + throw when used)
    int to = 0;       // where the pawn rests, after a ladder or snake
    JumpKind jump = JumpKind::kNone;
};

constexpr Move MoveBy(int from, int thrown) {
    Move move;
    move.from = from;
    move.landing = from;
    move.to = from;
    if (thrown < 1 || thrown > kDieFaces || from < kStartSpot || from + thrown > kGoalSquare) {
        return move;
    }
    move.used = true;
    move.landing = from + thrown;
    const Jump jump = JumpFrom(move.landing);
    move.jump = jump.kind;
    move.to = jump.to;
    return move;
}

namespace board_rules_checks {

constexpr bool TableIsSound() {
    for (const Jump& a : kJumps) {
        // Inside the board, never from the goal, and a ladder goes up while a snake goes down.
        if (a.from <= kStartSpot || a.from >= kGoalSquare || a.to <= kStartSpot ||
            a.to >= kGoalSquare) {
            return false;
        }
        if ((a.kind == JumpKind::kLadder) != (a.to > a.from)) {
            return false;
        }
        // No jump ends where another starts: a pawn never rests on a foot or a head.
        for (const Jump& b : kJumps) {
            if (&a != &b && (a.from == b.from || a.to == b.from)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(TableIsSound());
static_assert(CellOf(1).col == 0 && CellOf(1).row == 0);
static_assert(CellOf(10).col == 9 && CellOf(11).col == 9 && CellOf(11).row == 1);
static_assert(CellOf(100).col == 0 && CellOf(100).row == 9);

}  // namespace board_rules_checks

}  // namespace korvallo::snakes
