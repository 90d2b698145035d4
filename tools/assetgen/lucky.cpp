// Lucky Seven: the felt table, the three bet zones ("2-6", "7", "8-12"), stake chips, the
// title and the menu tile.
#include <array>
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "dice_art.h"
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
    cairo_set_dash(cr, nullptr, 0, 0);
    ArtText(cr, z.label, x + w / 2, y + h * 0.4, std::string(z.label).size() > 2 ? 96 : 130);
    RoundedRect(cr, x + w / 2 - 70, y + h * 0.68, 140, 70, 35);
    Fill(cr, Hex(0x1F2340, 0.45));
    ArtText(cr, z.payout, x + w / 2, y + h * 0.68 + 35, 50, Hex(0xFFE066));
    GlossBand(
        cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h - 10, 40); }, y, h * 0.3, 0.22);
}

void DrawZones(Output& out) {
    for (const Zone& z : kZones) {
        Canvas canvas(320, 420);
        DrawZone(canvas.Cr(), 0, 0, 320, 420, z);
        out.Png(canvas, {z.path});
    }
    Canvas selected(340, 440);
    cairo_t* cr = selected.Cr();
    RoundedRect(cr, 6, 6, 328, 428, 46);
    Stroke(cr, Hex(0xFFFFFF), 10);
    Glow(
        cr, 340, 440, [](cairo_t* c) { RoundedRect(c, 6, 6, 328, 428, 46); }, 18,
        Hex(0xFFE066, 0.4));
    out.Png(selected, {"Lucky/zone_selected"});
}

void DrawTable(Output& out) {
    Canvas canvas(1080, 1300);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, 20, 20, 1040, 1260, 80);
    SetLinear(cr, 0, 20, 0, 1280, Hex(0x8B5A2B), Hex(0x5C3A1A));
    cairo_fill(cr);
    RoundedRect(cr, 60, 60, 960, 1180, 60);
    SetRadial(cr, 540, 560, 60, 800, Hex(0x2FB36A), Hex(0x0F6B3A));
    cairo_fill(cr);
    RoundedRect(cr, 80, 80, 920, 1140, 48);
    Stroke(cr, Rgba{1, 1, 1, 0.25}, 4);
    for (int i = 0; i < 3; ++i) {
        DrawZone(cr, 100 + i * 300, 700, 280, 380, kZones[i]);
    }
    ArtText(cr, "LUCKY 7", 540, 180, 110, Hex(0xFFE066));
    // Two dice waiting in the middle of the felt.
    DiceSkin classic{Hex(0xFFFFFF), Hex(0xE4E8F2),   Hex(0x1F2340),
                     Hex(0xE8453C), PipShape::Round, DiceFinish::Plain};
    for (int i = 0; i < 2; ++i) {
        Canvas die = DiceFace(classic, i == 0 ? 3 : 4, 3);
        cairo_save(cr);
        cairo_translate(cr, 540 + (i == 0 ? -130 : 130), 440);
        cairo_rotate(cr, i == 0 ? -0.2 : 0.15);
        cairo_scale(cr, 1.4, 1.4);
        cairo_translate(cr, -80, -80);
        cairo_set_source_surface(cr, die.Surface(), 0, 0);
        cairo_paint_with_alpha(cr, 0.35);
        cairo_restore(cr);
    }
    out.Png(canvas, {"Lucky/table"});
}

void DrawChips(Output& out) {
    for (int value = 500; value <= 5000; value += 500) {
        Canvas canvas(128, 128);
        cairo_t* cr = canvas.Cr();
        Rgba colour = kBright[static_cast<std::size_t>((value / 500 * 5) % 12)];
        Circle(cr, 64, 70, 56);
        Fill(cr, Darken(colour, 0.35));
        Circle(cr, 64, 64, 56);
        SetLinear(cr, 0, 8, 0, 120, Lighten(colour, 0.2), colour);
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            double a = i * kPi / 4;
            cairo_new_path(cr);
            cairo_arc(cr, 64, 64, 48, a - 0.14, a + 0.14);
            Stroke(cr, Hex(0xFFFFFF), 12);
        }
        Circle(cr, 64, 64, 36);
        Fill(cr, Hex(0xFFFFFF));
        Circle(cr, 64, 64, 32);
        Stroke(cr, colour, 3);
        std::string label = value >= 1000
                                ? std::to_string(value / 1000) + (value % 1000 != 0 ? ".5K" : "K")
                                : std::to_string(value);
        TextStyle style;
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
        Canvas die = DiceFace(red, i == 0 ? 3 : 4, 9);
        cairo_save(tc);
        cairo_translate(tc, i == 0 ? 140 : 280, i == 0 ? 170 : 200);
        cairo_rotate(tc, i == 0 ? -0.25 : 0.2);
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
    out.Png(tile, {"ui/tile_lucky", "Lucky/tile"});
}

}  // namespace

void AddLuckyJobs(JobList& jobs) {
    jobs.push_back({"lucky zones", DrawZones, 2});
    jobs.push_back({"lucky table", DrawTable, 6});
    jobs.push_back({"lucky chips", DrawChips, 1});
    jobs.push_back({"lucky title", DrawTitleAndTile, 2});
}

}  // namespace korvallo
