// The golden-dice bonus: a golden die (faces and tumble), the six-square prize board, the
// pawn that jumps along it and the golden-die icon for the menu badge.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "catalogue.h"
#include "dice_art.h"
#include "pack_counts.h"

namespace korvallo {

namespace {

// DrawBoard repeats the first three colours for the squares that pay and their numbers, so a new
// gold has to be changed there as well.
const DiceSkin kGolden{Hex(0xFFE680), Hex(0xE0A100),   Hex(0x7A4A00),
                       Hex(0xE8453C), PipShape::Round, DiceFinish::Speckles};

void DrawDice(Output& out) {
    // The same seed goes to every face and tumble frame, so they differ only in the value or frame
    // number passed.
    std::uint64_t seed = SeedFor("golden die");
    for (int v = 1; v <= 6; ++v) {
        std::vector<std::string> paths = {"Golden/DiceSides/" + std::to_string(v)};
        // The six doubles as the general picture of the die: it is drawn once and saved under
        // three names.
        if (v == 6) {
            paths.push_back("Golden/dice");
            paths.push_back("ui/golden_dice");
        }
        out.Png(DiceFace(kGolden, v, seed), paths);
    }
    // Frames are numbered from 0, unlike the faces, which start at 1.
    for (int f = 0; f < kDiceRollFrames; ++f) {
        out.Png(DiceRollFrame(kGolden, f, seed), {"Golden/DiceRoll/" + std::to_string(f)});
    }
}

void DrawBoard(Output& out) {
    // Start square on the left, then squares 1..6; 1, 5 and 6 pay.
    constexpr int kW = 1000;
    constexpr int kH = 260;
    Canvas canvas(kW, kH, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 0, 0, kW, kH, 48);
    SetLinear(cr, 0, 0, 0, kH, Hex(0x5F3DC4), Hex(0x3A1C71));
    cairo_fill(cr);
    // The line is 6 wide and centred on a path 4 inside the edge, so it covers 1 to 7 and is not
    // clipped. The radius shrinks by the same 4 to keep the corners parallel.
    RoundedRect(cr, 4, 4, kW - 8, kH - 8, 44);
    Stroke(cr, Hex(0xFFD54A), 6);
    const char* prizes[7] = {"START", "5000", "", "", "", "8000", "10000"};
    for (int i = 0; i < 7; ++i) {
        // A square is 126 wide with 12 between neighbours, hence the step of 138. The last one
        // spans 850 to 976 of the 1000.
        double x = 22 + i * 138;
        double y = 50;
        // The start square has text too, so text alone does not make a square pay.
        bool pays = prizes[i][0] != '\0' && i > 0;
        RoundedRect(cr, x, y + 8, 126, 160, 26);
        Fill(cr, Rgba{0, 0, 0, 0.3});
        RoundedRect(cr, x, y, 126, 160, 26);
        if (i == 0) {
            SetLinear(cr, 0, y, 0, y + 160, Hex(0x3FD47A), Hex(0x1FA855));
        } else if (pays) {
            SetLinear(cr, 0, y, 0, y + 160, Hex(0xFFE680), Hex(0xE0A100));
        } else {
            SetLinear(cr, 0, y, 0, y + 160, Hex(0xE9ECEF), Hex(0xADB5BD));
        }
        cairo_fill(cr);
        if (i > 0) {
            TextStyle num;
            num.size = 40;
            num.fill = pays ? Hex(0x7A4A00) : Hex(0x6B7090);
            DrawText(cr, std::to_string(i), x + 63, y + 36, num);
        }
        if (pays) {
            DrawCoin(cr, x + 63, y + 86, 24);
            // Text longer than four characters gets the smaller size: "10000" uses 28, "5000" uses
            // 32.
            ArtText(cr, prizes[i], x + 63, y + 134, std::string(prizes[i]).size() > 4 ? 28 : 32);
        } else if (i == 0) {
            ArtText(cr, prizes[0], x + 63, y + 80, 26);
        } else {
            TextStyle miss;
            miss.size = 54;
            miss.fill = Hex(0x868E96);
            DrawText(cr, "x", x + 63, y + 100, miss);
        }
        // Comes last so that the gloss lies over the number and the coin as well as the square.
        GlossBand(
            cr, [=](cairo_t* c) { RoundedRect(c, x, y, 126, 160, 26); }, y, 50, 0.25);
    }
    out.Png(canvas, {"Golden/board"});
}

void DrawPawn(Output& out) {
    Canvas canvas(96, 128);
    canvas.SetAnchor(48, 108);  // its foot, where the board stands it
    cairo_t* cr = canvas.Cr();
    Ellipse(cr, 48, 114, 38, 9);
    Fill(cr, Rgba{0, 0, 0, 0.3});
    // Only builds the outline, so the stroke and the fill below work on one and the same path.
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 32, 50);
        cairo_curve_to(c, 30, 74, 18, 92, 12, 104);
        cairo_line_to(c, 84, 104);
        cairo_curve_to(c, 78, 92, 66, 74, 64, 50);
        cairo_close_path(c);
        Ellipse(c, 48, 106, 37, 12);
        Circle(c, 48, 36, 27);
    };
    body(cr);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The white goes down before the gold and keeps the path. Half of the 9 units lies outside the
    // outline and remains as a rim of 4.5.
    cairo_stroke_preserve(cr);
    SetLinear(cr, 10, 0, 86, 0, Hex(0xFFF0A0), Hex(0xC88A00));
    cairo_fill(cr);
    // Same circle as the head in `body`; keep the two equal. The gradient starts up and left of
    // its centre, which makes the head look round.
    Circle(cr, 48, 36, 27);
    SetRadial(cr, 38, 26, 2, 34, Hex(0xFFF6C8), Hex(0xE0A100));
    cairo_fill(cr);
    StarPath(cr, 48, 38, 12, 5, 5);
    Fill(cr, Hex(0xFFFFFF, 0.9));
    Ellipse(cr, 40, 24, 10, 6);
    Fill(cr, Rgba{1, 1, 1, 0.7});
    out.Png(canvas, {"Golden/pawn"});
}

}  // namespace

// Nothing is drawn here; each entry only carries the function that will be handed an Output later.
void AddGoldenJobs(JobList& jobs) {
    jobs.push_back({"golden dice", DrawDice, 3});
    jobs.push_back({"golden board", DrawBoard, 2});
    jobs.push_back({"golden pawn", DrawPawn, 1});
}

}  // namespace korvallo
