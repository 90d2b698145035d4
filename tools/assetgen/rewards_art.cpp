// Reward panels: the seven-day cards (open, taken, and the wide seventh day) with their check
// marks, the piggy bank (closed and bursting with coins) and the coin box.
#include <string>

#include "art.h"
#include "catalogue.h"

namespace korvallo {

namespace {

// The border is inset by 2 and uses a radius 2 smaller, so the two curves stay concentric. Change
// the inset and the radius together.
constexpr double kRadius = 34;
constexpr double kBand = 74;

// Filled by position below, so a field added in the middle would shift the colours of all four
// looks.
struct CardLook {
    Rgba bandTop;
    Rgba bandBottom;
    Rgba bodyTop;
    Rgba bodyBottom;
    Rgba border;
};

// An open day: orange band over the white card. A taken day: green band over a cooler card.
const CardLook kOpen{Hex(0xFF8A00), Hex(0xFF5E3A), Hex(0xFFFFFF), Hex(0xEEF1F7), Hex(0xFFC107)};
const CardLook kTaken{Hex(0x3FD47A), Hex(0x1FA855), Hex(0xE3F7EA), Hex(0xC8EBD4), Hex(0x1FA855)};
// The seventh day stands out in violet and gold.
const CardLook kLast{Hex(0xB57BFF), Hex(0x8A4FE0), Hex(0xFFF8E1), Hex(0xFFE8A3), Hex(0xFFD54A)};
// The same colours as kTaken. A taken seventh day differs from the other taken days only in the
// width passed to DayCard.
const CardLook kLastTaken{Hex(0x3FD47A), Hex(0x1FA855), Hex(0xE3F7EA), Hex(0xC8EBD4),
                          Hex(0x1FA855)};

// Paints back to front: shadow, body, band, gloss, then the border over the edges. The body sits
// 10 in from each side, 6 from the top and 16 from the bottom, so a canvas of 260 by 330 holds a
// card of 240 by 308.
Canvas DayCard(int w, int h, const CardLook& look) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    const double x = 10;
    const double y = 6;
    const double cw = w - 20;
    const double ch = h - 22;
    // One path for shadow, fill, clip and gloss keeps their outlines identical. It is laid again
    // before the clip because cairo_fill consumes the current path.
    auto body = [=](cairo_t* c) { RoundedRect(c, x, y, cw, ch, kRadius); };
    DropShadow(cr, body, 8, 0, 6, Rgba{0, 0, 0, 0.3});
    body(cr);
    SetLinear(cr, 0, y, 0, y + ch, look.bodyTop, look.bodyBottom);
    cairo_fill(cr);
    // The band is a plain rectangle, and the clip gives it the card's rounded top corners. The
    // restore drops the clip again, which would otherwise cut the outer edge of the border.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, cw, kBand);
    SetLinear(cr, 0, y, 0, y + kBand, look.bandTop, look.bandBottom);
    cairo_fill(cr);
    cairo_restore(cr);
    GlossBand(cr, body, y, kBand * 0.55, 0.25);
    RoundedRect(cr, x + 2, y + 2, cw - 4, ch - 4, kRadius - 2);
    Stroke(cr, look.border, 5);
    return canvas;
}

Canvas Check(bool taken) {
    Canvas canvas(96, 96);
    if (!taken) {
        return canvas;  // an open day shows no mark
    }
    cairo_t* cr = canvas.Cr();
    DropShadow(
        cr, [](cairo_t* c) { Circle(c, 48, 50, 38); }, 6, 0, 3, Rgba{0, 0, 0, 0.35});
    GlossyCircleButton(cr, 48, 48, 42, kSecondaryTones, 6);
    // cairo strokes everything in the current path, so anything the button left there has to go
    // before the tick is laid.
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 46);
    cairo_line_to(cr, 42, 60);
    cairo_line_to(cr, 68, 32);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return canvas;
}

// The piggy in a 128-unit square, drawn at any scale.
void DrawPiggy(cairo_t* cr, bool open) {
    const Rgba pink = Hex(0xFF8FB1);
    Ellipse(cr, 64, 118, 46, 7);
    Fill(cr, Rgba{0, 0, 0, 0.25});
    // Legs and ear go down before the body, whose ellipse then hides where they join it. The body
    // reaches down to y 108, so of legs running from 92 to 116 mainly the feet stay visible.
    for (double x : {34.0, 52.0, 74.0, 90.0}) {
        RoundedRect(cr, x, 92, 14, 24, 6);
        SetLinear(cr, 0, 92, 0, 116, Darken(pink, 0.1), Darken(pink, 0.3));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 40);
    cairo_line_to(cr, 40, 16);
    cairo_line_to(cr, 58, 34);
    cairo_close_path(cr);
    Fill(cr, Darken(pink, 0.12));
    Ellipse(cr, 62, 70, 50, 38);
    SetRadial(cr, 48, 54, 4, 62, Lighten(pink, 0.35), Darken(pink, 0.08));
    cairo_fill(cr);
    GlossBand(
        cr, [](cairo_t* c) { Ellipse(c, 62, 70, 50, 38); }, 32, 22, 0.3);
    // Tail.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 66);
    cairo_curve_to(cr, 2, 60, 6, 50, 12, 56);
    SetColour(cr, Darken(pink, 0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Snout, eye and cheek.
    Ellipse(cr, 110, 72, 12, 14);
    SetLinear(cr, 0, 58, 0, 86, Lighten(pink, 0.1), Darken(pink, 0.15));
    cairo_fill(cr);
    Circle(cr, 106, 68, 2.6);
    Circle(cr, 113, 76, 2.6);
    Fill(cr, Darken(pink, 0.45));
    Circle(cr, 86, 56, 5);
    Fill(cr, Hex(0x2B2233));
    Circle(cr, 87.5, 54.5, 1.6);
    Fill(cr, Hex(0xFFFFFF));
    Ellipse(cr, 90, 76, 7, 4);
    Fill(cr, Rgba{1, 0.45, 0.55, 0.5});
    // Coin slot.
    RoundedRect(cr, 46, 33, 30, 7, 3);
    Fill(cr, Darken(pink, 0.45));
    if (open) {
        // Each row is x, y, radius. The coin at y 6 with radius 10 reaches y -4, above the square,
        // and Piggy's shift makes room for it.
        const double coins[][3] = {{61, 18, 12}, {42, 8, 9}, {80, 6, 10}, {30, 24, 7}, {94, 22, 8}};
        for (const auto& coin : coins) {
            DrawCoin(cr, coin[0], coin[1], coin[2]);
        }
        for (int i = 0; i < 6; ++i) {
            const double x = 24 + i * 16;
            DrawStar(cr, x, 2 + (i % 2) * 8, 3.5, Hex(0xFFF3B0));
        }
    } else {
        // Centred on the slot (46 + 30 / 2 = 61) with its lower edge at 34, one unit into the
        // slot, so it seems to be dropping in.
        DrawCoin(cr, 61, 22, 12);
    }
}

Canvas Piggy(bool open) {
    constexpr double kScale = 3.0;
    Canvas canvas(384, 384);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    // Shifting before scaling keeps the 12 in pixels. The highest coin of the open pig, at y -4,
    // lands on -4 * 3 + 12 = 0, just inside the canvas.
    cairo_translate(cr, 0, 12);
    cairo_scale(cr, kScale, kScale);
    DrawPiggy(cr, open);
    cairo_restore(cr);
    return canvas;
}

// A treasure chest with a gold band and a glowing slot.
Canvas CoinBox() {
    Canvas canvas(360, 320);
    cairo_t* cr = canvas.Cr();
    Ellipse(cr, 180, 296, 150, 18);
    Fill(cr, Rgba{0, 0, 0, 0.25});
    // Body.
    RoundedRect(cr, 40, 130, 280, 160, 26);
    SetLinear(cr, 0, 130, 0, 290, Hex(0xB8682A), Hex(0x7A3E12));
    cairo_fill(cr);
    // Lid.
    cairo_new_path(cr);
    // The lid's sides run down to y 150, over the top of the body, which starts at 130. The rim
    // painted later, from 138 to 164, covers the seam.
    cairo_move_to(cr, 40, 150);
    cairo_line_to(cr, 40, 110);
    cairo_curve_to(cr, 40, 40, 320, 40, 320, 110);
    cairo_line_to(cr, 320, 150);
    cairo_close_path(cr);
    SetLinear(cr, 0, 50, 0, 150, Hex(0xD98A45), Hex(0x9A5220));
    cairo_fill(cr);
    // Gold bands and rim.
    for (double x : {80.0, 262.0}) {
        // The two bands mirror each other about x 180 and end at 62 + 228 = 290, the lower edge of
        // the body.
        cairo_rectangle(cr, x, 62, 18, 228);
        SetLinear(cr, x, 0, x + 18, 0, Hex(0xFFE680), Hex(0xD98E00));
        cairo_fill(cr);
    }
    RoundedRect(cr, 34, 138, 292, 26, 10);
    SetLinear(cr, 0, 138, 0, 164, Hex(0xFFE680), Hex(0xD98E00));
    cairo_fill(cr);
    // Lock plate with a gem.
    RoundedRect(cr, 150, 150, 60, 70, 14);
    SetLinear(cr, 0, 150, 0, 220, Hex(0xFFF0A0), Hex(0xE0A100));
    cairo_fill(cr);
    DrawGem(cr, 180, 186, 20);
    GlossBand(
        cr, [](cairo_t* c) { RoundedRect(c, 40, 130, 280, 160, 26); }, 170, 30, 0.15);
    // Coins peeking from under the lid.
    DrawCoin(cr, 130, 128, 20);
    DrawCoin(cr, 230, 126, 18);
    DrawCoin(cr, 180, 120, 22);
    return canvas;
}

}  // namespace

void AddRewardJobs(JobList& jobs) {
    // Pushing a job draws nothing yet; the pictures are made when its function runs.
    jobs.push_back({"piggy bank and coin box",
                    [](Output& out) {
                        out.Png(Piggy(false), {"Rewards/piggy"});
                        out.Png(Piggy(true), {"Rewards/piggy_open"});
                        out.Png(CoinBox(), {"Rewards/coin_box"});
                    },
                    2});
    jobs.push_back({"daily reward cards",
                    [](Output& out) {
                        out.Png(DayCard(260, 330, kOpen), {"Rewards/day"});
                        out.Png(DayCard(260, 330, kTaken), {"Rewards/day_taken"});
                        out.Png(DayCard(800, 330, kLast), {"Rewards/day_last"});
                        out.Png(DayCard(800, 330, kLastTaken), {"Rewards/day_last_taken"});
                        out.Png(Check(false), {"Rewards/check_off"});
                        out.Png(Check(true), {"Rewards/check_on"});
                    },
                    2});
}

}  // namespace korvallo
