/*
 * Paints the shared pieces of the art pack with cairo, such as buttons, coins, gems and trophies,
 * sized from the centre, box or baseline the caller passes. A piece is built back to front: a
 * darker edge or backing shape where it has one, then gradient faces, then translucent white
 * highlights, so the order of the calls is part of the look. The pieces work by laying down a
 * path, setting a source and consuming the path, all through state held in the caller's cairo
 * context. Several finish by handing GlossBand a lambda that can lay the outline down again.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

namespace korvallo {

// cairo_fill empties the current path, so a shape that also needs an outline must be filled with
// cairo_fill_preserve first, as DrawGem and DrawCrown do. The colour stays behind as the context's
// source.
void Fill(cairo_t* cr, Rgba c) {
    SetColour(cr, c);
    cairo_fill(cr);
}

// Width, join and cap stay set on the context afterwards, because nothing is saved here. Code that
// calls cairo_stroke directly, such as the button rims, inherits the last join unless it sets its
// own. Half of the width falls on either side of the path.
void Stroke(cairo_t* cr, Rgba c, double width) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Two equal bodies are stacked, the edge-coloured one shifted down by the lip. With h 100 and lip
// 8 both are 92 high: the edge spans y+8 to y+100, the face y to y+92, leaving an 8-pixel strip
// showing. The rim needs w and the body height above 4 and a radius above 2, or its inset goes
// negative.
void GlossyButton(cairo_t* cr, double x, double y, double w, double h, double radius,
                  const ButtonTones& tones, double lip) {
    double bodyH = h - lip;
    RoundedRect(cr, x, y + lip, w, bodyH, radius);
    Fill(cr, tones.edge);
    RoundedRect(cr, x, y, w, bodyH, radius);
    SetLinear(cr, 0, y, 0, y + bodyH, tones.top, tones.bottom);
    cairo_fill(cr);
    // A thin light rim inside the top edge reads as a bevel at small sizes.
    RoundedRect(cr, x + 2, y + 2, w - 4, bodyH - 4, radius - 2);
    // The white fades to nothing at the bottom of the body, so the closed outline shows as a lit
    // upper edge. At width 3 on a 2-pixel inset it covers 0.5 to 3.5 pixels inside the face.
    SetLinear(cr, 0, y, 0, y + bodyH, Rgba{1, 1, 1, 0.55}, Rgba{1, 1, 1, 0});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The geometry is captured by value and the context arrives as an argument, so the path does
    // not depend on this function's locals. A radius of 20 starts the band 7 in from the left and
    // makes it 14 narrower than the body.
    auto band = [=](cairo_t* c) {
        RoundedRect(c, x + radius * 0.35, y + 5, w - radius * 0.7, bodyH * 0.42, radius * 0.8);
    };
    GlossBand(cr, band, y + 5, bodyH * 0.42, 0.30);
}

// Both circles shrink by half the lip and move half a lip apart from the centre, which keeps the
// total height at 2r. With r 50 and lip 8 they have radius 46 at cy-4 and cy+4, spanning cy-50 to
// cy+50, while the width is 92.
void GlossyCircleButton(cairo_t* cr, double cx, double cy, double r, const ButtonTones& tones,
                        double lip) {
    Circle(cr, cx, cy + lip / 2, r - lip / 2);
    Fill(cr, tones.edge);
    double br = r - lip / 2;
    double by = cy - lip / 2;
    Circle(cr, cx, by, br);
    SetLinear(cr, 0, by - br, 0, by + br, tones.top, tones.bottom);
    cairo_fill(cr);
    Circle(cr, cx, by, br - 2);
    SetLinear(cr, 0, by - br, 0, by + br, Rgba{1, 1, 1, 0.6}, Rgba{1, 1, 1, 0});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    auto band = [=](cairo_t* c) { Ellipse(c, cx, by - br * 0.45, br * 0.72, br * 0.42); };
    GlossBand(cr, band, by - br, br * 0.9, 0.32);
}

// The darker backing disc sits 8% of r lower, so the coin reaches cy + 1.08r and callers need that
// much room below.
void DrawCoin(cairo_t* cr, double cx, double cy, double r) {
    Rgba rim = Hex(0xE0A100);
    Circle(cr, cx, cy + r * 0.08, r);
    Fill(cr, Darken(rim, 0.25));
    Circle(cr, cx, cy, r);
    SetLinear(cr, 0, cy - r, 0, cy + r, Hex(0xFFE27A), rim);
    cairo_fill(cr);
    Circle(cr, cx, cy, r * 0.78);
    // This gradient runs dark to light, the reverse of the rim's, which makes the ring look sunk
    // into the coin.
    SetLinear(cr, 0, cy - r, 0, cy + r, Hex(0xF2B600), Hex(0xFFE68A));
    cairo_fill(cr);
    Circle(cr, cx, cy, r * 0.66);
    SetRadial(cr, cx - r * 0.2, cy - r * 0.25, 0, r * 0.9, Hex(0xFFF3B0), Hex(0xFFD54A));
    cairo_fill(cr);
    // An embossed star keeps the coin readable as money at 32 px.
    StarPath(cr, cx, cy + r * 0.03, r * 0.42, r * 0.18, 5);
    Fill(cr, Hex(0xE8A800));
    StarPath(cr, cx, cy - r * 0.02, r * 0.40, r * 0.17, 5);
    Fill(cr, Hex(0xFFF6C8));
    auto band = [=](cairo_t* c) { Circle(c, cx, cy, r); };
    GlossBand(cr, band, cy - r, r * 0.66, 0.25);
    cairo_save(cr);
    Ellipse(cr, cx - r * 0.38, cy - r * 0.5, r * 0.16, r * 0.09);
    Fill(cr, Rgba{1, 1, 1, 0.8});
    cairo_restore(cr);
}

void DrawGem(cairo_t* cr, double cx, double cy, double r) {
    // A brilliant cut seen from the front: a flat crown over a pointed pavilion.
    double topY = cy - r * 0.62;
    // The outline spans 0.62r above cy to 0.92r below it, so the gem is not vertically centred on
    // cy.
    double girdleY = cy - r * 0.18;
    double bottomY = cy + r * 0.92;
    double halfTop = r * 0.55;
    double half = r;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfTop, topY);
    cairo_line_to(cr, cx + halfTop, topY);
    cairo_line_to(cr, cx + half, girdleY);
    cairo_line_to(cr, cx, bottomY);
    cairo_line_to(cr, cx - half, girdleY);
    cairo_close_path(cr);
    SetLinear(cr, cx - r, topY, cx + r, bottomY, Hex(0x3DDCFF), Hex(0x8A5CFF));
    // The path has to survive the fill because the outline stroke below uses the same one.
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5A2FC0, 0.9));
    cairo_set_line_width(cr, r * 0.06);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Facets.
    auto facet = [&](std::initializer_list<std::pair<double, double>> pts, Rgba c) {
        cairo_new_path(cr);
        bool first = true;
        for (auto [px, py] : pts) {
            if (first) {
                cairo_move_to(cr, px, py);
                first = false;
            } else {
                cairo_line_to(cr, px, py);
            }
        }
        cairo_close_path(cr);
        Fill(cr, c);
    };
    facet({{cx - halfTop, topY}, {cx - halfTop * 0.3, girdleY}, {cx - half, girdleY}},
          Rgba{1, 1, 1, 0.35});
    facet({{cx - halfTop, topY},
           {cx + halfTop, topY},
           {cx + halfTop * 0.3, girdleY},
           {cx - halfTop * 0.3, girdleY}},
          Rgba{1, 1, 1, 0.45});
    facet({{cx + halfTop, topY}, {cx + half, girdleY}, {cx + halfTop * 0.3, girdleY}},
          Rgba{1, 1, 1, 0.15});
    // The inner girdle points at 0.3 of halfTop are shared with the crown facets, so the edges
    // meet. The narrow triangle between the two lower facets is left bare and shows the plain body
    // gradient.
    facet({{cx - half, girdleY}, {cx - halfTop * 0.3, girdleY}, {cx, bottomY}},
          Rgba{1, 1, 1, 0.18});
    facet({{cx + halfTop * 0.3, girdleY}, {cx + half, girdleY}, {cx, bottomY}},
          Rgba{0.2, 0, 0.5, 0.18});
    cairo_save(cr);
    StarPath(cr, cx - halfTop * 0.45, topY + r * 0.16, r * 0.16, r * 0.05, 4, 0);
    Fill(cr, Rgba{1, 1, 1, 0.95});
    cairo_restore(cr);
}

// The inner radius stays at half the outer one in all four star paths (0.36 is half of 0.72), so
// the layers are scaled copies. Change one ratio and the points no longer line up.
void DrawStar(cairo_t* cr, double cx, double cy, double r, Rgba colour) {
    RoundedStarPath(cr, cx, cy + r * 0.06, r, r * 0.5, 5);
    Fill(cr, Darken(colour, 0.3));
    RoundedStarPath(cr, cx, cy, r, r * 0.5, 5);
    SetLinear(cr, 0, cy - r, 0, cy + r, Lighten(colour, 0.35), colour);
    cairo_fill(cr);
    RoundedStarPath(cr, cx, cy, r * 0.72, r * 0.36, 5);
    SetLinear(cr, 0, cy - r, 0, cy + r, Lighten(colour, 0.55), Lighten(colour, 0.1));
    cairo_fill(cr);
    auto band = [=](cairo_t* c) { RoundedStarPath(c, cx, cy, r, r * 0.5, 5); };
    GlossBand(cr, band, cy - r, r * 0.75, 0.28);
}

void DrawHeart(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
    HeartPath(cr, cx, cy + size * 0.04, size);
    Fill(cr, Darken(colour, 0.3));
    HeartPath(cr, cx, cy, size);
    SetLinear(cr, 0, cy - size / 2, 0, cy + size / 2, Lighten(colour, 0.3), colour);
    cairo_fill(cr);
    Ellipse(cr, cx - size * 0.24, cy - size * 0.16, size * 0.1, size * 0.07);
    Fill(cr, Rgba{1, 1, 1, 0.7});
}

void DrawCard(cairo_t* cr, double x, double y, double w, double h, double radius) {
    RoundedRect(cr, x, y, w, h, radius);
    SetLinear(cr, 0, y, 0, y + h, Hex(0xFFFFFF), Hex(0xEEF1F7));
    cairo_fill(cr);
    // A 4-wide stroke on a path inset by 2 covers exactly the outer 4 pixels, so the border stays
    // inside the card's box.
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, radius - 2);
    Stroke(cr, Hex(0xD5DBEA), 4);
}

// The outline runs from the left foot over three tips to the right foot. The height follows from
// the width: w 70 gives h 50.4. The balls on the tips reach 0.07w past both sides and above the
// top.
void DrawCrown(cairo_t* cr, double cx, double baseY, double w) {
    double h = w * 0.72;
    double x0 = cx - w / 2;
    double top = baseY - h;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + w * 0.08, baseY);
    cairo_line_to(cr, x0, top + h * 0.25);
    cairo_line_to(cr, x0 + w * 0.28, top + h * 0.55);
    cairo_line_to(cr, cx, top);
    cairo_line_to(cr, x0 + w * 0.72, top + h * 0.55);
    cairo_line_to(cr, x0 + w, top + h * 0.25);
    cairo_line_to(cr, x0 + w * 0.92, baseY);
    cairo_close_path(cr);
    SetLinear(cr, 0, top, 0, baseY, Hex(0xFFE680), Hex(0xF2A900));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0xC07A00), w * 0.035);
    RoundedRect(cr, x0 + w * 0.06, baseY - h * 0.2, w * 0.88, h * 0.22, h * 0.08);
    SetLinear(cr, 0, baseY - h * 0.2, 0, baseY, Hex(0xFFD54A), Hex(0xE09000));
    cairo_fill(cr);
    for (double px : {x0, cx, x0 + w}) {
        // Comparing doubles exactly works here because px is a copy of cx when the middle tip is
        // drawn.
        double py = px == cx ? top : top + h * 0.25;
        Circle(cr, px, py, w * 0.07);
        Fill(cr, Hex(0xFFF2B0));
    }
    Circle(cr, cx, baseY - h * 0.09, w * 0.07);
    Fill(cr, Hex(0xE8453C));
    Circle(cr, cx - w * 0.27, baseY - h * 0.09, w * 0.05);
    Fill(cr, Hex(0x2F7DE1));
    Circle(cr, cx + w * 0.27, baseY - h * 0.09, w * 0.05);
    Fill(cr, Hex(0x2DBE60));
}

void DrawGift(cairo_t* cr, double cx, double cy, double s, Rgba box, Rgba ribbon) {
    double w = s * 0.8;
    double bodyTop = cy - s * 0.12;
    RoundedRect(cr, cx - w / 2, bodyTop, w, s * 0.5, s * 0.06);
    SetLinear(cr, 0, bodyTop, 0, bodyTop + s * 0.5, box, Darken(box, 0.2));
    cairo_fill(cr);
    // The lid ends at cy - 0.1s while the body starts at cy - 0.12s, and this small overlap
    // prevents a gap between them.
    RoundedRect(cr, cx - w * 0.56, cy - s * 0.3, w * 1.12, s * 0.2, s * 0.05);
    SetLinear(cr, 0, cy - s * 0.3, 0, cy - s * 0.1, Lighten(box, 0.2), box);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.3, s * 0.14, s * 0.68);
    Fill(cr, ribbon);
    // Bow loops.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.14, cy - s * 0.38);
        // Multiplying offset and angle by side mirrors the loop. Positive angles turn clockwise
        // with y pointing down, so both outer ends droop. The save and restore keep the second
        // loop from starting at the first one's position.
        cairo_rotate(cr, side * 0.5);
        Ellipse(cr, 0, 0, s * 0.16, s * 0.09);
        Fill(cr, ribbon);
        Ellipse(cr, 0, 0, s * 0.08, s * 0.04);
        Fill(cr, Darken(ribbon, 0.25));
        cairo_restore(cr);
    }
    // The knot comes after the loops to cover their inner ends.
    Circle(cr, cx, cy - s * 0.34, s * 0.06);
    Fill(cr, Lighten(ribbon, 0.15));
    auto band = [=](cairo_t* c) {
        RoundedRect(c, cx - w * 0.56, cy - s * 0.3, w * 1.12, s * 0.68, s * 0.05);
    };
    GlossBand(cr, band, cy - s * 0.3, s * 0.2, 0.22);
}

void DrawTrophy(cairo_t* cr, double cx, double cy, double s, Rgba metal) {
    double top = cy - s * 0.45;
    Rgba dark = Darken(metal, 0.3);
    // Handles.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Handles are full rings; the cup painted later hides their inner parts.
        cairo_arc(cr, cx + side * s * 0.3, top + s * 0.17, s * 0.14, 0, 2 * kPi);
        Stroke(cr, dark, s * 0.07);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.34, top);
    cairo_line_to(cr, cx + s * 0.34, top);
    cairo_curve_to(cr, cx + s * 0.34, top + s * 0.42, cx + s * 0.12, top + s * 0.5, cx + s * 0.06,
                   top + s * 0.55);
    cairo_line_to(cr, cx - s * 0.06, top + s * 0.55);
    cairo_curve_to(cr, cx - s * 0.12, top + s * 0.5, cx - s * 0.34, top + s * 0.42, cx - s * 0.34,
                   top);
    cairo_close_path(cr);
    SetLinear(cr, cx - s * 0.34, 0, cx + s * 0.34, 0, Lighten(metal, 0.35), dark);
    cairo_fill(cr);
    // The stem starts 0.01s above the cup's lower end, so no seam shows. The foot and the base
    // overlap in the same way.
    cairo_rectangle(cr, cx - s * 0.06, top + s * 0.54, s * 0.12, s * 0.16);
    Fill(cr, dark);
    RoundedRect(cr, cx - s * 0.24, top + s * 0.7, s * 0.48, s * 0.1, s * 0.03);
    Fill(cr, metal);
    RoundedRect(cr, cx - s * 0.3, top + s * 0.79, s * 0.6, s * 0.13, s * 0.04);
    SetLinear(cr, 0, top + s * 0.79, 0, top + s * 0.92, Hex(0x8A4FE0), Hex(0x5E2FA8));
    cairo_fill(cr);
    StarPath(cr, cx, top + s * 0.22, s * 0.12, s * 0.05, 5);
    Fill(cr, Rgba{1, 1, 1, 0.85});
    Ellipse(cr, cx - s * 0.18, top + s * 0.12, s * 0.05, s * 0.12);
    Fill(cr, Rgba{1, 1, 1, 0.45});
}

// Blur and offset scale together, opacity does not: a scale of 0.5 gives blur 12 and offset 5,
// still at 30% black.
void SoftShadow(Canvas& canvas, const Shape& shape, double scale) {
    DropShadow(canvas.Cr(), shape, 24 * scale, 0, 10 * scale, Rgba{0, 0, 0, 0.30});
}

void ArtText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgba fill) {
    TextStyle style;
    style.size = size;
    style.fill = fill;
    // The outline grows with the text but not below 2: size 56 gives about 3.1, and sizes under 36
    // get the floor.
    style.outline = std::max(2.0, size / 18);
    DrawText(cr, text, cx, cy, style);
}

}  // namespace korvallo
