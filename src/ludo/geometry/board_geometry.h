// The fixed cell layout of every Ludo board picture, by which the match screen places pawns.
#pragma once

// Cells are (col, row) in the 15x15 grid, 0-based from the top-left of the unrotated picture;
// a cell spans [col * 68, col * 68 + 68) pixels of the 1020x1020 picture. The picture's natural
// layout has green top-left, red top-right, yellow bottom-left and blue bottom-right.

namespace korvallo {

struct BoardCell {
    int col;
    int row;
};

// Fractional cell coordinates, for spots that do not sit on a cell centre.
struct BoardSpot {
    double col;
    double row;
};

inline constexpr int kBoardGridCells = 15;
inline constexpr int kBoardCellPixels = 68;
inline constexpr int kBoardPixels = kBoardGridCells * kBoardCellPixels;
inline constexpr int kBoardRingSquares = 52;
inline constexpr int kBoardHomeColumnCells = 5;
inline constexpr int kBoardRouteLength = 57;

// Sides in clockwise order around the board, starting at the bottom-left yard.
enum class BoardSide : int { Yellow = 0, Green = 1, Red = 2, Blue = 3 };

// The shared ring, clockwise, starting at the yellow start square.
inline constexpr BoardCell kBoardRing[kBoardRingSquares] = {
    {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9},  {5, 8},  {4, 8},  {3, 8},  {2, 8},
    {1, 8},  {0, 8},  {0, 7},  {0, 6},  {1, 6},  {2, 6},  {3, 6},  {4, 6},  {5, 6},
    {6, 5},  {6, 4},  {6, 3},  {6, 2},  {6, 1},  {6, 0},  {7, 0},  {8, 0},  {8, 1},
    {8, 2},  {8, 3},  {8, 4},  {8, 5},  {9, 6},  {10, 6}, {11, 6}, {12, 6}, {13, 6},
    {14, 6}, {14, 7}, {14, 8}, {13, 8}, {12, 8}, {11, 8}, {10, 8}, {9, 8},  {8, 9},
    {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {7, 14}, {6, 14},
};

// Ring index of each side's start square (route index 0) and of the star 8 squares further on.
inline constexpr int kBoardStartRing[4] = {0, 13, 26, 39};
inline constexpr int kBoardStarRing[4] = {8, 21, 34, 47};

// Route indexes 51..55: the side's home column from the ring towards the centre.
inline constexpr BoardCell kBoardHomeColumn[4][kBoardHomeColumnCells] = {
    {{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}},
    {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}},
    {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}},
    {{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}},
};

// Route index 56: the centre of the side's home triangle (its centroid is this cell's centre).
inline constexpr BoardCell kBoardHomeSquare[4] = {{7, 8}, {6, 7}, {7, 6}, {8, 7}};

// Top-left cell of each side's 6x6 yard.
inline constexpr BoardCell kBoardYardOrigin[4] = {{0, 9}, {0, 0}, {9, 0}, {9, 9}};

// The four white pawn spots of each yard: top-left, top-right, bottom-left, bottom-right.
inline constexpr BoardSpot kBoardYardSpots[4][4] = {
    {{1.5, 10.5}, {3.5, 10.5}, {1.5, 12.5}, {3.5, 12.5}},
    {{1.5, 1.5}, {3.5, 1.5}, {1.5, 3.5}, {3.5, 3.5}},
    {{10.5, 1.5}, {12.5, 1.5}, {10.5, 3.5}, {12.5, 3.5}},
    {{10.5, 10.5}, {12.5, 10.5}, {10.5, 12.5}, {12.5, 12.5}},
};

// The cell of a side's route index 0..56.
constexpr BoardCell BoardRouteCell(BoardSide side, int index) {
    int s = static_cast<int>(side);
    if (index <= 50) {
        return kBoardRing[(kBoardStartRing[s] + index) % kBoardRingSquares];
    }
    if (index <= 55) {
        return kBoardHomeColumn[s][index - 51];
    }
    return kBoardHomeSquare[s];
}

// Pixel centre of a (possibly fractional) cell coordinate on the 1020-px picture.
constexpr double BoardCellCentrePixels(double cell) {
    return (cell + 0.5) * kBoardCellPixels;
}

namespace board_geometry_checks {

constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
constexpr bool Touching(BoardCell a, BoardCell b) {
    int dc = Abs(a.col - b.col);
    int dr = Abs(a.row - b.row);
    return (dc | dr) != 0 && dc <= 1 && dr <= 1;
}
constexpr bool Same(BoardCell a, BoardCell b) {
    return a.col == b.col && a.row == b.row;
}
constexpr bool InYard(BoardCell c) {
    for (BoardCell o : kBoardYardOrigin) {
        if (c.col >= o.col && c.col < o.col + 6 && c.row >= o.row && c.row < o.row + 6) {
            return true;
        }
    }
    return false;
}

constexpr bool RingIsClosedWalk() {
    for (int i = 0; i < kBoardRingSquares; ++i) {
        if (!Touching(kBoardRing[i], kBoardRing[(i + 1) % kBoardRingSquares])) {
            return false;
        }
    }
    return true;
}

constexpr bool RingCellsAreDistinctAndOnTheCross() {
    for (int i = 0; i < kBoardRingSquares; ++i) {
        BoardCell c = kBoardRing[i];
        bool inGrid =
            c.col >= 0 && c.col < kBoardGridCells && c.row >= 0 && c.row < kBoardGridCells;
        bool inCentre = c.col >= 6 && c.col <= 8 && c.row >= 6 && c.row <= 8;
        if (!inGrid || inCentre || InYard(c)) {
            return false;
        }
        for (int j = i + 1; j < kBoardRingSquares; ++j) {
            if (Same(c, kBoardRing[j])) {
                return false;
            }
        }
    }
    return true;
}

// Each route walks from its start square without gaps into its own home triangle, and its
// start square lies beside its own yard.
constexpr bool RoutesAreWalks() {
    for (int s = 0; s < 4; ++s) {
        BoardSide side = static_cast<BoardSide>(s);
        for (int i = 0; i + 1 < kBoardRouteLength - 1; ++i) {
            if (!Touching(BoardRouteCell(side, i), BoardRouteCell(side, i + 1))) {
                return false;
            }
        }
        BoardCell start = kBoardRing[kBoardStartRing[s]];
        BoardCell o = kBoardYardOrigin[s];
        bool besideYard = start.col >= o.col - 1 && start.col <= o.col + 6 &&
                          start.row >= o.row - 1 && start.row <= o.row + 6;
        BoardCell last = kBoardHomeColumn[s][kBoardHomeColumnCells - 1];
        BoardCell home = kBoardHomeSquare[s];
        bool columnEndsAtCentre = Abs(last.col - 7) + Abs(last.row - 7) == 2;
        bool homeInCentre = Abs(home.col - 7) + Abs(home.row - 7) == 1;
        if (!besideYard || !columnEndsAtCentre || !homeInCentre ||
            kBoardStarRing[s] != kBoardStartRing[s] + 8) {
            return false;
        }
    }
    return true;
}

static_assert(RingIsClosedWalk(), "every ring square touches the next one");
static_assert(RingCellsAreDistinctAndOnTheCross(), "ring squares are distinct cross cells");
static_assert(RoutesAreWalks(), "each route runs without gaps from its start to its home");

}  // namespace board_geometry_checks

}  // namespace korvallo
