// The Ludo boards: one picture per board skin, all on the same 15x15 grid of board_geometry.h.
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "ludo/geometry/board_geometry.h"
#include "pack_counts.h"
#include "palette.h"
#include "rng.h"

namespace korvallo {

namespace {

enum class Grain { None, Wood, Stars, Dots, Marble };

// The look of one board. The geometry is common to all skins, so a new skin needs only colours, a
// grain and the two tuning values at the end.
struct BoardTheme {
    Rgba frameTop;
    Rgba frameBottom;
    Rgba cell;
    Rgba cellShade;
    Rgba star;
    Grain grain;
    double seatSaturation;  // 1 keeps the house seat colours; below 1 mixes them toward grey
    // Set for skins with dark cells: it gives a fainter cell bevel, a stronger bed behind the
    // track and fixed blue yard plates instead of ones derived from the cell colour.
    bool darkCells;
};

// The position in this table is the board number used in the picture names and in the seed, so
// reordering entries renumbers the boards.
const BoardTheme kThemes[kLudoBoards] = {
    {Hex(0x5C7CFA), Hex(0x2B3F9E), Hex(0xFFFFFF), Hex(0xE3E8F4), Hex(0x9AA3C0), Grain::None, 1.0,
     false},
    {Hex(0xB5773F), Hex(0x7A4A22), Hex(0xF8EBD0), Hex(0xE6D0A8), Hex(0xA87B4A), Grain::Wood, 0.9,
     false},
    {Hex(0x27306B), Hex(0x10163D), Hex(0x2C3770), Hex(0x222B5C), Hex(0xFFD54A), Grain::Stars, 1.0,
     true},
    {Hex(0xFF8FC7), Hex(0xE0529C), Hex(0xFFF5FA), Hex(0xFBDDEB), Hex(0xF06AAE), Grain::Dots, 1.0,
     false},
    {Hex(0x3BC9DB), Hex(0x1971C2), Hex(0xF1FCFF), Hex(0xCDEFF8), Hex(0x3BA3D0), Grain::Dots, 1.0,
     false},
    {Hex(0x51CF66), Hex(0x1F7A3A), Hex(0xF4FFF2), Hex(0xD5F2D0), Hex(0x5FAE5F), Grain::Wood, 0.95,
     false},
    {Hex(0x9775FA), Hex(0x4C2A9E), Hex(0xFFFBEF), Hex(0xF1E6C8), Hex(0xD4A017), Grain::Stars, 1.0,
     false},
    {Hex(0xA5D8FF), Hex(0x4DABF7), Hex(0xFFFFFF), Hex(0xDDEFFF), Hex(0x74C0FC), Grain::Dots, 0.9,
     false},
    {Hex(0xFFA94D), Hex(0xE8590C), Hex(0xFFF4E6), Hex(0xFFE0C2), Hex(0xF08C00), Grain::None, 1.0,
     false},
    {Hex(0xADB5BD), Hex(0x5C636A), Hex(0xFAFAFA), Hex(0xE5E7EA), Hex(0x8D939A), Grain::Marble, 0.95,
     false},
    {Hex(0x1B1B2F), Hex(0x050510), Hex(0x1E1E3A), Hex(0x16162C), Hex(0x3DDCFF), Grain::Stars, 1.0,
     true},
    {Hex(0xFFE066), Hex(0xD99100), Hex(0xFFFDF3), Hex(0xF7EBC4), Hex(0xE0A100), Grain::Dots, 1.0,
     false},
};

constexpr double kCell = kBoardCellPixels;

// Sides run 0 yellow, 1 green, 2 red, 3 blue, the same order as the triangles in DrawCentre and
// the side index of the kBoard tables. A value outside 0 to 3 would read past the array. The grey
// is the plain average of the three channels.
Rgba SeatColour(int side, const BoardTheme& theme) {
    const Rgba seats[4] = {kSeatYellow, kSeatGreen, kSeatRed, kSeatBlue};
    Rgba c = seats[side];
    double grey = (c.r + c.g + c.b) / 3;
    return Mix(Rgba{grey, grey, grey, 1}, c, theme.seatSaturation);
}

// Draws the pattern over the whole board in board coordinates and leaves it to the clip to limit
// what shows. DrawBoard calls it for the frame and DrawYard once more for each yard. Each call
// takes further numbers from the same rng, so the random grains differ from call to call, and
// adding a call shifts the patterns drawn after it.
void DrawGrain(cairo_t* cr, const BoardTheme& theme, Rng& rng) {
    cairo_save(cr);
    RoundedRect(cr, 0, 0, kBoardPixels, kBoardPixels, 30);
    // cairo_clip intersects with the clip already set, so a caller's smaller clip, such as a yard,
    // still holds. The restore at the end removes only this one.
    cairo_clip(cr);
    switch (theme.grain) {
        case Grain::Wood:
            for (int i = 0; i < 70; ++i) {
                double y = rng.Range(0, kBoardPixels);
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                for (int x = 0; x <= kBoardPixels; x += 60) {
                    // A wave 6 pixels high. Adding i to the phase shifts each line against the one
                    // before, so the grain lines do not run parallel.
                    cairo_line_to(cr, x, y + 6 * std::sin(x / 140.0 + i));
                }
                Stroke(cr, Rgba{0, 0, 0, rng.Range(0.04, 0.10)}, rng.Range(1.5, 4));
            }
            break;
        case Grain::Stars:
            for (int i = 0; i < 90; ++i) {
                double x = rng.Range(0, kBoardPixels);
                double y = rng.Range(0, kBoardPixels);
                StarPath(cr, x, y, rng.Range(3, 8), 1.5, 4, 0);
                Fill(cr, Rgba{1, 1, 1, rng.Range(0.15, 0.45)});
            }
            break;
        case Grain::Dots:
            for (int y = 0; y < kBoardPixels; y += 34) {
                // Odd rows start half a step to the right: y = 34 gives 1 % 2 * 17 = 17, y = 68
                // gives 0. The dots form a staggered pattern instead of a square grid.
                for (int x = (y / 34) % 2 * 17; x < kBoardPixels; x += 34) {
                    Circle(cr, x, y, 5);
                    Fill(cr, Rgba{1, 1, 1, 0.12});
                }
            }
            break;
        case Grain::Marble:
            for (int i = 0; i < 26; ++i) {
                cairo_new_path(cr);
                // Starting up to 100 pixels outside the board lets veins enter across the left and
                // top edges.
                double x = rng.Range(-100, kBoardPixels);
                double y = rng.Range(-100, kBoardPixels);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + rng.Range(50, 300), y + rng.Range(-100, 200),
                               x + rng.Range(100, 400), y + rng.Range(0, 300),
                               x + rng.Range(200, 600), y + rng.Range(100, 500));
                Stroke(cr, Rgba{1, 1, 1, rng.Range(0.08, 0.2)}, rng.Range(2, 6));
            }
            break;
        case Grain::None:
            break;
    }
    cairo_restore(cr);
}

// Paints one square of the grid, inset by 3 pixels, so 6 pixels of the bed show between
// neighbours. Painting a cell again covers the earlier one, which DrawBoard uses for the start
// squares.
void DrawTrackCell(cairo_t* cr, BoardCell c, Rgba top, Rgba bottom, const BoardTheme& theme) {
    double x = c.col * kCell;
    double y = c.row * kCell;
    RoundedRect(cr, x + 3, y + 3, kCell - 6, kCell - 6, 12);
    SetLinear(cr, 0, y, 0, y + kCell, top, bottom);
    cairo_fill(cr);
    // The inset grows by 1.5 and the corner radius shrinks by 1.5, from 12 to 10.5, so the bevel
    // line follows the cell's corners evenly.
    RoundedRect(cr, x + 4.5, y + 4.5, kCell - 9, kCell - 9, 10.5);
    SetColour(cr, theme.darkCells ? Rgba{1, 1, 1, 0.10} : Rgba{1, 1, 1, 0.7});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A white arrow in the cell pointing along (dx, dy).
void DrawArrow(cairo_t* cr, BoardCell c, int dx, int dy, Rgba colour) {
    cairo_save(cr);
    cairo_translate(cr, (c.col + 0.5) * kCell, (c.row + 0.5) * kCell);
    // The arrow below is drawn pointing along +x and turned into place. Because y grows downward,
    // (0, 1) gives a quarter turn that points it down the board, and (-1, 0) points it left. Only
    // the direction matters, not the length of (dx, dy).
    cairo_rotate(cr, std::atan2(dy, dx));
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 0);
    cairo_line_to(cr, 2, -17);
    cairo_line_to(cr, 2, -7);
    cairo_line_to(cr, -18, -7);
    cairo_line_to(cr, -18, 7);
    cairo_line_to(cr, 2, 7);
    cairo_line_to(cr, 2, 17);
    cairo_close_path(cr);
    SetColour(cr, colour);
    // Keeps the path, so the thin dark outline can be stroked along the same arrow.
    cairo_fill_preserve(cr);
    SetColour(cr, Rgba{0, 0, 0, 0.12});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Some skins seat the pawns on a round plate instead of a rounded square.
bool RoundPlate(const BoardTheme& theme) {
    return theme.grain == Grain::Dots || theme.grain == Grain::Marble;
}

// Builds a yard from the bottom up: tray, sheen, grain, plate with its shadow, then the pawn
// spots. The grain has to come before the plate, or it would run across the plate too.
void DrawYard(Canvas& canvas, int side, const BoardTheme& theme, Rng& rng) {
    cairo_t* cr = canvas.Cr();
    BoardCell o = kBoardYardOrigin[side];
    Rgba seat = SeatColour(side, theme);
    double x = o.col * kCell + 6;
    double y = o.row * kCell + 6;
    // The yard is 6 cells wide, less the 6 pixel margin on both sides that x and y already allow
    // for.
    double s = 6 * kCell - 12;
    RoundedRect(cr, x, y, s, s, 34);
    SetLinear(cr, x, y, x + s, y + s, Lighten(seat, 0.18), Darken(seat, 0.12));
    cairo_fill(cr);
    // Soft inner sheen so the yard reads as a raised tray.
    RoundedRect(cr, x, y, s, s, 34);
    SetLinear(cr, 0, y, 0, y + s * 0.5, Rgba{1, 1, 1, 0.22}, Rgba{1, 1, 1, 0});
    cairo_fill(cr);
    // The skin's material runs across the yards too, not only the thin frame between cells.
    cairo_save(cr);
    // This clip and the one inside DrawGrain combine, so the board-wide pattern shows only within
    // this yard's rounded corners.
    RoundedRect(cr, x, y, s, s, 34);
    cairo_clip(cr);
    DrawGrain(cr, theme, rng);
    cairo_restore(cr);
    double cx = (o.col + 3) * kCell;
    double cy = (o.row + 3) * kCell;
    double inner = 4.3 * kCell;
    bool round = RoundPlate(theme);
    // One outline serves both the shadow and the plate, so the two cannot drift apart. The
    // circle's radius is 0.56 * 4.3 = about 2.4 cells, a little more than the square's half width
    // of 2.15, and still inside the 6 cell yard.
    auto innerShape = [=](cairo_t* c) {
        if (round) {
            Circle(c, cx, cy, inner * 0.56);
        } else {
            RoundedRect(c, cx - inner / 2, cy - inner / 2, inner, inner, 40);
        }
    };
    DropShadow(cr, innerShape, 14, 0, 6, Rgba{0, 0, 0, 0.28});
    innerShape(cr);
    // Plates follow the skin's cell colour so each board keeps one material throughout.
    SetLinear(cr, 0, cy - inner / 2, 0, cy + inner / 2,
              theme.darkCells ? Hex(0x3A4580) : Lighten(theme.cell, 0.3),
              theme.darkCells ? Hex(0x2A3263) : theme.cellShade);
    cairo_fill(cr);
    for (const BoardSpot& spot : kBoardYardSpots[side]) {
        double px = BoardCellCentrePixels(spot.col);
        double py = BoardCellCentrePixels(spot.row);
        // Each spot is layered: a shadow 3 pixels lower, a ring of radius 42 in the seat colour,
        // then a pale disc of radius 30 whose light centre sits 8 pixels above the middle.
        Circle(cr, px, py + 3, 42);
        Fill(cr, Rgba{0, 0, 0, 0.12});
        Circle(cr, px, py, 42);
        SetLinear(cr, 0, py - 42, 0, py + 42, Lighten(seat, 0.1), Darken(seat, 0.15));
        cairo_fill(cr);
        Circle(cr, px, py, 30);
        SetRadial(cr, px, py - 8, 2, 32, Lighten(seat, 0.65), Lighten(seat, 0.35));
        cairo_fill(cr);
        Circle(cr, px, py, 30);
        Stroke(cr, Rgba{1, 1, 1, 0.8}, 3);
    }
}

void DrawCentre(cairo_t* cr, const BoardTheme& theme) {
    double a = 6 * kCell;
    double b = 9 * kCell;
    double m = 7.5 * kCell;
    struct Tri {
        double x1, y1, x2, y2;
        int side;
    };
    const Tri tris[4] = {
        {a, b, b, b, 0},  // bottom: yellow
        {a, a, a, b, 1},  // left: green
        {a, a, b, a, 2},  // top: red
        {b, a, b, b, 3},  // right: blue
    };
    for (const Tri& t : tris) {
        Rgba seat = SeatColour(t.side, theme);
        cairo_new_path(cr);
        cairo_move_to(cr, t.x1, t.y1);
        cairo_line_to(cr, t.x2, t.y2);
        cairo_line_to(cr, m, m);
        cairo_close_path(cr);
        // The gradient starts at the middle of the outer edge and ends at the board's centre. For
        // the bottom triangle it goes from (7.5, 9) to (7.5, 7.5) in cells, so all four grow
        // lighter inward.
        double ex = (t.x1 + t.x2) / 2;
        double ey = (t.y1 + t.y2) / 2;
        SetLinear(cr, ex, ey, m, m, Darken(seat, 0.08), Lighten(seat, 0.3));
        cairo_fill_preserve(cr);
        SetColour(cr, Rgba{1, 1, 1, 0.9});
        cairo_set_line_width(cr, 4);
        // The triangles have 45 degree corners, where mitred joins would push the white outline
        // out in long points.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    Circle(cr, m, m + 3, 30);
    Fill(cr, Rgba{0, 0, 0, 0.2});
    Circle(cr, m, m, 30);
    SetLinear(cr, 0, m - 30, 0, m + 30, Hex(0xFFFFFF), Hex(0xE3E8F4));
    cairo_fill(cr);
    DrawStar(cr, m, m, 20, Hex(0xFFC107));
}

// Paints from back to front: frame, grain, the bed of the cross, yards, plain ring, coloured
// squares with their marks, and the centre last. n must be from 0 to kLudoBoards - 1, as it
// indexes kThemes.
void DrawBoard(Output& out, int n) {
    const BoardTheme& theme = kThemes[n];
    Canvas canvas(kBoardPixels, kBoardPixels, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    // The seed depends only on the board number, so which thread draws a board, and when, has no
    // effect on its pattern.
    Rng rng(SeedFor("board" + std::to_string(n)));

    RoundedRect(cr, 0, 0, kBoardPixels, kBoardPixels, 30);
    SetLinear(cr, 0, 0, kBoardPixels, kBoardPixels, theme.frameTop, theme.frameBottom);
    cairo_fill(cr);
    DrawGrain(cr, theme, rng);
    RoundedRect(cr, 3, 3, kBoardPixels - 6, kBoardPixels - 6, 28);
    Stroke(cr, Rgba{1, 1, 1, 0.35}, 4);

    // The cross behind the track cells: a slightly darker bed gives the cells their outline.
    for (int pass = 0; pass < 2; ++pass) {
        double x = pass == 0 ? 6 * kCell : 0;
        double y = pass == 0 ? 0 : 6 * kCell;
        double w = pass == 0 ? 3 * kCell : kBoardPixels;
        double h = pass == 0 ? kBoardPixels : 3 * kCell;
        RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, 16);
        Fill(cr, theme.darkCells ? Rgba{0, 0, 0, 0.35} : Rgba{0, 0, 0, 0.12});
    }

    for (int side = 0; side < 4; ++side) {
        DrawYard(canvas, side, theme, rng);
    }

    Rgba cellTop = theme.cell;
    Rgba cellBottom = theme.cellShade;
    // The whole ring is painted plain first; the loop over the sides then paints the start squares
    // again in colour and puts arrows and stars on top.
    for (int i = 0; i < kBoardRingSquares; ++i) {
        DrawTrackCell(cr, kBoardRing[i], cellTop, cellBottom, theme);
    }
    for (int side = 0; side < 4; ++side) {
        Rgba seat = SeatColour(side, theme);
        for (BoardCell c : kBoardHomeColumn[side]) {
            DrawTrackCell(cr, c, Lighten(seat, 0.12), Darken(seat, 0.08), theme);
        }
        // Start square: seat colour with an arrow along the way the pawns leave.
        int start = kBoardStartRing[side];
        BoardCell sc = kBoardRing[start];
        // The remainder wraps the last ring square round to square 0, so a start at the end of the
        // ring would still find its neighbour.
        BoardCell next = kBoardRing[(start + 1) % kBoardRingSquares];
        DrawTrackCell(cr, sc, Lighten(seat, 0.12), Darken(seat, 0.08), theme);
        DrawArrow(cr, sc, next.col - sc.col, next.row - sc.row, Rgba{1, 1, 1, 0.95});
        // The square before the home column points into it.
        BoardCell entry = BoardRouteCell(static_cast<BoardSide>(side), 50);
        BoardCell first = kBoardHomeColumn[side][0];
        // This square keeps the plain cell colour, so its arrow takes the seat colour; the start
        // arrow is white because it lies on a coloured square.
        DrawArrow(cr, entry, first.col - entry.col, first.row - entry.row, WithAlpha(seat, 0.9));
        // Safe star square.
        BoardCell star = kBoardRing[kBoardStarRing[side]];
        double px = (star.col + 0.5) * kCell;
        double py = (star.row + 0.5) * kCell;
        // The same star three times: a shadow 2 pixels lower, the body, and a smaller pale star
        // for shine. Each fill uses up its path, so each is built anew.
        RoundedStarPath(cr, px, py + 2, 25, 12, 5);
        Fill(cr, Rgba{0, 0, 0, 0.15});
        RoundedStarPath(cr, px, py, 25, 12, 5);
        SetLinear(cr, 0, py - 25, 0, py + 25, Lighten(theme.star, 0.3), theme.star);
        cairo_fill(cr);
        RoundedStarPath(cr, px, py, 14, 7, 5);
        Fill(cr, Rgba{1, 1, 1, 0.35});
    }
    DrawCentre(cr, theme);
    std::string num = std::to_string(n);
    out.Png(canvas, {"Boards/" + num, "shop/Boards/Boards/" + num});
}

}  // namespace

// Adds one job per board at cost 20, well above the lucky jobs' 1 to 6, so main's sort starts
// boards ahead of those. The lambda copies n because it runs after this loop has ended; a
// reference would dangle by then.
void AddLudoBoardJobs(JobList& jobs) {
    for (int n = 0; n < kLudoBoards; ++n) {
        jobs.push_back({"board " + std::to_string(n), [n](Output& out) { DrawBoard(out, n); }, 20});
    }
}

}  // namespace korvallo
