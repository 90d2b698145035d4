// Reward panels: the seven-day cards (open, taken, and the wide seventh day) with their check
// marks.
#include <string>

#include "art.h"
#include "catalogue.h"

namespace korvallo {

namespace {

constexpr double kRadius = 34;
constexpr double kBand = 74;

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
const CardLook kLastTaken{Hex(0x3FD47A), Hex(0x1FA855), Hex(0xE3F7EA), Hex(0xC8EBD4),
                          Hex(0x1FA855)};

Canvas DayCard(int w, int h, const CardLook& look) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    const double x = 10;
    const double y = 6;
    const double cw = w - 20;
    const double ch = h - 22;
    auto body = [=](cairo_t* c) { RoundedRect(c, x, y, cw, ch, kRadius); };
    DropShadow(cr, w, h, body, 8, 0, 6, Rgba{0, 0, 0, 0.3});
    body(cr);
    SetLinear(cr, 0, y, 0, y + ch, look.bodyTop, look.bodyBottom);
    cairo_fill(cr);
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
        cr, 96, 96, [](cairo_t* c) { Circle(c, 48, 50, 38); }, 6, 0, 3, Rgba{0, 0, 0, 0.35});
    GlossyCircleButton(cr, 48, 48, 42, kSecondaryTones, 6);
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

}  // namespace

void AddRewardJobs(JobList& jobs) {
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
