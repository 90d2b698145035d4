// Buttons, panels, pills, ribbons, rings and the other pieces screens are built from. Pieces
// meant for 9-slice stretching keep their corners inside the insets listed in README.md.
#include <array>
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "palette.h"
#include "rng.h"

namespace korvallo {

namespace {

// Runs draw on a fresh canvas and hands the result to out.Png under one path. draw is called
// before this returns, so the lambdas below can capture loop variables and the job's locals by
// reference.
void Picture(Output& out, const std::string& path, int w, int h,
             const std::function<void(Canvas&)>& draw, Edges edges = Edges::kClear) {
    Canvas canvas(w, h, edges);
    draw(canvas);
    out.Png(canvas, {path});
}

// A piece the game slices or stretches over nodes of any size: its body runs to its edges.
void Sliced(Output& out, const std::string& path, int w, int h,
            const std::function<void(Canvas&)>& draw) {
    Picture(out, path, w, h, draw, Edges::kBleed);
}

// The tones are held by address, not copied, so whatever tones points at has to live as long as
// the table.
struct NamedTones {
    const char* name;
    const ButtonTones* tones;
};
const NamedTones kButtonColours[] = {
    {"orange", &kPrimaryTones}, {"green", &kSecondaryTones}, {"blue", &kNeutralTones},
    {"red", &kDangerTones},     {"purple", &kPurpleTones},
};
// Kept out of kButtonColours because the loop over that table makes three sizes of each colour,
// while grey is drawn in two, with no small one.
const ButtonTones kGreyTones{Hex(0xC9CED9), Hex(0xA3AAB8), Hex(0x737B8C)};

void DrawButtons(Output& out) {
    // Gives out 17 pictures in all: five colours in three sizes, plus two in grey. The body covers
    // the whole w by h canvas, so a changed size needs no other number here except perhaps the
    // radius.
    auto button = [&](const std::string& path, int w, int h, double radius,
                      const ButtonTones& tones) {
        Sliced(out, path, w, h,
               [&](Canvas& c) { GlossyButton(c.Cr(), 0, 0, w, h, radius, tones); });
    };
    // The table name becomes part of the file name, so "red" yields ui/button_red,
    // ui/button_red_wide and ui/button_red_small. Renaming an entry renames three resources.
    for (const NamedTones& t : kButtonColours) {
        std::string n = t.name;
        button("ui/button_" + n, 240, 128, 36, *t.tones);
        button("ui/button_" + n + "_wide", 860, 200, 48, *t.tones);
        button("ui/button_" + n + "_small", 160, 96, 30, *t.tones);
    }
    button("ui/button_grey", 240, 128, 36, kGreyTones);
    button("ui/button_grey_wide", 860, 200, 48, kGreyTones);
}

void DrawPanels(Output& out) {
    // The panel carries its own soft shadow inside a 40-px margin.
    Sliced(out, "ui/panel", 400, 400, [](Canvas& c) {
        // The shadow goes down first so the card covers its middle. Both use the same rectangle,
        // which leaves 40 pixels at each side, 30 above and 50 below on the 400-pixel canvas; move
        // the two together.
        SoftShadow(c, [](cairo_t* cr) { RoundedRect(cr, 40, 30, 320, 320, 48); });
        DrawCard(c.Cr(), 40, 30, 320, 320, 48);
    });
    Sliced(out, "ui/panel_plain", 300, 300,
           [](Canvas& c) { DrawCard(c.Cr(), 0, 0, 300, 300, 48); });
    Sliced(out, "ui/panel_header", 400, 140, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // Two equal shapes, the dark one 8 pixels lower: the orange one then hides all but a strip
        // along the bottom, which reads as thickness. 8 + 132 makes the full height of 140.
        RoundedRect(cr, 0, 8, 400, 132, 48);
        Fill(cr, Hex(0xD9480F));
        RoundedRect(cr, 0, 0, 400, 132, 48);
        SetLinear(cr, 0, 0, 0, 132, Hex(0xFF8A00), Hex(0xFF5E3A));
        cairo_fill(cr);
        // The 6 and 50 after the path repeat the top and height of the gloss rectangle, so change
        // them together.
        GlossBand(
            cr, [](cairo_t* s) { RoundedRect(s, 30, 6, 340, 50, 30); }, 6, 50, 0.25);
    });
    Sliced(out, "ui/card", 300, 300, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedRect(cr, 0, 0, 300, 300, 36);
        SetLinear(cr, 0, 0, 0, 300, Hex(0x5A46C8), Hex(0x3A2A95));
        cairo_fill(cr);
        // The outline follows a path inset by 3, with the radius cut from 36 to 33 to stay
        // parallel to the edge. A 4-pixel line centred there covers 1 to 5 pixels from the edge,
        // so the canvas doesn't clip it.
        RoundedRect(cr, 3, 3, 294, 294, 33);
        Stroke(cr, Rgba{1, 1, 1, 0.25}, 4);
    });
    // Same size, radius and outline path as ui/card, so one can replace the other under the same
    // slice insets. Only the colours and the outline's strength differ.
    Sliced(out, "ui/card_locked", 300, 300, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedRect(cr, 0, 0, 300, 300, 36);
        SetLinear(cr, 0, 0, 0, 300, Hex(0x596079), Hex(0x3B4057));
        cairo_fill(cr);
        RoundedRect(cr, 3, 3, 294, 294, 33);
        Stroke(cr, Rgba{1, 1, 1, 0.15}, 4);
    });
    Sliced(out, "ui/pill", 320, 96, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // A radius of half the height, 48 of 96, turns the short sides into full half circles. A
        // changed height needs a changed radius.
        RoundedRect(cr, 0, 0, 320, 96, 48);
        SetLinear(cr, 0, 0, 0, 96, Hex(0x1F2340, 0.75), Hex(0x1F2340, 0.55));
        cairo_fill(cr);
        RoundedRect(cr, 2, 2, 316, 92, 46);
        Stroke(cr, Rgba{1, 1, 1, 0.3}, 3);
    });
    Sliced(out, "ui/toast", 320, 100, [](Canvas& c) {
        RoundedRect(c.Cr(), 0, 0, 320, 100, 50);
        Fill(c.Cr(), Hex(0x1F2340, 0.9));
    });
    // One flat colour from edge to edge, so 16 pixels are enough: stretching it to any size
    // changes nothing.
    Sliced(out, "ui/dimmer", 16, 16, [](Canvas& c) {
        cairo_rectangle(c.Cr(), 0, 0, 16, 16);
        Fill(c.Cr(), Rgba{0, 0, 0, 0.55});
    });
    Picture(out, "ui/ribbon", 760, 180, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // Draws the left tail with side -1 and the right one with side 1, mirrored about the
        // centre at x = 380.
        for (int side : {-1, 1}) {
            double x = 380 + side * 300;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 70, 60);
            cairo_line_to(cr, x + 70, 60);
            cairo_line_to(cr, x + 70, 160);
            cairo_line_to(cr, x - 70, 160);
            cairo_close_path(cr);
            cairo_new_path(cr);
            // For the left tail outer is 4 and inner is 140; for the right they are 756 and 620.
            // The middle point lies 40 pixels in from the outer edge, at 44 or 716, and cuts the
            // swallowtail notch.
            double outer = 380 + side * 376;
            double inner = 380 + side * 240;
            cairo_move_to(cr, inner, 50);
            cairo_line_to(cr, outer, 50);
            cairo_line_to(cr, outer - side * 40, 105);
            cairo_line_to(cr, outer, 160);
            cairo_line_to(cr, inner, 160);
            cairo_close_path(cr);
            Fill(cr, Hex(0xD9480F));
            // The dark triangle hangs below the band, which ends at y = 140, and runs from the
            // band's end at x = 80 to 140 on the left. It makes the tail look folded behind. The
            // path is left open because cairo closes it when filling.
            cairo_new_path(cr);
            cairo_move_to(cr, inner, 140);
            cairo_line_to(cr, 380 + side * 300, 160);
            cairo_line_to(cr, 380 + side * 300, 140);
            Fill(cr, Hex(0x8C2D04));
        }
        // Drawn after both tails so that it covers their inner 60 pixels, for example x = 80 to
        // 140 on the left.
        RoundedRect(cr, 80, 12, 600, 128, 20);
        SetLinear(cr, 0, 12, 0, 140, Hex(0xFF8A00), Hex(0xFF5E3A));
        cairo_fill(cr);
        // The path is the whole band, but the gloss is given a height of 46 rather than 128,
        // keeping it to the upper part while it follows the band's corners.
        GlossBand(
            cr, [](cairo_t* s) { RoundedRect(s, 80, 12, 600, 128, 20); }, 12, 46, 0.28);
        RoundedRect(cr, 90, 22, 580, 108, 14);
        SetColour(cr, Rgba{1, 1, 1, 0.35});
        cairo_set_line_width(cr, 3);
        // Dashes of 10 with gaps of 8. The temporary array lasts until the call ends, which is
        // enough because cairo copies the values.
        cairo_set_dash(cr, std::array<double, 2>{10, 8}.data(), 2, 0);
        cairo_stroke(cr);
        // Dashing is part of the context's state, so it is switched off to keep any later stroke
        // on this canvas solid.
        cairo_set_dash(cr, nullptr, 0, 0);
    });
    // Chat bubbles, 300x200, sliced with an 80-pixel border: the tail stays inside its
    // corner so stretching never smears it. Tail bottom-left, bottom-right, top-left and
    // top-right.
    struct BubbleLook {
        // right puts the tail at the right-hand end; up puts it on the top edge, pointing upward,
        // instead of on the bottom edge.
        const char* path;
        bool right;
        bool up;
    };
    for (const BubbleLook look : {BubbleLook{"ui/speech_bubble", false, false},
                                  BubbleLook{"ui/speech_bubble_right", true, false},
                                  BubbleLook{"ui/speech_bubble_up", false, true},
                                  BubbleLook{"ui/speech_bubble_up_right", true, true}}) {
        Sliced(out, look.path, 300, 200, [look](Canvas& c) {
            cairo_t* cr = c.Cr();
            // The body is 140 high and moves to make room for the tail: it spans y = 46 to 186
            // with the tail above, or 8 to 148 with the tail below.
            const double top = look.up ? 46 : 8;
            // One function gives the outline to both the shadow and the fill, so the two can't
            // drift apart.
            const auto shape = [look, top](cairo_t* s) {
                RoundedRect(s, 12, top, 276, 140, 46);
                // On the right each x is mirrored as 300 minus the left value. The tail covers x =
                // 28 to 76, or 224 to 272, and so keeps within the 80-pixel border at either end.
                // Keep it there when changing these numbers.
                const double x0 = look.right ? 300 - 36 : 36;
                const double x1 = look.right ? 300 - 28 : 28;
                const double x2 = look.right ? 300 - 76 : 76;
                // The base lies 8 pixels inside the body's edge, and the tip stays clear of the
                // canvas edge at y = 4 or 192.
                const double base = look.up ? top + 8 : top + 132;
                const double tip = look.up ? 4 : 192;
                cairo_move_to(s, x0, base);
                cairo_line_to(s, x1, tip);
                cairo_line_to(s, x2, base);
                cairo_close_path(s);
            };
            DropShadow(cr, shape, 8, 0, 4, Rgba{0, 0, 0, 0.28});
            shape(cr);
            SetLinear(cr, 0, top, 0, top + 140, Hex(0xFFFFFF), Hex(0xE8ECF6));
            cairo_fill(cr);
            GlossBand(
                cr, [top](cairo_t* s) { RoundedRect(s, 22, top + 6, 256, 40, 20); }, top + 6, 30,
                0.5);
        });
    }
    Sliced(out, "ui/top_bar", 1080, 180, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        cairo_rectangle(cr, 0, 0, 1080, 180);
        // The colour fades to zero alpha at the bottom row, so the bar has no visible lower edge
        // over the screen behind it.
        SetLinear(cr, 0, 0, 0, 180, Hex(0x2A1458, 0.85), Hex(0x2A1458, 0));
        cairo_fill(cr);
    });
    Sliced(out, "ui/tab_bar", 1080, 220, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // The shape runs to y = 260 on a canvas 220 high. Its lower corners only begin to curve at
        // 212, so they are cut off and the bar looks square at the bottom and round at the top.
        RoundedRect(cr, 0, 20, 1080, 240, 48);
        SetLinear(cr, 0, 20, 0, 220, Hex(0x4C2A9E), Hex(0x2A1458));
        cairo_fill(cr);
        cairo_rectangle(cr, 40, 22, 1000, 3);
        Fill(cr, Rgba{1, 1, 1, 0.25});
    });
    Sliced(out, "ui/tab_selected", 216, 200, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedRect(cr, 8, 0, 200, 200, 40);
        SetLinear(cr, 0, 0, 0, 200, Hex(0xFFC107), Hex(0xFF9800));
        cairo_fill(cr);
        GlossBand(
            cr, [](cairo_t* s) { RoundedRect(s, 8, 0, 200, 200, 40); }, 0, 70, 0.25);
    });
}

void DrawRings(Output& out) {
    Picture(out, "ui/timer_ring", 240, 240, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // cairo_arc first draws a line from the current point if there is one, so the path is
        // cleared before each ring.
        cairo_new_path(cr);
        cairo_arc(cr, 120, 120, 108, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    });
    Picture(out, "ui/timer_ring_track", 240, 240, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        cairo_new_path(cr);
        cairo_arc(cr, 120, 120, 108, 0, 2 * kPi);
        SetColour(cr, Rgba{0.12, 0.14, 0.25, 0.45});
        // A 20-pixel line at radius 108 covers 98 to 118, while the 16-pixel ui/timer_ring covers
        // 100 to 116. With the same centre and radius, the track shows as a 2-pixel rim on both
        // sides of the ring.
        cairo_set_line_width(cr, 20);
        cairo_stroke(cr);
    });
    Picture(out, "ui/glow", 256, 256, [](Canvas& c) {
        Circle(c.Cr(), 128, 128, 128);
        // Alpha reaches zero exactly at radius 128, the edge of the canvas, so the glow ends
        // without a visible cut.
        SetRadial(c.Cr(), 128, 128, 0, 128, Hex(0xFFF3B0, 0.95), Hex(0xFFD54A, 0));
        cairo_fill(c.Cr());
    });
    Picture(out, "ui/highlight", 160, 160, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        Circle(cr, 80, 80, 78);
        // The fade starts at radius 40 and ends at the disc's edge at 78. The solid ring drawn
        // afterwards covers 44 to 52, just outside the point where the fade begins.
        SetRadial(cr, 80, 80, 40, 78, Rgba{1, 1, 1, 0.85}, Rgba{1, 1, 1, 0});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 80, 80, 48, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    });
    Picture(out, "ui/rays", 512, 512, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        for (int i = 0; i < 16; ++i) {
            // Sixteen wedges start every 22.5 degrees and are half that wide, so rays and gaps are
            // equal and the last gap meets the first ray. Changing the count means changing both
            // angles.
            double a = i * kPi / 8;
            cairo_new_path(cr);
            cairo_move_to(cr, 256, 256);
            // Here the line cairo_arc adds from the current point is wanted: it forms the wedge's
            // first side, and closing the path forms the second.
            cairo_arc(cr, 256, 256, 256, a, a + kPi / 16);
            cairo_close_path(cr);
            SetRadial(cr, 256, 256, 20, 256, Hex(0xFFF3B0, 0.7), Hex(0xFFF3B0, 0));
            cairo_fill(cr);
        }
    });
    // The names and colours are matched by index, so the two arrays must keep the same order.
    const char* seatNames[4] = {"yellow", "green", "red", "blue"};
    const Rgba seats[4] = {kSeatYellow, kSeatGreen, kSeatRed, kSeatBlue};
    for (int s = 0; s < 4; ++s) {
        Rgba seat = seats[s];
        std::string name = seatNames[s];
        Picture(out, "ui/avatar_frame_" + name, 240, 240, [&](Canvas& c) {
            cairo_t* cr = c.Cr();
            Circle(cr, 120, 120, 116);
            Circle(cr, 120, 120, 98);
            // With both circles in one path, even-odd filling leaves the inner one empty and gives
            // a ring from 98 to 116. The rule is set back afterwards because it stays on the
            // context.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            SetLinear(cr, 0, 4, 0, 236, Lighten(seat, 0.25), Darken(seat, 0.15));
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_new_path(cr);
            // A 6-pixel line at radius 101 covers 98 to 104, so the white starts exactly at the
            // ring's inner edge.
            cairo_arc(cr, 120, 120, 101, 0, 2 * kPi);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        });
        Picture(out, "ui/dice_box_" + name, 200, 200, [&](Canvas& c) {
            cairo_t* cr = c.Cr();
            // The dark shape ends at y = 196 and the bright one at 188, leaving an 8-pixel lip
            // below. The translucent black square drawn last darkens the middle into a well.
            RoundedRect(cr, 4, 10, 192, 186, 40);
            Fill(cr, Darken(seat, 0.3));
            RoundedRect(cr, 4, 4, 192, 184, 40);
            SetLinear(cr, 0, 4, 0, 188, Lighten(seat, 0.2), seat);
            cairo_fill(cr);
            RoundedRect(cr, 22, 22, 156, 150, 30);
            Fill(cr, Rgba{0, 0, 0, 0.18});
        });
        Sliced(out, "ui/seat_panel_" + name, 420, 200, [&](Canvas& c) {
            cairo_t* cr = c.Cr();
            RoundedRect(cr, 0, 0, 420, 200, 48);
            SetLinear(cr, 0, 0, 0, 200, Hex(0x2A1458, 0.75), Hex(0x1F2340, 0.75));
            cairo_fill(cr);
            RoundedRect(cr, 3, 3, 414, 194, 45);
            // Inset by 3 and 6 wide, the seat-coloured outline fills the outer 6 pixels exactly. A
            // wider line would need a larger inset or lose its outer part.
            Stroke(cr, WithAlpha(seat, 0.9), 6);
        });
    }
    Picture(out, "ui/avatar_frame", 240, 240, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        cairo_new_path(cr);
        cairo_arc(cr, 120, 120, 110, 0, 2 * kPi);
        SetLinear(cr, 0, 0, 0, 240, Hex(0xFFE680), Hex(0xE09000));
        // The gold covers radii 103 to 117 and the white line below covers 97 to 103, so they meet
        // without a gap. Changing one width or radius means adjusting the other.
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 120, 120, 100, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    Sliced(out, "ui/avatar_mask", 256, 256, [](Canvas& c) {
        Circle(c.Cr(), 128, 128, 128);
        Fill(c.Cr(), Hex(0xFFFFFF));
    });
}

void DrawSmallParts(Output& out) {
    Sliced(out, "ui/progress_track", 600, 60, [](Canvas& c) {
        RoundedRect(c.Cr(), 0, 0, 600, 60, 30);
        Fill(c.Cr(), Hex(0x1F2340, 0.55));
        RoundedRect(c.Cr(), 2, 2, 596, 56, 28);
        Stroke(c.Cr(), Rgba{1, 1, 1, 0.3}, 3);
    });
    Sliced(out, "ui/progress_fill", 600, 60, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // On the same 600 by 60 canvas as the track, the fill is inset by 6 on each side, so the
        // track stays visible around it when both are drawn at the same place.
        RoundedRect(cr, 6, 6, 588, 48, 24);
        SetLinear(cr, 0, 6, 0, 54, Hex(0x8CF5A8), Hex(0x1FA855));
        cairo_fill(cr);
        GlossBand(
            cr, [](cairo_t* s) { RoundedRect(s, 12, 9, 576, 18, 9); }, 9, 18, 0.45);
    });
    Sliced(out, "ui/toggle_on", 160, 88, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedRect(cr, 0, 0, 160, 88, 44);
        SetLinear(cr, 0, 0, 0, 88, Hex(0x3FD47A), Hex(0x1FA855));
        cairo_fill(cr);
        // The knob is centred 44 from the right end here and 44 from the left in ui/toggle_off.
        // Its radius of 34 leaves 10 pixels above and below, which is why its gradient runs from
        // 10 to 78.
        Circle(cr, 116, 44, 34);
        SetLinear(cr, 0, 10, 0, 78, Hex(0xFFFFFF), Hex(0xE3E8F4));
        cairo_fill(cr);
    });
    Sliced(out, "ui/toggle_off", 160, 88, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedRect(cr, 0, 0, 160, 88, 44);
        SetLinear(cr, 0, 0, 0, 88, Hex(0xA3AAB8), Hex(0x737B8C));
        cairo_fill(cr);
        Circle(cr, 44, 44, 34);
        SetLinear(cr, 0, 10, 0, 78, Hex(0xFFFFFF), Hex(0xE3E8F4));
        cairo_fill(cr);
    });
    Picture(out, "ui/checkbox_off", 96, 96, [](Canvas& c) {
        RoundedRect(c.Cr(), 6, 6, 84, 84, 22);
        Fill(c.Cr(), Hex(0xFFFFFF));
        RoundedRect(c.Cr(), 6, 6, 84, 84, 22);
        Stroke(c.Cr(), Hex(0xB8C0D4), 6);
    });
    Picture(out, "ui/checkbox_on", 96, 96, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedRect(cr, 6, 6, 84, 84, 22);
        SetLinear(cr, 0, 6, 0, 90, Hex(0x3FD47A), Hex(0x1FA855));
        cairo_fill(cr);
        // cairo_fill has cleared the box's path, so the tick starts a new one. It stays open
        // because it is stroked as a line.
        cairo_move_to(cr, 26, 50);
        cairo_line_to(cr, 42, 66);
        cairo_line_to(cr, 72, 32);
        Stroke(cr, Hex(0xFFFFFF), 12);
    });
    Picture(out, "ui/badge_dot", 64, 64, [](Canvas& c) {
        Circle(c.Cr(), 32, 32, 28);
        SetLinear(c.Cr(), 0, 4, 0, 60, Hex(0xFF6B6B), Hex(0xE03131));
        cairo_fill(c.Cr());
        // cairo_fill used up the first circle, so the outline needs its own. It reaches radius
        // 30.5, inside the 32 available.
        Circle(c.Cr(), 32, 32, 28);
        Stroke(c.Cr(), Hex(0xFFFFFF), 5);
    });
    Sliced(out, "ui/price_tag", 200, 72, [](Canvas& c) {
        RoundedRect(c.Cr(), 0, 0, 200, 72, 36);
        SetLinear(c.Cr(), 0, 0, 0, 72, Hex(0x1F2340, 0.8), Hex(0x1F2340, 0.65));
        cairo_fill(c.Cr());
    });
    // Confetti pieces: strips, circles, stars and triangles in the bright set.
    for (int i = 0; i < 8; ++i) {
        Picture(out, "ui/confetti/" + std::to_string(i), 48, 48, [i](Canvas& c) {
            cairo_t* cr = c.Cr();
            // Steps of 5 modulo 12 give the indices 0, 5, 10, 3, 8, 1, 6 and 11, so no two of the
            // eight pieces share a palette entry. kBright needs at least 12 entries for this.
            Rgba colour = kBright[static_cast<std::size_t>((i * 5) % 12)];
            // Each shape comes up twice, four numbers apart and with another colour: pieces 0 and
            // 4 are both strips, using palette entries 0 and 8.
            switch (i % 4) {
                case 0:
                    RoundedRect(cr, 8, 18, 32, 12, 4);
                    break;
                case 1:
                    Circle(cr, 24, 24, 12);
                    break;
                case 2:
                    StarPath(cr, 24, 25, 18, 8, 5);
                    break;
                default:
                    RegularPolygon(cr, 24, 26, 16, 3, -kPi / 2);
                    break;
            }
            SetLinear(cr, 0, 6, 0, 42, Lighten(colour, 0.3), colour);
            cairo_fill(cr);
        });
    }
}

}  // namespace

// Nothing is drawn here; the functions are only queued. Each one draws on its own canvases and
// otherwise reads only constants, so none of them depends on another having run.
void AddControlJobs(JobList& jobs) {
    jobs.push_back({"buttons", DrawButtons, 3});
    jobs.push_back({"panels", DrawPanels, 3});
    jobs.push_back({"rings", DrawRings, 3});
    jobs.push_back({"small parts", DrawSmallParts, 1});
}

}  // namespace korvallo
