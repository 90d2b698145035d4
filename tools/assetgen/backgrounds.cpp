// Screen backgrounds (one per theme), loading covers and the game logo.
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "dice_art.h"
#include "pack_counts.h"
#include "palette.h"
#include "rng.h"

namespace korvallo {

namespace {

constexpr int kW = 1080;
constexpr int kH = 1920;

enum class Pattern { Diagonal, Bokeh, Stars, Dots, Waves, Rays, Confetti, Diamonds };

struct Theme {
    Rgba top;
    Rgba bottom;
    Pattern pattern;
};

// The row position is the theme number used in the output paths. More rows than kThemes will not
// compile; fewer would compile and leave the missing themes with default values and the Diagonal
// pattern.
const Theme kThemeLooks[kThemes] = {
    {Hex(0x3A1C71), Hex(0x1E5AA8), Pattern::Diagonal},
    {Hex(0x0B3D91), Hex(0x22B8CF), Pattern::Bokeh},
    {Hex(0x1A1446), Hex(0x4B2A9E), Pattern::Stars},
    {Hex(0xD6336C), Hex(0xFF922B), Pattern::Dots},
    {Hex(0x087F5B), Hex(0x38D9A9), Pattern::Waves},
    {Hex(0xE8590C), Hex(0xFCC419), Pattern::Rays},
    {Hex(0x5F3DC4), Hex(0xE64980), Pattern::Confetti},
    {Hex(0x10152E), Hex(0x1C7ED6), Pattern::Diamonds},
};

// Draws over the gradient already on the canvas, with low alpha so the theme colours stay
// dominant. The random patterns take values from rng in sequence, so adding or removing one draw
// changes everything after it.
void PaintPattern(cairo_t* cr, Pattern pattern, Rng& rng) {
    Rgba soft{1, 1, 1, 0.06};
    switch (pattern) {
        case Pattern::Diagonal:
            // Stripes are 40 wide, 90 apart and lean at 45 degrees, moving left by kH on the way
            // down. The loop therefore runs far past the right edge: the stripe starting at 2940
            // reaches the bottom at x 1020, still on the canvas.
            for (int i = -kH; i < kW + kH; i += 90) {
                cairo_new_path(cr);
                cairo_move_to(cr, i, 0);
                cairo_line_to(cr, i + 40, 0);
                cairo_line_to(cr, i + 40 - kH, kH);
                cairo_line_to(cr, i - kH, kH);
                cairo_close_path(cr);
                Fill(cr, soft);
            }
            break;
        case Pattern::Bokeh:
            for (int i = 0; i < 40; ++i) {
                double x = rng.Range(0, kW);
                double y = rng.Range(0, kH);
                double r = rng.Range(30, 140);
                Circle(cr, x, y, r);
                // The glow fades to zero alpha exactly at the circle's radius, so the disc has no
                // visible edge.
                SetRadial(cr, x, y, 0, r, Rgba{1, 1, 1, rng.Range(0.05, 0.12)}, Rgba{1, 1, 1, 0});
                cairo_fill(cr);
            }
            break;
        case Pattern::Stars:
            for (int i = 0; i < 160; ++i) {
                double x = rng.Range(0, kW);
                double y = rng.Range(0, kH);
                double r = rng.Range(3, 14);
                StarPath(cr, x, y, r, r * 0.35, 4, 0);
                Fill(cr, Rgba{1, 1, 1, rng.Range(0.08, 0.3)});
            }
            break;
        case Pattern::Dots:
            for (int y = 0; y < kH + 60; y += 60) {
                // Odd rows shift by half a step: y 60 starts at x 30, y 120 at 0 again. Running
                // one step past the canvas keeps the right and bottom edges filled.
                for (int x = (y / 60) % 2 * 30; x < kW + 60; x += 60) {
                    Circle(cr, x, y, 8);
                    Fill(cr, soft);
                }
            }
            break;
        case Pattern::Waves:
            for (int y = 0; y < kH + 100; y += 100) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                for (int x = 0; x <= kW; x += 20) {
                    // Rows are 100 apart, so y * 0.01 advances the phase by one radian per row and
                    // neighbouring waves do not run parallel. A full wave is about 565 pixels
                    // long.
                    cairo_line_to(cr, x, y + 22 * std::sin(x / 90.0 + y * 0.01));
                }
                Stroke(cr, Rgba{1, 1, 1, 0.08}, 14);
            }
            break;
        case Pattern::Rays:
            // Stepping by 2 draws twelve wedges of 15 degrees with equal gaps. The radius 2400 is
            // well past the farthest corner, about 1360 away, so the rays run off the canvas.
            for (int i = 0; i < 24; i += 2) {
                double a0 = i * kPi / 12;
                cairo_new_path(cr);
                cairo_move_to(cr, kW / 2.0, kH * 0.35);
                cairo_arc(cr, kW / 2.0, kH * 0.35, 2400, a0, a0 + kPi / 12);
                cairo_close_path(cr);
                Fill(cr, Rgba{1, 1, 1, 0.07});
            }
            break;
        case Pattern::Confetti:
            for (int i = 0; i < 140; ++i) {
                cairo_save(cr);
                cairo_translate(cr, rng.Range(0, kW), rng.Range(0, kH));
                // Half a turn is enough, since a rounded bar looks the same after turning by pi.
                cairo_rotate(cr, rng.Range(0, kPi));
                RoundedRect(cr, -14, -6, 28, 12, 5);
                Fill(cr, WithAlpha(kBright[static_cast<std::size_t>(rng.Below(12))], 0.18));
                cairo_restore(cr);
            }
            break;
        case Pattern::Diamonds:
            for (int y = 0; y < kH + 120; y += 120) {
                // Uses the same half-step stagger as the dots, here 60 on a 120 grid.
                for (int x = (y / 120) % 2 * 60; x < kW + 120; x += 120) {
                    RegularPolygon(cr, x, y, 34, 4, 0);
                    Stroke(cr, Rgba{1, 1, 1, 0.07}, 4);
                }
            }
            break;
    }
}

// n indexes kThemeLooks unchecked and must be between 0 and kThemes - 1. The result is returned to
// the caller, which can save it as it is or paint more on top.
Canvas Background(int n) {
    const Theme& t = kThemeLooks[n];
    Canvas canvas(kW, kH, Edges::kBleed);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    SetLinear(cr, 0, 0, 0, kH, t.top, t.bottom);
    cairo_fill(cr);
    // A soft light pool behind the centre of the screen, where the board or buttons sit.
    cairo_rectangle(cr, 0, 0, kW, kH);
    SetRadial(cr, kW / 2.0, kH * 0.42, 50, 900, Rgba{1, 1, 1, 0.14}, Rgba{1, 1, 1, 0});
    cairo_fill(cr);
    // The generator is local and its seed depends on the theme number alone, so the order in which
    // other backgrounds are drawn has no effect on this one.
    Rng rng(SeedFor("background" + std::to_string(n)));
    PaintPattern(cr, t.pattern, rng);
    // Vignette toward the bottom keeps the tab bar readable.
    cairo_rectangle(cr, 0, kH * 0.7, kW, kH * 0.3);
    SetLinear(cr, 0, kH * 0.7, 0, kH, Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0.22});
    cairo_fill(cr);
    return canvas;
}

// "KORVALLO" in chunky layered letters with a ribbon reading "LUDO STAR" underneath.
void DrawLogo(cairo_t* cr, double cx, double cy, double scale) {
    // From here on coordinates are logo units around (cx, cy). Without the matching restore,
    // whatever the caller draws next would be shifted and scaled too.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    const std::string word = "KORVALLO";
    // The word, the colours, the widths and the loops all assume eight letters; a word of another
    // length needs all of them changed.
    const Rgba letters[8] = {kSeatRed, kSeatYellow, kSeatGreen, kSeatBlue,
                             kSeatRed, kSeatYellow, kSeatGreen, kSeatBlue};
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 150);
    // Letters are measured first so the row can start at minus half the total and end up centred.
    // The font and size must be set before this, or the measured widths would not match the drawn
    // letters.
    double total = 0;
    double widths[8];
    for (int i = 0; i < 8; ++i) {
        std::string ch(1, word[static_cast<std::size_t>(i)]);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, ch.c_str(), &ext);
        widths[i] = ext.x_advance + 2;
        total += widths[i];
    }
    // Layer by layer over all letters, so no letter's outline covers its neighbour's face.
    for (int layer = 0; layer < 3; ++layer) {
        double x = -total / 2;
        for (int i = 0; i < 8; ++i) {
            std::string ch(1, word[static_cast<std::size_t>(i)]);
            // Alternate letters move 8 up or 8 down, putting their baselines at 42 and 58. The
            // dark backing drops a further 12.
            double lift = (i % 2 == 0) ? -8 : 8;
            cairo_new_path(cr);
            cairo_move_to(cr, x, 50 + lift + (layer == 0 ? 12 : 0));
            cairo_text_path(cr, ch.c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            if (layer == 0) {
                // Strokes are centred on the letter outline, so the dark layer reaches 15 outside
                // it and the white one 10, leaving a dark border around the white.
                Stroke(cr, Hex(0x1F2340, 0.8), 30);
            } else if (layer == 1) {
                Stroke(cr, Hex(0xFFFFFF), 20);
            } else {
                SetLinear(cr, 0, -60 + lift, 0, 50 + lift, Lighten(letters[i], 0.35),
                          Darken(letters[i], 0.1));
                cairo_fill(cr);
            }
            x += widths[i];
        }
    }
    // Ribbon.
    double rw = 520;
    cairo_new_path(cr);
    cairo_move_to(cr, -rw / 2 - 40, 90);
    cairo_line_to(cr, rw / 2 + 40, 90);
    // The side points sit 30 further in than the corners, at 270 against 300, which cuts the
    // swallow-tail notch.
    cairo_line_to(cr, rw / 2 + 10, 125);
    cairo_line_to(cr, rw / 2 + 40, 160);
    cairo_line_to(cr, -rw / 2 - 40, 160);
    cairo_line_to(cr, -rw / 2 - 10, 125);
    cairo_close_path(cr);
    SetLinear(cr, 0, 90, 0, 160, Hex(0xFF8A00), Hex(0xFF5E3A));
    cairo_fill(cr);
    ArtText(cr, "LUDO PARTY", 0, 126, 46);
    cairo_restore(cr);
}

// One full-size picture is saved under two paths, and the quarter-size thumbnail is made from it
// rather than drawn again, so the pattern matches.
void DrawBackgrounds(Output& out, int n) {
    Canvas bg = Background(n);
    std::string k = std::to_string(n);
    out.Png(bg, {"Backgrounds/" + k, "shop/Themes/Selected/" + k});
    Canvas thumb(270, 480, Edges::kBleed);
    // The scale must be set before the source surface, because cairo fixes a source to the
    // transform in force when it is set. 270 by 480 is exactly a quarter of the full size.
    cairo_scale(thumb.Cr(), 0.25, 0.25);
    cairo_set_source_surface(thumb.Cr(), bg.Surface(), 0, 0);
    cairo_paint(thumb.Cr());
    out.Png(thumb, {"shop/Themes/" + k});
}

void DrawLoading(Output& out, int n) {
    // Takes every second theme: with eight themes, covers 0 to 3 use themes 0, 2, 4 and 6. The
    // picture is painted afresh, so this job does not depend on the matching background job.
    Canvas canvas = Background(n * 2 % kThemes);
    cairo_t* cr = canvas.Cr();
    DrawLogo(cr, kW / 2.0, 620, 1.0);
    DiceSkin classic{Hex(0xFFFFFF), Hex(0xE4E8F2),   Hex(0x1F2340),
                     Hex(0xE8453C), PipShape::Round, DiceFinish::Plain};
    const int faces[2] = {6, 5};
    for (int i = 0; i < 2; ++i) {
        // Adding n swaps the dice on odd covers: cover 0 shows 6 then 5, cover 1 shows 5 then 6.
        Canvas die = DiceFace(classic, faces[(i + n) % 2], 7);
        cairo_save(cr);
        cairo_translate(cr, kW / 2.0 + (i == 0 ? -170 : 170), 1060 + i * 30);
        cairo_rotate(cr, i == 0 ? -0.25 : 0.2);
        cairo_scale(cr, 1.9, 1.9);
        // Transforms apply to the picture in reverse order of the calls: it is first centred on
        // the origin, then enlarged, tilted and moved into place. Without this shift it would turn
        // around its corner.
        cairo_translate(cr, -kDicePixels / 2.0, -kDicePixels / 2.0);
        cairo_set_source_surface(cr, die.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    ArtText(cr, "Roll, race and win!", kW / 2.0, 1400, 56);
    out.Png(canvas, {"Loading/" + std::to_string(n)});
}

void DrawLogoPicture(Output& out) {
    Canvas canvas(900, 400);
    DrawLogo(canvas.Cr(), 450, 170, 0.92);
    out.Png(canvas, {"ui/logo"});
}

}  // namespace

// The lambdas copy n, since the jobs are stored in the list and a reference to the loop variable
// would dangle once the loop ends.
void AddBackgroundJobs(JobList& jobs) {
    for (int n = 0; n < kThemes; ++n) {
        jobs.push_back(
            {"background " + std::to_string(n), [n](Output& out) { DrawBackgrounds(out, n); }, 12});
    }
    for (int n = 0; n < 4; ++n) {
        jobs.push_back(
            {"loading " + std::to_string(n), [n](Output& out) { DrawLoading(out, n); }, 12});
    }
    jobs.push_back({"logo", DrawLogoPicture, 2});
}

}  // namespace korvallo
