// Rank badges shop/Badges/0..13: a climb from wood to legend, each tier its own shape and metal.
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "pack_counts.h"

namespace korvallo {

namespace {

// The badge centre (128, 120) sits 8 px above the middle of the 256 px canvas, while the ribbon
// tails reach down to y 240.
constexpr int kSize = 256;
constexpr double kCx = 128;
constexpr double kCy = 120;

enum class Outline { Round, Shield, Hexagon, Octagon, Star, Diamond };
enum class Emblem { Stars, Chevrons, Crown, Gem };

// One row of the look table. The rim pair is used twice, for the rim and, swapped, for the bevel
// inside it, and faceBottom also colours the ribbon.
struct BadgeLook {
    Outline outline;
    Rgba rimTop;
    Rgba rimBottom;
    Rgba faceTop;
    Rgba faceBottom;
    Emblem emblem;
    int level;    // stars or chevrons shown
    bool ribbon;  // ribbon tails under the badge
    bool wings;
};

// Hex runs at start-up, so these metals must stay above kLooks: constants within one file are
// initialised from top to bottom, and the table copies their values.
const Rgba kBronze1 = Hex(0xF0B27A);
const Rgba kBronze2 = Hex(0x9C5A2A);
const Rgba kSilver1 = Hex(0xF1F3F5);
const Rgba kSilver2 = Hex(0x8D96A3);
const Rgba kGold1 = Hex(0xFFE680);
const Rgba kGold2 = Hex(0xD98E00);

// The row index is the badge number and the name of the stored picture, so moving a row renumbers
// badges. Too few rows would still compile: the rest would become round black badges with no
// stars.
const BadgeLook kLooks[kBadges] = {
    {Outline::Round, Hex(0xC8A27A), Hex(0x7A5230), Hex(0x8CE99A), Hex(0x2F9E44), Emblem::Stars, 1,
     false, false},
    {Outline::Round, kBronze1, kBronze2, Hex(0x74C0FC), Hex(0x1C7ED6), Emblem::Chevrons, 1, true,
     false},
    {Outline::Shield, kBronze1, kBronze2, Hex(0xFF8787), Hex(0xC92A2A), Emblem::Chevrons, 2, true,
     false},
    {Outline::Shield, kSilver1, kSilver2, Hex(0x91A7FF), Hex(0x3B5BDB), Emblem::Chevrons, 3, true,
     false},
    {Outline::Hexagon, kSilver1, kSilver2, Hex(0x63E6BE), Hex(0x0CA678), Emblem::Stars, 2, true,
     false},
    {Outline::Hexagon, kGold1, kGold2, Hex(0xFFA94D), Hex(0xE8590C), Emblem::Stars, 3, true, false},
    {Outline::Octagon, kGold1, kGold2, Hex(0xDA77F2), Hex(0x9C36B5), Emblem::Chevrons, 3, true,
     false},
    {Outline::Shield, Hex(0xE9FAFF), Hex(0x7FB3C8), Hex(0x3BC9DB), Hex(0x0B7285), Emblem::Gem, 1,
     true, true},
    {Outline::Diamond, kGold1, kGold2, Hex(0x69DB7C), Hex(0x2B8A3E), Emblem::Gem, 2, true, false},
    {Outline::Star, kSilver1, kSilver2, Hex(0x4DABF7), Hex(0x1864AB), Emblem::Stars, 4, false,
     false},
    {Outline::Octagon, kGold1, kGold2, Hex(0xFF6B6B), Hex(0xA61E1E), Emblem::Gem, 3, true, true},
    {Outline::Diamond, Hex(0xE9FAFF), Hex(0x74C0FC), Hex(0xA5D8FF), Hex(0x4DABF7), Emblem::Gem, 4,
     true, true},
    {Outline::Star, kGold1, kGold2, Hex(0x9775FA), Hex(0x5F3DC4), Emblem::Crown, 4, false, true},
    {Outline::Shield, kGold1, kGold2, Hex(0x3A1C71), Hex(0x1E5AA8), Emblem::Crown, 5, true, true},
};

// Adds the outline to the current path and leaves filling or clipping to the caller. The radius is
// nominal, as the shapes are scaled to differ: at 88 the hexagon's corners lie 89.76 px out and
// the diamond's about 95.
void OutlinePath(cairo_t* cr, Outline o, double r) {
    switch (o) {
        case Outline::Round:
            Circle(cr, kCx, kCy, r);
            break;
        case Outline::Shield:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kCx, kCy - r);
            cairo_curve_to(cr, kCx + r * 0.55, kCy - r * 0.75, kCx + r * 0.85, kCy - r * 0.8,
                           kCx + r * 0.92, kCy - r * 0.72);
            // From the right shoulder down to the bottom tip, 1.05 r below the centre. The two
            // curves after it retrace the right half with negated x offsets in reverse order, so a
            // change to one side needs its mirror.
            cairo_curve_to(cr, kCx + r * 0.98, kCy + r * 0.1, kCx + r * 0.6, kCy + r * 0.75, kCx,
                           kCy + r * 1.05);
            cairo_curve_to(cr, kCx - r * 0.6, kCy + r * 0.75, kCx - r * 0.98, kCy + r * 0.1,
                           kCx - r * 0.92, kCy - r * 0.72);
            cairo_curve_to(cr, kCx - r * 0.85, kCy - r * 0.8, kCx - r * 0.55, kCy - r * 0.75, kCx,
                           kCy - r);
            cairo_close_path(cr);
            break;
        case Outline::Hexagon:
            RegularPolygon(cr, kCx, kCy, r * 1.02, 6, -kPi / 2);
            break;
        case Outline::Octagon:
            // Turning by an eighth of pi puts the first corner at 22.5 degrees, which gives the
            // octagon a flat top and bottom. The hexagon and diamond start at -90 degrees and
            // stand on a corner.
            RegularPolygon(cr, kCx, kCy, r, 8, kPi / 8);
            break;
        case Outline::Star:
            RoundedStarPath(cr, kCx, kCy + r * 0.05, r * 1.12, r * 0.72, 8);
            break;
        case Outline::Diamond:
            RegularPolygon(cr, kCx, kCy, r * 1.08, 4, -kPi / 2);
            break;
    }
}

void Wings(cairo_t* cr, Rgba top, Rgba bottom) {
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            // Multiplying both offset and angle by side mirrors the wing. The feathers step
            // outwards and down while shrinking from a half-length of 46 to 28, so the last one
            // ends almost 130 px from the centre, just past the canvas edge and into its margin.
            cairo_translate(cr, kCx + side * (72 + i * 10), kCy - 20 + i * 16);
            cairo_rotate(cr, side * (0.5 - i * 0.18));
            Ellipse(cr, 0, 0, 46 - i * 6, 13);
            // Set after the rotation, so the gradient runs across the feather's own thickness,
            // whatever its tilt.
            SetLinear(cr, 0, -13, 0, 13, top, bottom);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

void Ribbon(cairo_t* cr, Rgba colour) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        double x = kCx + side * 34;
        cairo_move_to(cr, x - 22, 170);
        cairo_line_to(cr, x + 22, 170);
        // The lower end swings 10 px outwards, and the point at y 224 between the corners at 240
        // cuts the notch. On the right side x is 162, so the top spans 140 to 184 and the bottom
        // 150 to 194.
        cairo_line_to(cr, x + 22 + side * 10, 240);
        cairo_line_to(cr, x + side * 5, 224);
        cairo_line_to(cr, x - 22 + side * 10, 240);
        cairo_close_path(cr);
        SetLinear(cr, 0, 170, 0, 240, colour, Darken(colour, 0.3));
        cairo_fill(cr);
    }
}

void DrawEmblem(cairo_t* cr, const BadgeLook& look) {
    Rgba white = Hex(0xFFFFFF);
    switch (look.emblem) {
        case Emblem::Stars: {
            double big = look.level == 1 ? 34 : 24;
            for (int i = 0; i < look.level; ++i) {
                // Dividing by 2.0 keeps half steps, so even counts centre too: four stars land at
                // -63, -21, 21 and 63. The outer ones are raised by a quarter of their offset,
                // which bends the row into an arc.
                double offset = (i - (look.level - 1) / 2.0) * 42;
                double y = kCy - std::abs(offset) * 0.25 + 4;
                DrawStar(cr, kCx + offset, y, big, Hex(0xFFD43B));
            }
            break;
        }
        case Emblem::Chevrons:
            for (int i = 0; i < look.level; ++i) {
                // Another chevron adds 24 px below but lifts the whole stack by 6: one starts at y
                // 94, three at 82, 106 and 130.
                double y = kCy - 26 + i * 24 - (look.level - 1) * 6;
                cairo_new_path(cr);
                cairo_move_to(cr, kCx - 38, y + 20);
                cairo_line_to(cr, kCx, y);
                cairo_line_to(cr, kCx + 38, y + 20);
                // The wider, translucent black stroke lies 3 px lower and goes first, so it shows
                // as a dark edge round the white one.
                Stroke(cr, Rgba{0, 0, 0, 0.25}, 16);
                cairo_move_to(cr, kCx - 38, y + 17);
                cairo_line_to(cr, kCx, y - 3);
                cairo_line_to(cr, kCx + 38, y + 17);
                Stroke(cr, white, 12);
            }
            break;
        case Emblem::Crown:
            DrawCrown(cr, kCx, kCy + 26, 86);
            for (int i = 0; i < look.level; ++i) {
                // Small stars centred in a row 22 px apart, so five run from -44 to 44.
                double x = kCx + (i - (look.level - 1) / 2.0) * 22;
                StarPath(cr, x, kCy + 44, 8, 3.5, 5);
                Fill(cr, Hex(0xFFD43B));
            }
            break;
        case Emblem::Gem:
            DrawGem(cr, kCx, kCy - 4, 40);
            for (int i = 0; i < look.level; ++i) {
                double x = kCx + (i - (look.level - 1) / 2.0) * 22;
                StarPath(cr, x, kCy + 50, 8, 3.5, 5);
                Fill(cr, Hex(0xFFD43B));
            }
            break;
    }
}

// Paints from back to front, so the order of the steps is the stacking order. The index is not
// checked and must be from 0 to kBadges - 1.
void DrawBadge(Output& out, int n) {
    const BadgeLook& look = kLooks[n];
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Cr();
    if (look.ribbon) {
        Ribbon(cr, look.faceBottom);
    }
    if (look.wings) {
        Wings(cr, look.rimTop, look.rimBottom);
    }
    DropShadow(
        cr, [&](cairo_t* c) { OutlinePath(c, look.outline, 88); }, 14, 0, 6, Rgba{0, 0, 0, 0.3});
    OutlinePath(cr, look.outline, 88);
    SetLinear(cr, 0, kCy - 90, 0, kCy + 90, look.rimTop, look.rimBottom);
    cairo_fill(cr);
    // The same metal with its gradient reversed: the narrow step left showing between 74 and 68 is
    // dark where the rim is light, which reads as a bevel.
    OutlinePath(cr, look.outline, 74);
    SetLinear(cr, 0, kCy - 74, 0, kCy + 74, look.rimBottom, look.rimTop);
    cairo_fill(cr);
    OutlinePath(cr, look.outline, 68);
    // The light centre lies up and to the left of the badge's. Beyond 90 px the gradient stays at
    // faceBottom.
    SetRadial(cr, kCx - 16, kCy - 26, 6, 90, Lighten(look.faceTop, 0.2), look.faceBottom);
    cairo_fill(cr);
    DrawEmblem(cr, look);
    // Comes after the emblem, so the gloss lies over it as well. It spans y 30 to 100, clipped
    // just inside the rim's edge.
    GlossBand(
        cr, [&](cairo_t* c) { OutlinePath(c, look.outline, 86); }, kCy - 90, 70, 0.28);
    out.Png(canvas, {"shop/Badges/" + std::to_string(n)});
}

}  // namespace

void AddBadgeJobs(JobList& jobs) {
    // One job draws the whole set. The lambda captures nothing, so it can run after this function
    // has returned.
    jobs.push_back({"badges",
                    [](Output& out) {
                        for (int n = 0; n < kBadges; ++n) {
                            DrawBadge(out, n);
                        }
                    },
                    4});
}

}  // namespace korvallo
