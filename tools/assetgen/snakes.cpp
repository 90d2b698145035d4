// Snakes and Ladders: 10x10 boards (the game's jump table drawn on every skin), pawn tokens and the
// menu tile. Square n sits in row (n - 1) / 10 from the bottom, running left to right on even
// rows and right to left on odd ones.
#include <cmath>
#include <string>

#include "../../src/snakes/board_rules.h"
#include "art.h"
#include "catalogue.h"
#include "pack_counts.h"
#include "palette.h"

namespace korvallo {

namespace {

// kBoard must stay 10 * kSquare, and the thumbnail's 250 pixels and 0.25 scale follow from it.
constexpr int kBoard = 1000;
constexpr double kSquare = 100;

struct Point {
    double x;
    double y;
};

// Rows count up from the bottom while cairo's y grows downwards, hence 9 - row. Square 1 lands at
// (50, 950), square 11 at (950, 850) and square 100 at (50, 50).
Point SquareCentre(int n) {
    const snakes::SquareCell cell = snakes::CellOf(n);
    return Point{cell.col * kSquare + kSquare / 2, (9 - cell.row) * kSquare + kSquare / 2};
}

// Five colours of each shade, one for each pair of rows from the bottom up.
struct SnakesSkin {
    Rgba light[5];
    Rgba dark[5];
    Rgba frame;
};

const SnakesSkin kSkins[kSnakeBoards] = {
    {{Hex(0xFFF3BF), Hex(0xD3F9D8), Hex(0xD0EBFF), Hex(0xFFE3E3), Hex(0xE5DBFF)},
     {Hex(0xFFD43B), Hex(0x69DB7C), Hex(0x4DABF7), Hex(0xFF8787), Hex(0x9775FA)},
     Hex(0x3B5BDB)},
    {{Hex(0xEBFBEE), Hex(0xD3F9D8), Hex(0xEBFBEE), Hex(0xD3F9D8), Hex(0xEBFBEE)},
     {Hex(0x51CF66), Hex(0x37B24D), Hex(0x51CF66), Hex(0x37B24D), Hex(0x51CF66)},
     Hex(0x7A4A22)},
    {{Hex(0xFFF0F6), Hex(0xF3D9FA), Hex(0xFFF0F6), Hex(0xF3D9FA), Hex(0xFFF0F6)},
     {Hex(0xF783AC), Hex(0xDA77F2), Hex(0xF783AC), Hex(0xDA77F2), Hex(0xF783AC)},
     Hex(0xC2255C)},
    {{Hex(0xE3FAFC), Hex(0xD0EBFF), Hex(0xE3FAFC), Hex(0xD0EBFF), Hex(0xE3FAFC)},
     {Hex(0x3BC9DB), Hex(0x4DABF7), Hex(0x3BC9DB), Hex(0x4DABF7), Hex(0x3BC9DB)},
     Hex(0x0B7285)},
};

void DrawSquares(cairo_t* cr, const SnakesSkin& skin) {
    for (int n = 1; n <= 100; ++n) {
        Point p = SquareCentre(n);
        int row = (n - 1) / 10;
        // Parity alone gives a true chequerboard because the rows turn back on themselves: 10 is
        // dark and 11, right above it, is light. Square 57 is in row 5, so it takes light[2].
        bool dark = (n % 2) == 0;
        Rgba c = dark ? skin.dark[row / 2] : skin.light[row / 2];
        double x = p.x - kSquare / 2;
        double y = p.y - kSquare / 2;
        cairo_rectangle(cr, x, y, kSquare, kSquare);
        SetLinear(cr, 0, y, 0, y + kSquare, Lighten(c, 0.1), c);
        cairo_fill(cr);
        // Inset by 1 with a width of 2, the line stays wholly inside its own square, so a
        // neighbour filled later cannot paint over half of it.
        cairo_rectangle(cr, x + 1, y + 1, kSquare - 2, kSquare - 2);
        Stroke(cr, Rgba{1, 1, 1, 0.35}, 2);
        TextStyle style;
        style.size = 28;
        style.fill = Hex(0xFFFFFF);
        style.outline = 2.5;
        DrawText(cr, std::to_string(n), x + 24, y + 22, style);
    }
    Point goal = SquareCentre(100);
    DrawStar(cr, goal.x + 8, goal.y + 10, 30, Hex(0xFFC107));
}

// Draws the ladder twice, first as a shadow moved 6 right and down, then in wood, with a thin
// highlight on top. The two ends must differ, because the length is a divisor.
void DrawLadder(cairo_t* cr, Point a, Point b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    // The unit normal times 20, so the rails stand 40 apart. From (110, 330) to (170, 90) the
    // length is about 247.4 and the normal about (19.4, 4.9).
    double nx = -dy / len * 20;
    double ny = dx / len * 20;
    for (int pass = 0; pass < 2; ++pass) {
        double off = pass == 0 ? 6 : 0;
        Rgba rail = pass == 0 ? Rgba{0, 0, 0, 0.25} : Hex(0xB5773F);
        int rungs = static_cast<int>(len / 34);
        // Starting at 1 and stopping short of rungs leaves both ends bare. A length of 247.4 gives
        // 7 intervals and so 6 rungs, about 35 apart.
        for (int i = 1; i < rungs; ++i) {
            double t = i / static_cast<double>(rungs);
            double x = a.x + dx * t + off;
            double y = a.y + dy * t + off;
            cairo_move_to(cr, x - nx, y - ny);
            cairo_line_to(cr, x + nx, y + ny);
        }
        Stroke(cr, pass == 0 ? rail : Hex(0xE0A96D), 8);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, a.x + side * nx + off, a.y + side * ny + off);
            cairo_line_to(cr, b.x + side * nx + off, b.y + side * ny + off);
        }
        Stroke(cr, rail, 11);
    }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, a.x + side * nx - 2, a.y + side * ny - 2);
        cairo_line_to(cr, b.x + side * nx - 2, b.y + side * ny - 2);
    }
    Stroke(cr, Rgba{1, 1, 1, 0.35}, 3);
}

// Strings overlapping circles along a wavy line, then paints the head over the end. The points
// must be at least 3 pixels apart, or steps becomes 0 and is divided by; the centres of two
// different squares are at least 100 apart.
void DrawSnake(cairo_t* cr, Point head, Point tail, Rgba body, Rgba stripe, int seed) {
    double dx = tail.x - head.x;
    double dy = tail.y - head.y;
    double len = std::hypot(dx, dy);
    double nx = -dy / len;
    double ny = dx / len;
    int steps = static_cast<int>(len / 3);
    // Long snakes get one wave per 220 pixels. Anything under 330 still gets 1.5, so short ones
    // bend too.
    double waves = std::max(1.5, len / 220);
    auto at = [&](double t) {
        // The second sine is 0 at both ends, so the body meets head and tail whatever phase the
        // seed gives. In between the sway stays within 34 pixels.
        double wiggle = std::sin(t * waves * 2 * kPi + seed) * 34 * std::sin(t * kPi);
        return Point{head.x + dx * t + nx * wiggle, head.y + dy * t + ny * wiggle};
    };
    // Shadow, then the body from tail to head so the head ends on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = steps; i >= 0; --i) {
            double t = i / static_cast<double>(steps);
            Point p = at(t);
            double r = 22 - 15 * t;
            if (pass == 0) {
                Circle(cr, p.x + 6, p.y + 8, r);
                // The faint fills add up where circles overlap. With radius 22 and steps of about
                // 3, some 14 layers of 0.05 give about half black; towards the tail, at radius 7,
                // the shadow is much lighter.
                Fill(cr, Rgba{0, 0, 0, 0.05});
            } else {
                // Bands are 26 pixels long, measured on the straight line. The one at the head has
                // the body colour, matching the head painted over it.
                bool band = static_cast<int>(t * len / 26) % 2 == 0;
                Circle(cr, p.x, p.y, r);
                Fill(cr, band ? body : stripe);
            }
        }
    }
    // A light line along the back.
    cairo_new_path(cr);
    for (int i = 0; i <= steps; i += 2) {
        double t = i / static_cast<double>(steps);
        Point p = at(t);
        double r = 22 - 15 * t;
        if (i == 0) {
            cairo_move_to(cr, p.x - r * 0.4, p.y - r * 0.4);
        } else {
            cairo_line_to(cr, p.x - r * 0.4, p.y - r * 0.4);
        }
    }
    Stroke(cr, Rgba{1, 1, 1, 0.3}, 4);
    // Head.
    Point p = head;
    Ellipse(cr, p.x, p.y, 32, 27);
    SetRadial(cr, p.x - 8, p.y - 8, 3, 36, Lighten(body, 0.3), body);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        Circle(cr, p.x + side * 13, p.y - 8, 9);
        Fill(cr, Hex(0xFFFFFF));
        Circle(cr, p.x + side * 13, p.y - 6, 5);
        Fill(cr, Hex(0x1F2340));
    }
    cairo_move_to(cr, p.x, p.y + 22);
    cairo_line_to(cr, p.x, p.y + 38);
    cairo_move_to(cr, p.x, p.y + 38);
    cairo_line_to(cr, p.x - 6, p.y + 46);
    cairo_move_to(cr, p.x, p.y + 38);
    cairo_line_to(cr, p.x + 6, p.y + 46);
    Stroke(cr, Hex(0xE03131), 4);
    Ellipse(cr, p.x, p.y + 10, 12, 5);
    Fill(cr, Darken(body, 0.3));
}

void DrawSnakesBoard(Output& out, int skin) {
    const SnakesSkin& s = kSkins[skin];
    Canvas canvas(kBoard, kBoard, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    DrawSquares(cr, s);
    cairo_rectangle(cr, 3, 3, kBoard - 6, kBoard - 6);
    Stroke(cr, s.frame, 6);
    // The game's own jump table: every skin shows exactly the ladders and snakes played.
    for (const snakes::Jump& j : snakes::kJumps) {
        if (j.kind == snakes::JumpKind::kLadder) {
            DrawLadder(cr, SquareCentre(j.from), SquareCentre(j.to));
        }
    }
    const Rgba bodies[4] = {Hex(0x2DBE60), Hex(0xE8453C), Hex(0x845EF7), Hex(0xFF9800)};
    const Rgba stripes[4] = {Hex(0xFFD43B), Hex(0xFFC9C9), Hex(0xE5DBFF), Hex(0xFFF3BF)};
    int i = 0;
    for (const snakes::Jump& j : snakes::kJumps) {
        if (j.kind == snakes::JumpKind::kSnake) {
            // i counts snakes only, so a given snake has the same colours on each skin, while skin
            // in the seed changes its curve.
            DrawSnake(cr, SquareCentre(j.from), SquareCentre(j.to), bodies[i % 4], stripes[i % 4],
                      i * 2 + skin);
            ++i;
        }
    }
    out.Png(canvas, {"Snakes/Boards/" + std::to_string(skin)});
    Canvas thumb(250, 250, Edges::kBleed);
    // The scale must come before the source is set, as cairo fixes a pattern to the user space of
    // that moment. The other way round the thumbnail would show an unscaled corner of the board.
    cairo_scale(thumb.Cr(), 0.25, 0.25);
    cairo_set_source_surface(thumb.Cr(), canvas.Surface(), 0, 0);
    cairo_paint(thumb.Cr());
    out.Png(thumb, {"Snakes/Thumbs/" + std::to_string(skin)});
}

void DrawTokens(Output& out) {
    for (const SeatColour& seat : kPawnColours) {
        Canvas canvas(96, 96);
        cairo_t* cr = canvas.Cr();
        Ellipse(cr, 48, 84, 34, 8);
        Fill(cr, Rgba{0, 0, 0, 0.3});
        Circle(cr, 48, 50, 38);
        Fill(cr, Hex(0xFFFFFF));
        GlossyCircleButton(
            cr, 48, 50, 33,
            ButtonTones{Lighten(seat.colour, 0.25), seat.colour, Darken(seat.colour, 0.3)}, 6);
        Circle(cr, 48, 47, 14);
        Stroke(cr, Rgba{1, 1, 1, 0.7}, 4);
        out.Png(canvas, {std::string("Snakes/token_") + seat.name});
    }
}

void DrawTile(Output& out) {
    Canvas canvas(420, 420);
    cairo_t* cr = canvas.Cr();
    SoftShadow(canvas, [](cairo_t* c) { RoundedRect(c, 20, 14, 380, 380, 48); });
    RoundedRect(cr, 20, 14, 380, 380, 48);
    SetLinear(cr, 0, 14, 0, 394, Hex(0x69DB7C), Hex(0x2B8A3E));
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, 20, 14, 380, 380, 48);
    cairo_clip(cr);
    // Five squares of 76 fill the tile's 380. The four corner squares are all tinted, so without
    // the clip they would stick out past the rounded corners.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if ((r + c) % 2 == 0) {
                cairo_rectangle(cr, 20 + c * 76, 14 + r * 76, 76, 76);
                Fill(cr, Rgba{1, 1, 1, 0.12});
            }
        }
    }
    DrawLadder(cr, Point{110, 330}, Point{170, 90});
    DrawSnake(cr, Point{300, 100}, Point{260, 330}, Hex(0xE8453C), Hex(0xFFC9C9), 1);
    cairo_restore(cr);
    GlossBand(
        cr, [](cairo_t* c) { RoundedRect(c, 20, 14, 380, 380, 48); }, 14, 120, 0.2);
    out.Png(canvas, {"ui/tile_snakes", "Snakes/tile"});
}

}  // namespace

void AddSnakesJobs(JobList& jobs) {
    for (int skin = 0; skin < kSnakeBoards; ++skin) {
        // skin is captured by value because a reference would outlive the loop variable.
        jobs.push_back({"snakes board " + std::to_string(skin),
                        [skin](Output& out) { DrawSnakesBoard(out, skin); }, 12});
    }
    jobs.push_back({"snakes tokens", DrawTokens, 1});
    jobs.push_back({"snakes tile", DrawTile, 2});
}

}  // namespace korvallo
