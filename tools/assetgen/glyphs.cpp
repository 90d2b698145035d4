/*
 * Draws named pictograms with cairo from a table that maps each name to a small drawing function.
 * DrawGlyph looks the name up, gives the entry an empty path and round line ends, runs it and
 * restores the cairo state. An entry builds a path in a box of about 100 units, fills or strokes
 * it, and cuts holes only once the solid part is down. A cut clears pixels instead of painting a
 * background, so a pictogram with holes needs its own surface when something already lies
 * underneath. GlyphNames reads the same table, so a new entry reaches both public functions.
 */
#include "glyphs.h"

#include <cmath>
#include <functional>
#include <map>

#include "art.h"

namespace korvallo {

namespace {

using GlyphFn = std::function<void(cairo_t*, Rgba)>;

// Begins with a move, so each call adds a separate piece to the path and several lines can share
// one Stroke.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Cuts the current path out of what is drawn (holes in a glyph), then draws normally again.
void Punch(cairo_t* cr) {
    // CLEAR turns the covered pixels transparent whatever the source colour is, so it also wipes
    // anything drawn there earlier on the same surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    // Without this, everything drawn afterwards would erase too. It sets OVER outright and does
    // not bring back some other operator a caller had chosen.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Cuts a line of `width` along the current path.
void PunchStroke(cairo_t* cr, double width) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The colour is a dummy, because CLEAR ignores the source; only the path and the width decide
    // what goes.
    Stroke(cr, Rgba{}, width);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Adds a closed outline without painting it, so callers can combine several shapes before one
// Fill, or stroke the outline first and fill it after.
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first) {
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    // Joins the last point to the first, so callers do not repeat the first point, and a stroke
    // gets a proper corner there instead of two loose ends.
    cairo_close_path(cr);
}

// Shared by sound_on and sound_off. It stays left of x = 50, which leaves the right half of the
// box for the waves or the cross.
void Speaker(cairo_t* cr, Rgba c) {
    Poly(cr, {{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}});
    Fill(cr, c);
}

void Gear(cairo_t* cr, Rgba c) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        // Save and restore undo the turn but not the path: cairo fixes points in place as they are
        // added, so the eight teeth pile up in one path.
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, a);
        // Before the turn a tooth spans radius 24 to 44. The disc below has radius 32, so 12 units
        // stick out and 8 are rooted inside it.
        RoundedRect(cr, -9, -44, 18, 20, 4);
        cairo_restore(cr);
    }
    Circle(cr, 50, 50, 32);
    Fill(cr, c);
    Circle(cr, 50, 50, 13);
    // The hub hole comes after the Fill; cut earlier, it would simply be painted over.
    Punch(cr);
}

// Scales a head and shoulders by `s` around (cx, cy). With s = 80 at (50, 50) the head ends at y =
// 48.4 and the shoulders start at 54.8, so a gap of 6.4 keeps them apart.
void Person(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    Circle(cr, cx, cy - s * 0.22, s * 0.2);
    // Drops the current point, otherwise cairo_arc would draw a line from the head to the
    // shoulders.
    cairo_new_sub_path(cr);
    // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half of
    // the circle. Closing the path gives the flat base.
    cairo_arc(cr, cx, cy + s * 0.42, s * 0.36, kPi, 2 * kPi);
    cairo_close_path(cr);
    Fill(cr, c);
}

const std::map<std::string, GlyphFn>& Table() {
    // Built on the first call and kept for the rest of the run, so references to it stay valid.
    // The map sorts by name, so the order of the entries below has no effect; a name written twice
    // would still leave one entry.
    static const std::map<std::string, GlyphFn> table = {
        {"close",
         [](cairo_t* cr, Rgba c) {
             Line(cr, 26, 26, 74, 74);
             Line(cr, 74, 26, 26, 74);
             Stroke(cr, c, 16);
         }},
        {"back",
         [](cairo_t* cr, Rgba c) {
             Poly(cr, {{16, 50}, {50, 18}, {50, 36}, {84, 36}, {84, 64}, {50, 64}, {50, 82}});
             // Stroking the outline in the fill colour rounds the corners and grows the shape by
             // half the width, here 3 units. The stroke keeps the path so that the fill can use
             // it; play and home work the same way.
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             SetColour(cr, c);
             cairo_set_line_width(cr, 6);
             cairo_stroke_preserve(cr);
             cairo_fill(cr);
         }},
        {"arrow",
         [](cairo_t* cr, Rgba c) {
             // The points of "back" mirrored with x = 100 - x, filled without the extra rounding
             // stroke.
             Poly(cr, {{84, 50}, {50, 18}, {50, 36}, {16, 36}, {16, 64}, {50, 64}, {50, 82}});
             Fill(cr, c);
         }},
        {"settings", Gear},
        {"sound_on",
         [](cairo_t* cr, Rgba c) {
             Speaker(cr, c);
             // An arc is joined to any current point by a straight line, so the path is emptied
             // first to get a bare wave.
             cairo_new_path(cr);
             // Both waves share the centre (52, 50) and open 0.8 radians, about 46 degrees, above
             // and below the horizontal.
             cairo_arc(cr, 52, 50, 18, -0.8, 0.8);
             Stroke(cr, c, 7);
             cairo_new_path(cr);
             cairo_arc(cr, 52, 50, 32, -0.8, 0.8);
             Stroke(cr, c, 7);
         }},
        {"sound_off",
         [](cairo_t* cr, Rgba c) {
             Speaker(cr, c);
             Line(cr, 62, 36, 86, 64);
             Line(cr, 86, 36, 62, 64);
             Stroke(cr, c, 8);
         }},
        {"music",
         [](cairo_t* cr, Rgba c) {
             Ellipse(cr, 30, 74, 13, 10);
             Ellipse(cr, 72, 66, 13, 10);
             Fill(cr, c);
             // One outline makes both stems and the slanted beam. The stems end at y = 74 and 66,
             // the centre heights of the two note heads, so they run into them.
             Poly(cr,
                  {{38, 74}, {38, 22}, {80, 14}, {80, 66}, {74, 66}, {74, 28}, {44, 34}, {44, 74}});
             Fill(cr, c);
         }},
        {"music_off",
         [](cairo_t* cr, Rgba c) {
             Ellipse(cr, 30, 74, 13, 10);
             Ellipse(cr, 72, 66, 13, 10);
             Fill(cr, c);
             // Repeats the note of "music" point for point, so a change to one has to be made in
             // the other to keep the pair alike.
             Poly(cr,
                  {{38, 74}, {38, 22}, {80, 14}, {80, 66}, {74, 66}, {74, 28}, {44, 34}, {44, 74}});
             Fill(cr, c);
             Line(cr, 14, 14, 86, 86);
             Stroke(cr, c, 8);
         }},
        // Accessibility rows of the settings: the pawn marks, larger text, the animation pace.
        {"shapes",
         [](cairo_t* cr, Rgba c) {
             // Each mark has its own quarter of the box and none overlap, so one Fill serves all
             // four.
             Circle(cr, 28, 28, 18);
             RoundedRect(cr, 56, 12, 32, 32, 4);
             Poly(cr, {{28, 54}, {48, 88}, {8, 88}});
             Poly(cr, {{72, 52}, {92, 72}, {72, 92}, {52, 72}});
             Fill(cr, c);
         }},
        {"text_size",
         [](cairo_t* cr, Rgba c) {
             cairo_move_to(cr, 10, 86);
             cairo_line_to(cr, 36, 14);
             cairo_line_to(cr, 62, 86);
             // The bar ends lie close to the legs: at y = 62 the legs are at about x = 18.7 and
             // 53.3. Move the bar up or down and its ends must move too.
             Line(cr, 20, 62, 52, 62);
             Stroke(cr, c, 10);
             // The small letter stands on the same base line, y = 86, and starts where the large
             // one ends. Its thinner pen needs a Stroke of its own.
             cairo_move_to(cr, 62, 86);
             cairo_line_to(cr, 77, 44);
             cairo_line_to(cr, 92, 86);
             Line(cr, 67, 72, 87, 72);
             Stroke(cr, c, 7);
         }},
        {"motion",
         [](cairo_t* cr, Rgba c) {
             Circle(cr, 66, 50, 22);
             Fill(cr, c);
             // The lines stop at x = 34, short of the disc's left edge at 66 - 22 = 44, so they
             // trail behind it without touching.
             Line(cr, 10, 36, 34, 36);
             Line(cr, 4, 50, 34, 50);
             Line(cr, 10, 64, 34, 64);
             Stroke(cr, c, 7);
         }},
        {"vibration",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 34, 16, 32, 68, 7);
             Fill(cr, c);
             RoundedRect(cr, 39, 24, 22, 48, 3);
             Punch(cr);
             // `side` mirrors one zigzag around x = 50: the lines start at x = 24 and 76 and bend
             // outwards to 18 and 82, clear of the body at 34 to 66.
             for (int side : {-1, 1}) {
                 double x = 50 + side * 26;
                 cairo_move_to(cr, x, 30);
                 cairo_line_to(cr, x + side * 6, 40);
                 cairo_line_to(cr, x, 50);
                 cairo_line_to(cr, x + side * 6, 60);
                 cairo_line_to(cr, x, 70);
             }
             Stroke(cr, c, 5);
         }},
        {"share",
         [](cairo_t* cr, Rgba c) {
             Line(cr, 30, 50, 70, 26);
             Line(cr, 30, 50, 70, 74);
             Stroke(cr, c, 7);
             // The dots are drawn after the lines and cover their ends.
             Circle(cr, 30, 50, 13);
             Circle(cr, 70, 26, 13);
             Circle(cr, 70, 74, 13);
             Fill(cr, c);
         }},
        {"home",
         [](cairo_t* cr, Rgba c) {
             // The door is a notch in the outline, not a cut. Its 16 units, x = 42 to 58, narrow
             // to 12 because the stroke of width 4 below adds 2 on each side.
             Poly(cr, {{50, 14},
                       {88, 48},
                       {78, 48},
                       {78, 84},
                       {58, 84},
                       {58, 62},
                       {42, 62},
                       {42, 84},
                       {22, 84},
                       {22, 48},
                       {12, 48}});
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             SetColour(cr, c);
             cairo_set_line_width(cr, 4);
             cairo_stroke_preserve(cr);
             cairo_fill(cr);
         }},
        {"pause",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 26, 20, 18, 60, 6);
             RoundedRect(cr, 56, 20, 18, 60, 6);
             Fill(cr, c);
         }},
        {"play",
         [](cairo_t* cr, Rgba c) {
             Poly(cr, {{32, 18}, {82, 50}, {32, 82}});
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             SetColour(cr, c);
             cairo_set_line_width(cr, 8);
             cairo_stroke_preserve(cr);
             cairo_fill(cr);
         }},
        {"restart",
         [](cairo_t* cr, Rgba c) {
             cairo_new_path(cr);
             // Sweeps 1.8 pi, or 324 degrees, clockwise from the upper right, leaving a gap of 36
             // degrees near the top. The arrow head covers the start of the arc, near (63, 27), so
             // changing the start angle means moving the head.
             cairo_arc(cr, 50, 52, 28, -kPi * 0.35, kPi * 1.45);
             Stroke(cr, c, 11);
             Poly(cr, {{58, 10}, {80, 30}, {54, 38}});
             Fill(cr, c);
         }},
        {"chat",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 12, 18, 76, 52, 18);
             Poly(cr, {{26, 62}, {22, 86}, {46, 66}});
             Fill(cr, c);
             for (int i = 0; i < 3; ++i) {
                 // Dots at x = 32, 50 and 68 are collected in one path and cut together.
                 Circle(cr, 32 + i * 18, 44, 6);
             }
             Punch(cr);
         }},
        {"sticker",
         [](cairo_t* cr, Rgba c) {
             Circle(cr, 50, 50, 38);
             Fill(cr, c);
             Circle(cr, 37, 42, 6);
             Circle(cr, 63, 42, 6);
             Punch(cr);
             // With y pointing down, 27 to 153 degrees is the lower part of the circle, a smile.
             // Punch has just emptied the path, so no line leads in from the eyes.
             cairo_arc(cr, 50, 52, 20, kPi * 0.15, kPi * 0.85);
             PunchStroke(cr, 7);
         }},
        {"gif",
         [](cairo_t* cr, Rgba c) {
             // A sticker with its corner peeling up, a star on it.
             cairo_new_path(cr);
             // A rounded square with three round corners. The lower right is cut off by a straight
             // edge from (86, 58) to (58, 86), which makes room for the fold. The arcs connect to
             // the sides by themselves.
             cairo_move_to(cr, 30, 14);
             cairo_line_to(cr, 70, 14);
             cairo_arc(cr, 70, 30, 16, -kPi / 2, 0);
             cairo_line_to(cr, 86, 58);
             cairo_line_to(cr, 58, 86);
             cairo_line_to(cr, 30, 86);
             cairo_arc(cr, 30, 70, 16, kPi / 2, kPi);
             cairo_line_to(cr, 14, 30);
             cairo_arc(cr, 30, 30, 16, kPi, kPi * 1.5);
             cairo_close_path(cr);
             Fill(cr, c);
             StarPath(cr, 46, 46, 20, 9, 5);
             Punch(cr);
             // The fold depends on this order of fill, cut, fill. The cut takes away part of the
             // first triangle as well, and the last, smaller one is laid back inside, leaving a
             // thin gap between fold and sticker.
             Poly(cr, {{62, 90}, {62, 64}, {90, 62}});
             Fill(cr, c);
             Poly(cr, {{58, 86}, {60, 60}, {86, 58}});
             Punch(cr);
             Poly(cr, {{64, 84}, {65, 65}, {84, 64}});
             Fill(cr, c);
         }},
        {"plus",
         [](cairo_t* cr, Rgba c) {
             Line(cr, 50, 20, 50, 80);
             Line(cr, 20, 50, 80, 50);
             Stroke(cr, c, 16);
         }},
        {"minus",
         [](cairo_t* cr, Rgba c) {
             Line(cr, 20, 50, 80, 50);
             Stroke(cr, c, 16);
         }},
        {"info",
         [](cairo_t* cr, Rgba c) {
             Circle(cr, 50, 22, 9);
             Fill(cr, c);
             Line(cr, 50, 42, 50, 80);
             Stroke(cr, c, 16);
         }},
        {"lock",
         [](cairo_t* cr, Rgba c) {
             cairo_new_path(cr);
             cairo_arc(cr, 50, 40, 20, kPi, 2 * kPi);
             // The legs run to y = 48 while the body starts at 44, so the body hides their ends
             // and no gap opens between them.
             Line(cr, 30, 40, 30, 48);
             Line(cr, 70, 40, 70, 48);
             Stroke(cr, c, 10);
             RoundedRect(cr, 20, 44, 60, 42, 10);
             Fill(cr, c);
             Circle(cr, 50, 62, 7);
             Punch(cr);
         }},
        {"check",
         [](cairo_t* cr, Rgba c) {
             cairo_move_to(cr, 20, 52);
             cairo_line_to(cr, 42, 74);
             cairo_line_to(cr, 82, 28);
             Stroke(cr, c, 16);
         }},
        {"cart",
         [](cairo_t* cr, Rgba c) {
             cairo_move_to(cr, 8, 20);
             cairo_line_to(cr, 22, 20);
             cairo_line_to(cr, 32, 64);
             cairo_line_to(cr, 78, 64);
             Stroke(cr, c, 8);
             Poly(cr, {{24, 30}, {88, 30}, {80, 56}, {30, 56}});
             Fill(cr, c);
             Circle(cr, 36, 80, 8);
             Circle(cr, 74, 80, 8);
             Fill(cr, c);
         }},
        {"profile", [](cairo_t* cr, Rgba c) { Person(cr, 50, 50, 80, c); }},
        {"friends",
         [](cairo_t* cr, Rgba c) {
             // Smaller, paler and drawn first, so the front figure covers the part where the two
             // overlap, about x = 36 to 56.
             Person(cr, 34, 54, 60, WithAlpha(c, 0.8));
             Person(cr, 62, 50, 72, c);
         }},
        {"online",
         [](cairo_t* cr, Rgba c) {
             Circle(cr, 50, 50, 36);
             Stroke(cr, c, 7);
             Ellipse(cr, 50, 50, 15, 36);
             Stroke(cr, c, 6);
             Line(cr, 14, 50, 86, 50);
             // The chord 18 units from the centre of a circle of radius 36 is half of 62.4 long,
             // so 30 on each side of x = 50 ends just inside the rim.
             Line(cr, 20, 32, 80, 32);
             Line(cr, 20, 68, 80, 68);
             Stroke(cr, c, 5);
         }},
        {"computer",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 12, 16, 76, 52, 8);
             Fill(cr, c);
             RoundedRect(cr, 20, 24, 60, 36, 3);
             Punch(cr);
             Poly(cr, {{42, 68}, {58, 68}, {62, 80}, {38, 80}});
             RoundedRect(cr, 28, 78, 44, 8, 4);
             Fill(cr, c);
             // These dots lie inside the screen, so they must follow the Punch that cleared it.
             Circle(cr, 40, 42, 5);
             Circle(cr, 60, 42, 5);
             Fill(cr, c);
         }},
        {"pass_and_play",
         [](cairo_t* cr, Rgba c) {
             Person(cr, 28, 50, 50, c);
             Person(cr, 72, 50, 50, c);
             // The figures end at y = 50 + 50 * 0.42 = 71 and the arrow head starts at 72, so they
             // do not touch.
             Poly(cr, {{40, 78}, {60, 78}, {60, 72}, {70, 82}, {60, 92}, {60, 86}, {40, 86}});
             Fill(cr, c);
         }},
        {"tournament",
         [](cairo_t* cr, Rgba c) {
             cairo_new_path(cr);
             cairo_arc(cr, 22, 34, 12, 0, 2 * kPi);
             Stroke(cr, c, 6);
             cairo_new_path(cr);
             cairo_arc(cr, 78, 34, 12, 0, 2 * kPi);
             Stroke(cr, c, 6);
             cairo_new_path(cr);
             // Drawn after the ring handles so that the cup covers their inner halves. The two
             // curves mirror each other around x = 50 and meet at (50, 62), just below the top of
             // the stem.
             cairo_move_to(cr, 24, 16);
             cairo_line_to(cr, 76, 16);
             cairo_curve_to(cr, 76, 50, 62, 60, 50, 62);
             cairo_curve_to(cr, 38, 60, 24, 50, 24, 16);
             Fill(cr, c);
             RoundedRect(cr, 44, 60, 12, 14, 2);
             RoundedRect(cr, 30, 74, 40, 12, 4);
             Fill(cr, c);
         }},
        {"wheel",
         [](cairo_t* cr, Rgba c) {
             Circle(cr, 50, 54, 36);
             Stroke(cr, c, 7);
             for (int i = 0; i < 8; ++i) {
                 double a = i * kPi / 4;
                 // Spokes are 34 long, which ends them within the rim's stroke, 32.5 to 39.5 from
                 // the centre. For i = 0 the end is (84, 54).
                 Line(cr, 50, 54, 50 + 34 * std::cos(a), 54 + 34 * std::sin(a));
             }
             Stroke(cr, c, 5);
             Circle(cr, 50, 54, 9);
             Poly(cr, {{42, 6}, {58, 6}, {50, 22}});
             Fill(cr, c);
         }},
        {"dice",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 16, 16, 68, 68, 16);
             Fill(cr, c);
             // The first pair is spelled out because the loop cannot deduce the element type from
             // bare braces alone.
             for (auto [x, y] :
                  {std::pair{34.0, 34.0}, {66.0, 34.0}, {50.0, 50.0}, {34.0, 66.0}, {66.0, 66.0}}) {
                 Circle(cr, x, y, 7);
             }
             Punch(cr);
         }},
        {"star",
         [](cairo_t* cr, Rgba c) {
             RoundedStarPath(cr, 50, 54, 44, 20, 5);
             Fill(cr, c);
         }},
        {"crown",
         [](cairo_t* cr, Rgba c) {
             Poly(cr, {{14, 76}, {10, 30}, {32, 50}, {50, 20}, {68, 50}, {90, 30}, {86, 76}});
             Fill(cr, c);
             RoundedRect(cr, 14, 78, 72, 10, 3);
             Fill(cr, c);
         }},
        {"gift",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 14, 34, 72, 18, 4);
             RoundedRect(cr, 20, 54, 60, 34, 4);
             Fill(cr, c);
             // One slot of 8 units runs through lid and box as the ribbon. The bow is stroked
             // afterwards, so the slot cannot bite into it.
             cairo_rectangle(cr, 46, 34, 8, 54);
             Punch(cr);
             Ellipse(cr, 38, 26, 12, 8);
             Ellipse(cr, 62, 26, 12, 8);
             Stroke(cr, c, 6);
         }},
        {"timer",
         [](cairo_t* cr, Rgba c) {
             Circle(cr, 50, 56, 34);
             Stroke(cr, c, 8);
             // The knob ends at y = 18, exactly where the dial's outer edge begins: 56 - 34 - 4.
             RoundedRect(cr, 42, 8, 16, 10, 3);
             Fill(cr, c);
             Line(cr, 50, 56, 50, 36);
             Line(cr, 50, 56, 64, 64);
             Stroke(cr, c, 7);
         }},
        {"leaderboard",
         [](cairo_t* cr, Rgba c) {
             // Heights differ but all three bars end at y = 86 (48 + 38, 24 + 62, 60 + 26); change
             // a top and its height together.
             RoundedRect(cr, 12, 48, 24, 38, 4);
             RoundedRect(cr, 38, 24, 24, 62, 4);
             RoundedRect(cr, 64, 60, 24, 26, 4);
             Fill(cr, c);
         }},
        {"mail",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 12, 24, 76, 52, 8);
             Fill(cr, c);
             cairo_move_to(cr, 16, 30);
             cairo_line_to(cr, 50, 56);
             cairo_line_to(cr, 84, 30);
             PunchStroke(cr, 6);
         }},
        {"video",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 10, 28, 58, 44, 10);
             Poly(cr, {{70, 44}, {90, 30}, {90, 70}, {70, 56}});
             Fill(cr, c);
         }},
        {"calendar",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 14, 20, 72, 66, 10);
             Fill(cr, c);
             for (int r = 0; r < 2; ++r) {
                 for (int k = 0; k < 3; ++k) {
                     // Columns start at x = 24, 43 and 62, rows at y = 44 and 62, so the last cell
                     // ends at (75, 74), inside the page.
                     RoundedRect(cr, 24 + k * 19, 44 + r * 18, 13, 12, 3);
                 }
             }
             Punch(cr);
             RoundedRect(cr, 28, 10, 10, 20, 4);
             RoundedRect(cr, 62, 10, 10, 20, 4);
             Fill(cr, c);
         }},
        {"hand",
         [](cairo_t* cr, Rgba c) {
             RoundedRect(cr, 38, 10, 16, 50, 8);
             RoundedRect(cr, 30, 44, 50, 44, 16);
             Fill(cr, c);
         }},
        {"rate",
         [](cairo_t* cr, Rgba c) {
             // The outline of "star": same centre, radii and point count, stroked instead of
             // filled.
             RoundedStarPath(cr, 50, 54, 44, 20, 5);
             Stroke(cr, c, 8);
         }},
        {"logout",
         [](cairo_t* cr, Rgba c) {
             cairo_move_to(cr, 52, 16);
             cairo_line_to(cr, 18, 16);
             cairo_line_to(cr, 18, 84);
             cairo_line_to(cr, 52, 84);
             Stroke(cr, c, 8);
             Poly(cr, {{88, 50}, {66, 30}, {66, 42}, {38, 42}, {38, 58}, {66, 58}, {66, 70}});
             Fill(cr, c);
         }},
        {"piggy",
         [](cairo_t* cr, Rgba c) {
             Ellipse(cr, 50, 56, 36, 28);
             Fill(cr, c);
             Poly(cr, {{30, 36}, {34, 18}, {46, 32}});
             RoundedRect(cr, 28, 72, 12, 16, 4);
             RoundedRect(cr, 60, 72, 12, 16, 4);
             RoundedRect(cr, 82, 48, 12, 16, 5);
             Fill(cr, c);
             // The coin slot, cut last because it lies within the body, whose top is at y = 28.
             RoundedRect(cr, 40, 34, 20, 5, 2);
             Punch(cr);
         }},
    };
    return table;
}

}  // namespace

// Names come out in the map's sorted order, not in the order they are written in the table. The
// list is made once, on the first call, and the reference stays valid for the rest of the run.
const std::vector<std::string>& GlyphNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, fn] : Table()) {
            n.push_back(name);
        }
        return n;
    }();
    return names;
}

bool DrawGlyph(cairo_t* cr, const std::string& name, Rgba colour) {
    auto it = Table().find(name);
    // Leaves before touching `cr`, so an unknown name changes neither the picture nor the state.
    if (it == Table().end()) {
        return false;
    }
    cairo_save(cr);
    // Throws away any path the caller had begun. cairo_restore does not bring it back, since the
    // path is not part of the saved state.
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    it->second(cr, colour);
    // Undoes the line cap, width, join and colour that an entry set, so entries need not tidy up
    // after themselves.
    cairo_restore(cr);
    return true;
}

}  // namespace korvallo
