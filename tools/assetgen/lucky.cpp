// Lucky Seven: the felt table, the three bet zones ("2-6", "7", "8-12"), the two big dice,
// stake chips, the title and the menu tile.
#include <array>
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "dice_art.h"
#include "pack_counts.h"
#include "palette.h"

namespace korvallo {

namespace {

struct Zone {
    const char* path;
    const char* label;
    const char* payout;
    Rgba top;
    Rgba bottom;
};
const Zone kZones[3] = {
    {"Lucky/zone_2_6", "2-6", "x2", Hex(0x4DABF7), Hex(0x1864AB)},
    {"Lucky/zone_7", "7", "x3", Hex(0xFFC107), Hex(0xE8590C)},
    {"Lucky/zone_8_12", "8-12", "x2", Hex(0xF06595), Hex(0xA61E4D)},
};

// Paints a dark slab first and the bright face over it, 10 pixels higher. With h = 420 the face
// covers 0 to 410 and the slab 10 to 420, so a 10 pixel lip shows along the bottom.
void DrawZone(cairo_t* cr, double x, double y, double w, double h, const Zone& z) {
    RoundedRect(cr, x, y + 10, w, h - 10, 40);
    Fill(cr, Darken(z.bottom, 0.3));
    RoundedRect(cr, x, y, w, h - 10, 40);
    SetLinear(cr, 0, y, 0, y + h, z.top, z.bottom);
    cairo_fill(cr);
    RoundedRect(cr, x + 14, y + 14, w - 28, h - 38, 30);
    SetColour(cr, Rgba{1, 1, 1, 0.5});
    cairo_set_line_width(cr, 4);
    cairo_set_dash(cr, std::array<double, 2>{14, 10}.data(), 2, 0);
    cairo_stroke(cr);
    // The dash pattern stays in the cairo context, so without this reset later strokes on the same
    // canvas would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // "2-6" and "8-12" take size 96 to fit the width; the lone "7" can be 130.
    ArtText(cr, z.label, x + w / 2, y + h * 0.33, std::string(z.label).size() > 2 ? 96 : 130);
    ArtText(cr, z.payout, x + w / 2, y + h * 0.55, 54, Hex(0xFFE066));
    // The screen writes what the bet returns on this pill.
    RoundedRect(cr, x + 26, y + h * 0.68, w - 52, 84, 42);
    Fill(cr, Hex(0x1F2340, 0.5));
    GlossBand(
        cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h - 10, 40); }, y, h * 0.3, 0.22);
}

void DrawZones(Output& out) {
    for (const Zone& z : kZones) {
        // The zones lie side by side as one table of bets; each fills its picture.
        Canvas canvas(320, 420, Edges::kBleed);
        DrawZone(canvas.Cr(), 0, 0, 320, 420, z);
        out.Png(canvas, {z.path});
    }
    // 20 pixels larger each way than a zone picture, which leaves room for a rim 10 pixels wide
    // around it when the two are centred on each other.
    Canvas selected(340, 440);
    cairo_t* cr = selected.Cr();
    Glow(
        cr, [](cairo_t* c) { RoundedRect(c, 6, 6, 328, 428, 46); }, 18, Hex(0xFFE066, 0.7));
    // Only a rim glows: the chosen zone itself stays as bright as the others.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // CLEAR erases to transparent wherever the fill reaches, so this cuts the middle out of the
    // glow. OVER has to come back before the two strokes, or they would erase as well.
    RoundedRect(cr, 16, 16, 308, 408, 38);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    RoundedRect(cr, 8, 8, 324, 424, 44);
    Stroke(cr, Hex(0xFFE066), 6);
    // Strokes are centred on their path: the gold one covers 5 to 11 pixels from the edge and this
    // white one 1.5 to 6.5. White therefore goes second and overlaps the gold, with no gap between
    // them.
    RoundedRect(cr, 4, 4, 332, 432, 48);
    Stroke(cr, Hex(0xFFFFFF), 5);
    out.Png(selected, {"Lucky/zone_selected"});
}

void DrawTable(Output& out) {
    Canvas canvas(1080, 1300);
    cairo_t* cr = canvas.Cr();
    SoftShadow(canvas, [](cairo_t* c) { RoundedRect(c, 20, 20, 1040, 1250, 80); });
    RoundedRect(cr, 20, 20, 1040, 1250, 80);
    SetLinear(cr, 0, 20, 0, 1270, Hex(0x8B5A2B), Hex(0x5C3A1A));
    cairo_fill(cr);
    // cairo_fill consumes the path, so the same outline is built again for the stroke.
    RoundedRect(cr, 20, 20, 1040, 1250, 80);
    Stroke(cr, Hex(0xC8894A, 0.8), 4);
    RoundedRect(cr, 60, 60, 960, 1170, 60);
    SetRadial(cr, 540, 420, 60, 900, Hex(0x2FB36A), Hex(0x0F6B3A));
    cairo_fill(cr);
    RoundedRect(cr, 80, 80, 920, 1130, 48);
    Stroke(cr, Rgba{1, 1, 1, 0.25}, 4);
    // The tray the dice land in: a lighter felt oval with a dashed chalk line.
    Ellipse(cr, 540, 330, 420, 210);
    SetRadial(cr, 540, 300, 20, 430, Hex(0x48C984, 0.9), Hex(0x1E8A4E, 0.6));
    cairo_fill(cr);
    Ellipse(cr, 540, 330, 400, 192);
    SetColour(cr, Rgba{1, 1, 1, 0.45});
    cairo_set_line_width(cr, 5);
    cairo_set_dash(cr, std::array<double, 2>{18, 12}.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Faint sevens scattered on the felt below the tray.
    for (int i = 0; i < 6; ++i) {
        // Runs from 170 to 910, which centres the row on x = 540, the middle of the table.
        const double x = 170 + i * 148;
        const double y = i % 2 == 0 ? 640 : 700;
        TextStyle faint;
        faint.size = 60;
        faint.fill = Rgba{1, 1, 1, 0.08};
        DrawText(cr, "7", x, y, faint);
    }
    out.Png(canvas, {"Lucky/table"});
}

// The two big dice of the table: a glossy ivory body, navy pips and a red ace.
void DrawBigDice(Output& out) {
    constexpr int kPixels = 400;
    const DiceSkin lucky{Hex(0xFFFFFF), Hex(0xE9E4DA),   Hex(0x1F2340),
                         Hex(0xE8453C), PipShape::Round, DiceFinish::Plain};
    // One fixed seed goes to all faces and roll frames, so a repeated run asks for the same dice.
    const std::uint64_t seed = 77;
    for (int v = 1; v <= 6; ++v) {
        out.Png(DiceFace(lucky, v, seed, kPixels), {"Lucky/DiceSides/" + std::to_string(v)});
    }
    // Roll frames are named from 0, while the faces above are named by their value from 1 to 6.
    for (int f = 0; f < kDiceRollFrames; ++f) {
        out.Png(DiceRollFrame(lucky, f, seed, kPixels), {"Lucky/DiceRoll/" + std::to_string(f)});
    }
}

void DrawChips(Output& out) {
    for (int value = 500; value <= 5000; value += 500) {
        Canvas canvas(128, 128);
        cairo_t* cr = canvas.Cr();
        // Steps of 5 around 12 colours do not repeat within the ten chips: 500 takes index 5, 1000
        // takes 10, 1500 takes 15 % 12 = 3. kBright needs at least 12 entries.
        Rgba colour = kBright[static_cast<std::size_t>((value / 500 * 5) % 12)];
        Circle(cr, 64, 70, 56);
        Fill(cr, Darken(colour, 0.35));
        Circle(cr, 64, 64, 56);
        SetLinear(cr, 0, 8, 0, 120, Lighten(colour, 0.2), colour);
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            double a = i * kPi / 4;
            // cairo_arc draws a line from the current point to the start of the arc, so each mark
            // begins with an empty path. At radius 48 and width 12 a mark covers radii 42 to 54,
            // between the white centre at 36 and the chip's edge at 56.
            cairo_new_path(cr);
            cairo_arc(cr, 64, 64, 48, a - 0.14, a + 0.14);
            Stroke(cr, Hex(0xFFFFFF), 12);
        }
        Circle(cr, 64, 64, 36);
        Fill(cr, Hex(0xFFFFFF));
        Circle(cr, 64, 64, 32);
        Stroke(cr, colour, 3);
        // 500 gives "500", 1500 gives "1.5K" and 2000 gives "2K". The fixed ".5K" holds only
        // because values go up in steps of 500.
        std::string label = value >= 1000
                                ? std::to_string(value / 1000) + (value % 1000 != 0 ? ".5K" : "K")
                                : std::to_string(value);
        TextStyle style;
        // Only the four-character labels such as "1.5K" need the smaller size.
        style.size = label.size() > 3 ? 20 : 26;
        style.fill = Hex(0x1F2340);
        DrawText(cr, label, 64, 64, style);
        out.Png(canvas, {"Lucky/chip_" + std::to_string(value)});
    }
}

void DrawTitleAndTile(Output& out) {
    Canvas title(700, 240);
    cairo_t* cr = title.Cr();
    RoundedStarPath(cr, 350, 120, 115, 80, 12);
    SetLinear(cr, 0, 0, 0, 240, Hex(0xFFE066), Hex(0xFF8A00));
    cairo_fill(cr);
    TextStyle style;
    style.size = 120;
    style.outline = 8;
    style.outlineColour = Hex(0x7A2E00);
    style.fill = Hex(0xFFFFFF);
    DrawText(cr, "7", 350, 120, style);
    ArtText(cr, "LUCKY", 140, 120, 72, Hex(0xFFE066));
    ArtText(cr, "SEVEN", 570, 120, 72, Hex(0xFFE066));
    out.Png(title, {"Lucky/title"});

    Canvas tile(420, 420);
    cairo_t* tc = tile.Cr();
    SoftShadow(tile, [](cairo_t* c) { RoundedRect(c, 20, 14, 380, 380, 48); });
    RoundedRect(tc, 20, 14, 380, 380, 48);
    SetRadial(tc, 210, 200, 30, 300, Hex(0x2FB36A), Hex(0x0F6B3A));
    cairo_fill(tc);
    RoundedRect(tc, 30, 24, 360, 360, 40);
    Stroke(tc, Hex(0xFFE066, 0.7), 6);
    DiceSkin red{Hex(0xFF6B6B), Hex(0xD9302C),   Hex(0xFFFFFF),
                 Hex(0xFFFFFF), PipShape::Round, DiceFinish::Plain};
    for (int i = 0; i < 2; ++i) {
        // The two dice show 3 and 4, which add up to seven.
        Canvas die = DiceFace(red, i == 0 ? 3 : 4, 9);
        cairo_save(tc);
        cairo_translate(tc, i == 0 ? 140 : 280, i == 0 ? 170 : 200);
        cairo_rotate(tc, i == 0 ? -0.25 : 0.2);
        // Moves the pivot to the point (80, 80) of the die picture. That point lands on (140, 170)
        // for the first die and (280, 200) for the second, and each die turns about it. The save
        // and restore keep the first die's transform from adding to the second's.
        cairo_translate(tc, -80, -80);
        cairo_set_source_surface(tc, die.Surface(), 0, 0);
        cairo_paint(tc);
        cairo_restore(tc);
    }
    TextStyle seven;
    seven.size = 110;
    seven.outline = 7;
    seven.outlineColour = Hex(0x7A2E00);
    seven.fill = Hex(0xFFE066);
    DrawText(tc, "7", 210, 320, seven);
    // One picture goes out under two names; where the written bytes match, ShareIdenticalFiles
    // later keeps one file and makes the other name an alias.
    out.Png(tile, {"ui/tile_lucky", "Lucky/tile"});
}

}  // namespace

// The last value of each job is its cost. main sorts by it, highest first, so the table at 6
// starts before the chips at 1. Jobs may run on two threads at once, so the draw functions keep
// their canvases local and share only constants and the Output.
void AddLuckyJobs(JobList& jobs) {
    jobs.push_back({"lucky zones", DrawZones, 2});
    jobs.push_back({"lucky table", DrawTable, 6});
    jobs.push_back({"lucky dice", DrawBigDice, 4});
    jobs.push_back({"lucky chips", DrawChips, 1});
    jobs.push_back({"lucky title", DrawTitleAndTile, 2});
}

}  // namespace korvallo
