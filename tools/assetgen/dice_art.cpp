/*
 * Draws dice as vectors: a resting face over a soft shadow, or a tumbling frame made of turned,
 * blurred copies of a face. Both go through the same die drawing, which works in a fixed 160-unit
 * square and relies on the caller to scale the context to the wanted pixel size. The layers build
 * on each other, from the body through the finish clipped to it and the pips to the gloss. Random
 * marks depend only on the seed passed in, so equal arguments give equal pictures.
 */
#include "dice_art.h"

#include <cmath>

#include "art.h"
#include "rng.h"

namespace korvallo {

namespace {

// The body spans x = 12 to 148 and y = 8 to 144 of the 160 units, leaving more room below than
// above for the shadow. kLip is the part of the height left for the darker edge under the face, so
// the face itself is 126 high.
constexpr double kBodyX = 12;
constexpr double kBodyY = 8;
constexpr double kBodySize = 136;
constexpr double kBodyRadius = 32;
constexpr double kLip = 10;

// Only adds the outline; the caller fills it. Each shape scales r by its own factor: at r = 12.5 a
// star's points reach about 16.9, less than half the 36 units between pips, so neighbours don't
// touch.
void PipPath(cairo_t* cr, PipShape shape, double cx, double cy, double r) {
    switch (shape) {
        case PipShape::Round:
            Circle(cr, cx, cy, r);
            break;
        case PipShape::Star:
            RoundedStarPath(cr, cx, cy, r * 1.35, r * 0.62, 5);
            break;
        case PipShape::Heart:
            HeartPath(cr, cx, cy, r * 2.4);
            break;
        case PipShape::Diamond:
            RegularPolygon(cr, cx, cy, r * 1.3, 4, -kPi / 2);
            break;
        case PipShape::Flower:
            for (int i = 0; i < 5; ++i) {
                // Five overlapping circles, the first straight up, gathered into one path so that
                // a single fill colours the whole flower.
                double a = i * 2 * kPi / 5 - kPi / 2;
                Circle(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.55);
            }
            break;
        case PipShape::Square:
            RoundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.35);
            break;
    }
}

void DrawPip(cairo_t* cr, const DiceSkin& skin, Rgba colour, double cx, double cy, double r) {
    // A pressed-in pip: darker lower rim, then the pip, then a tiny light spot.
    PipPath(cr, skin.shape, cx, cy - 1.5, r);
    // This dark copy sits 1.5 units higher and the light one next 1.5 lower. Once the pip covers
    // both, a thin dark edge remains above and a light one below, like a dent lit from above.
    Fill(cr, Rgba{0, 0, 0, 0.18});
    PipPath(cr, skin.shape, cx, cy + 1.5, r);
    Fill(cr, Rgba{1, 1, 1, 0.35});
    PipPath(cr, skin.shape, cx, cy, r);
    SetRadial(cr, cx, cy + r * 0.3, 0, r * 1.4, Lighten(colour, 0.15), Darken(colour, 0.15));
    cairo_fill(cr);
    if (skin.shape == PipShape::Flower) {
        Circle(cr, cx, cy, r * 0.32);
        Fill(cr, Hex(0xFFD43B));
    }
}

// The marks run past the face, and the rainbow paints everything it can reach, so the caller must
// have clipped to the face first.
void DrawFinish(cairo_t* cr, const DiceSkin& skin, std::uint64_t seed) {
    Rng rng(seed);
    double x = kBodyX;
    double y = kBodyY;
    double s = kBodySize - kLip;
    switch (skin.finish) {
        case DiceFinish::Stripes:
            // The stripes shift right by as much as they drop, a slope of 45 degrees. Starting
            // four steps to the left lets them reach the lower left corner: the first one meets
            // the bottom at x = 18.
            for (int i = -4; i < 8; ++i) {
                cairo_new_path(cr);
                double x0 = x + i * 30;
                cairo_move_to(cr, x0, y);
                cairo_line_to(cr, x0 + 14, y);
                cairo_line_to(cr, x0 + 14 + s, y + s);
                cairo_line_to(cr, x0 + s, y + s);
                cairo_close_path(cr);
                Fill(cr, Hex(0xFF6FA8, 0.55));
            }
            break;
        case DiceFinish::Speckles:
            for (int i = 0; i < 40; ++i) {
                Circle(cr, rng.Range(x, x + s + 10), rng.Range(y, y + s), rng.Range(1, 3));
                Fill(cr, Rgba{1, 1, 1, rng.Range(0.2, 0.5)});
            }
            break;
        case DiceFinish::Wood:
            for (int i = 0; i < 14; ++i) {
                double yy = y + rng.Range(0, s);
                cairo_new_path(cr);
                cairo_move_to(cr, x, yy);
                cairo_curve_to(cr, x + 40, yy + rng.Range(-8, 8), x + 90, yy + rng.Range(-8, 8),
                               x + kBodySize, yy + rng.Range(-4, 4));
                Stroke(cr, Rgba{0.3, 0.15, 0.05, rng.Range(0.12, 0.25)}, rng.Range(1, 3));
            }
            break;
        case DiceFinish::Galaxy:
            // The clouds come before the stars so that the stars stay bright on top.
            for (int i = 0; i < 5; ++i) {
                double cx = rng.Range(x, x + s);
                double cy = rng.Range(y, y + s);
                Circle(cr, cx, cy, 40);
                SetRadial(cr, cx, cy, 0, 40, Hex(0xDA77F2, 0.35), Hex(0xDA77F2, 0));
                cairo_fill(cr);
            }
            for (int i = 0; i < 30; ++i) {
                Circle(cr, rng.Range(x, x + s + 10), rng.Range(y, y + s), rng.Range(0.6, 1.8));
                Fill(cr, Rgba{1, 1, 1, rng.Range(0.4, 0.9)});
            }
            break;
        case DiceFinish::Marble:
            for (int i = 0; i < 7; ++i) {
                cairo_new_path(cr);
                double yy = y + rng.Range(0, s);
                cairo_move_to(cr, x, yy);
                cairo_curve_to(cr, x + rng.Range(20, 60), yy + rng.Range(-40, 40),
                               x + rng.Range(60, 110), yy + rng.Range(-40, 40), x + kBodySize,
                               yy + rng.Range(-50, 50));
                Stroke(cr, Rgba{0.45, 0.48, 0.55, rng.Range(0.15, 0.35)}, rng.Range(1, 2.5));
            }
            break;
        case DiceFinish::Rainbow: {
            cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + kBodySize, y + s);
            const std::uint32_t colours[6] = {0xFF6B6B, 0xFFA94D, 0xFFD43B,
                                              0x69DB7C, 0x4DABF7, 0x9775FA};
            for (int i = 0; i < 6; ++i) {
                Rgba c = Hex(colours[i]);
                // Dividing by 5.0 spreads the six stops from 0 to 1; with an integer 5 the first
                // five would all land on 0.
                cairo_pattern_add_color_stop_rgba(p, i / 5.0, c.r, c.g, c.b, 1);
            }
            cairo_set_source(cr, p);
            cairo_paint(cr);
            // The context holds its own reference to the pattern, so this only gives up ours.
            cairo_pattern_destroy(p);
            break;
        }
        case DiceFinish::Plain:
            break;
    }
}

// The die body, finish and pips drawn in a kDicePixels square at the current transform.
void DrawDie(cairo_t* cr, const DiceSkin& skin, int value, std::uint64_t seed) {
    double x = kBodyX;
    double y = kBodyY;
    double s = kBodySize;
    RoundedRect(cr, x, y + kLip, s, s - kLip, kBodyRadius);
    Fill(cr, Darken(skin.bodyBottom, 0.3));
    // Filling and clipping both use up the path, so the face outline is rebuilt for the fill, the
    // clip and the border.
    auto face = [=](cairo_t* c) { RoundedRect(c, x, y, s, s - kLip, kBodyRadius); };
    face(cr);
    SetLinear(cr, 0, y, 0, y + s - kLip, skin.bodyTop, skin.bodyBottom);
    cairo_fill(cr);
    // The clip must end before the border is drawn, or the outer half of its 3-unit line would be
    // cut away.
    cairo_save(cr);
    face(cr);
    cairo_clip(cr);
    DrawFinish(cr, skin, seed);
    // Shade toward the lower right so the flat face reads as a rounded cube.
    cairo_rectangle(cr, x, y, s, s);
    SetRadial(cr, x + s * 0.35, y + s * 0.3, s * 0.2, s * 0.95, Rgba{1, 1, 1, 0.18},
              Rgba{0, 0, 0, 0.16});
    cairo_fill(cr);
    cairo_restore(cr);
    face(cr);
    SetColour(cr, Rgba{1, 1, 1, 0.55});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    double cx = x + s / 2;
    double cy = y + (s - kLip) / 2;
    double d = 36;
    double r = value == 1 ? 17 : 12.5;
    // One row per value, read as a 3 by 3 grid from the top left. Row 0 is empty, so the value can
    // be used directly as an index; it must not exceed 6.
    static const int kLayout[7][9] = {
        {0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    };
    for (int i = 0; i < 9; ++i) {
        if (kLayout[value][i] == 0) {
            continue;
        }
        // i % 3 is the column and i / 3 the row, both shifted to run from -1 to 1. For i = 5 that
        // is one step right in the middle row: 80 + 36 = 116 across and 71 down.
        double px = cx + (i % 3 - 1) * d;
        double py = cy + (i / 3 - 1) * d;
        DrawPip(cr, skin, value == 1 ? skin.onePip : skin.pip, px, py, r);
    }
    GlossBand(
        cr, [=](cairo_t* c) { RoundedRect(c, x + 10, y + 6, s - 20, (s - kLip) * 0.36, 24); },
        y + 6, (s - kLip) * 0.36, 0.25);
}

}  // namespace

Canvas DiceFace(const DiceSkin& skin, int value, std::uint64_t seed, int pixels) {
    // Pixels per drawing unit: a 320-pixel picture gives k = 2. The shadow's blur and offset are
    // multiplied by it by hand, while the shapes are scaled by the context.
    const double k = static_cast<double>(pixels) / kDicePixels;
    Canvas canvas(pixels, pixels);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, k, k);
    DropShadow(
        cr,
        [](cairo_t* c) {
            RoundedRect(c, kBodyX + 4, kBodyY + 10, kBodySize - 8, kBodySize - 10, kBodyRadius);
        },
        10 * k, 0, 3 * k, Rgba{0, 0, 0, 0.30});
    DrawDie(cr, skin, value, seed);
    return canvas;
}

Canvas DiceRollFrame(const DiceSkin& skin, int frame, std::uint64_t seed, int pixels) {
    const double k = static_cast<double>(pixels) / kDicePixels;
    // Faces shown while tumbling, so consecutive frames never repeat a face.
    static const int kFaces[6] = {3, 5, 2, 6, 1, 4};
    // The remainder wraps frames from 6 upward back to the start; frame must not be negative.
    int value = kFaces[frame % 6];
    // The die is drawn upright once and then stamped six times as an image, which spares drawing
    // all its layers again for each copy.
    Canvas sharp(pixels, pixels);
    cairo_scale(sharp.Cr(), k, k);
    DrawDie(sharp.Cr(), skin, value, seed);

    Canvas canvas(pixels, pixels);
    canvas.SetShownMoving();
    cairo_t* cr = canvas.Cr();
    double angle = (frame * 57.0 + 20) * kPi / 180;
    double scale = 0.78 + 0.1 * std::sin(frame * 1.7);
    // Shrinks the die along its own vertical axis to between 0.66 and 0.98, which suggests it
    // tipping over.
    double squash = 0.82 + 0.16 * std::cos(frame * 2.3);
    double c = pixels / 2.0;
    auto place = [&](double a, double alpha) {
        cairo_save(cr);
        // These steps act on the image in reverse order: its centre moves to the origin, it is
        // squashed, turned, and put back up to 8 units higher. This context isn't scaled, so
        // lengths need k.
        cairo_translate(cr, c, c + k * (-4 + 4 * std::sin(frame * 1.3)));
        cairo_rotate(cr, a);
        cairo_scale(cr, scale, scale * squash);
        cairo_translate(cr, -c, -c);
        cairo_set_source_surface(cr, sharp.Surface(), 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    };
    // Ghost copies trailing the spin give the motion blur; the newest copy is the strongest.
    for (int k = 5; k >= 1; --k) {
        place(angle - k * 0.09, 0.12);
    }
    place(angle, 0.9);
    // Blurring comes before the arcs so that they stay crisp.
    BlurSurface(canvas.Surface(), 3 * k);
    // Speed arcs around the die.
    cairo_new_path(cr);
    // Radius 74 plus half the line width gives 76 of the 80 units available. The second arc is the
    // same one half a turn further on.
    cairo_arc(cr, c, c, 74 * k, angle + 0.3, angle + 1.2);
    Stroke(cr, Rgba{1, 1, 1, 0.7}, 4 * k);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 74 * k, angle + kPi + 0.3, angle + kPi + 1.2);
    Stroke(cr, Rgba{1, 1, 1, 0.7}, 4 * k);
    return canvas;
}

}  // namespace korvallo
