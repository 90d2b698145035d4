// Prize wheels: the 16-sector fortune wheel with its prizes where the game reads them, a plain
// 8-sector wheel, and the frame, pointer and hub drawn on top. The weighted spin wheel builds
// its slices on screen from its prize table, so it needs no picture of its own.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "catalogue.h"
#include "palette.h"

namespace korvallo {

namespace {

constexpr int kWheel = 720;
constexpr double kC = kWheel / 2.0;
// Leaves a 20-unit margin between the disc and the canvas edge, which Frame's ring overlaps.
constexpr double kR = 340;

// Shortens only from 10000 up: 20000 gives "20K", 12500 gives "12.5K" and 1000 stays "1000".
// Digits below the hundreds are cut, not rounded, so 12550 also gives "12.5K".
std::string Short(int coins) {
    if (coins >= 1000 && coins % 1000 == 0 && coins >= 10000) {
        return std::to_string(coins / 1000) + "K";
    }
    if (coins >= 10000) {
        return std::to_string(coins / 1000) + "." + std::to_string(coins / 100 % 10) + "K";
    }
    return std::to_string(coins);
}

// Sectors centred at `centres` (radians clockwise from the top), each `width` wide.
void DrawSectors(cairo_t* cr, const std::vector<std::string>& labels,
                 const std::vector<double>& centres, double width, bool coins) {
    // Labels and centres are parallel lists, so centres needs at least as many entries as labels.
    int n = static_cast<int>(labels.size());
    for (int i = 0; i < n; ++i) {
        // Cairo angles run clockwise from +x; the top is -pi/2.
        double mid = centres[static_cast<std::size_t>(i)] - kPi / 2;
        // 5 and 12 share no factor, so the steps 0, 5, 10, 3 and so on visit all twelve colours
        // before one repeats.
        Rgba colour = kBright[static_cast<std::size_t>((i * 5) % 12)];
        // With an even count the last index is odd, so it never gets the first sector's colour and
        // no two neighbours match. An odd count such as 5 would end on index 4, the same colour as
        // index 0, so it keeps the longer palette.
        if (n % 2 == 0) {
            const Rgba pair[4] = {Hex(0xE8453C), Hex(0xFFC83D), Hex(0x2F7DE1), Hex(0x2DBE60)};
            colour = pair[i % 4];
        }
        cairo_new_path(cr);
        cairo_move_to(cr, kC, kC);
        cairo_arc(cr, kC, kC, kR, mid - width / 2, mid + width / 2);
        cairo_close_path(cr);
        SetRadial(cr, kC, kC, 40, kR, Lighten(colour, 0.35), colour);
        // Keeps the path so that the white outline below can stroke the same slice.
        cairo_fill_preserve(cr);
        SetColour(cr, Rgba{1, 1, 1, 0.9});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        // Adding the quarter turn back gives the sector's own angle from the top, so from here
        // negative y points outward along its middle. The save and restore around this stop the
        // turns from adding up between sectors.
        cairo_rotate(cr, mid + kPi / 2);
        if (coins) {
            DrawCoin(cr, 0, -kR + 62, 24);
        }
        // The label sits at radius 190 below a coin, or at 250 without one. The quarter turn that
        // follows makes the text run along the radius, from hub towards rim.
        cairo_translate(cr, 0, -kR + (coins ? 150 : 90));
        cairo_rotate(cr, -kPi / 2);
        TextStyle style;
        style.size = n > 16 ? 28 : 40;
        style.outline = 3;
        DrawText(cr, labels[static_cast<std::size_t>(i)], 0, 0, style);
        cairo_restore(cr);
    }
    Circle(cr, kC, kC, kR);
    // Painted last, so the shading also covers labels and coins; it is clear up to radius 204 and
    // reaches 15% black at the rim.
    SetRadial(cr, kC, kC, kR * 0.6, kR, Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0.15});
    cairo_fill(cr);
}

Canvas FortuneWheel() {
    // Prize for a stop at k x 22.5 degrees: the sector then under the top pointer sits at
    // k x 22.5 degrees counter-clockwise from the top in the unturned picture.
    const int prizes[17] = {0,     20000, 900, 300, 600,   16000, 400, 200, 600,
                            10000, 800,   100, 300, 11000, 100,   800, 1000};
    std::vector<std::string> labels;
    std::vector<double> centres;
    // Starts at 1, so prizes[0] is never drawn. Stop 16 is a full turn, which puts its 1000 at the
    // top of the unturned picture.
    for (int k = 1; k <= 16; ++k) {
        labels.push_back(Short(prizes[k]));
        // The minus sign places stops counter-clockwise: stop 1, "20K", lies 22.5 degrees left of
        // the top, and a clockwise turn of 22.5 degrees brings it under the pointer. Changing the
        // order of prizes or this sign changes which prize each stop shows.
        centres.push_back(-k * 22.5 * kPi / 180);
    }
    Canvas canvas(kWheel, kWheel);
    DrawSectors(canvas.Cr(), labels, centres, 2 * kPi / 16, true);
    return canvas;
}

Canvas PlainWheel() {
    std::vector<std::string> labels = {"100", "500", "1K", "2K", "250", "5K", "750", "10K"};
    std::vector<double> centres;
    for (int i = 0; i < 8; ++i) {
        // Unlike the fortune wheel, this one runs clockwise: "100" is at the top and "1K", at
        // index 2, is a quarter turn to the right.
        centres.push_back(i * kPi / 4);
    }
    Canvas canvas(kWheel, kWheel);
    DrawSectors(canvas.Cr(), labels, centres, kPi / 4, true);
    return canvas;
}

Canvas Frame() {
    Canvas canvas(kWheel + 40, kWheel + 40);
    cairo_t* cr = canvas.Cr();
    double c = (kWheel + 40) / 2.0;
    cairo_new_path(cr);
    // Radius 362 with a 44-wide line puts the ring's inner edge at 340, right on the rim of the
    // sectors.
    cairo_arc(cr, c, c, kR + 22, 0, 2 * kPi);
    SetLinear(cr, 0, 0, 0, kWheel + 40, Hex(0xFFE680), Hex(0xD98E00));
    cairo_set_line_width(cr, 44);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // This thin line spans 339 to 345 and covers the seam between ring and sectors.
    cairo_arc(cr, c, c, kR + 2, 0, 2 * kPi);
    SetColour(cr, Hex(0xB36B00));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int i = 0; i < 24; ++i) {
        // The lights are 15 degrees apart on the ring's middle line; their even number lets the
        // two colours alternate all the way round.
        double a = i * kPi / 12;
        double x = c + (kR + 22) * std::cos(a);
        double y = c + (kR + 22) * std::sin(a);
        Circle(cr, x, y, 10);
        SetRadial(cr, x - 2, y - 2, 1, 12, Hex(0xFFFFFF),
                  i % 2 == 0 ? Hex(0xFFF3B0) : Hex(0xFF8A00));
        cairo_fill(cr);
    }
    return canvas;
}

Canvas Pointer() {
    Canvas canvas(120, 160);
    cairo_t* cr = canvas.Cr();
    // One outline serves both shadow and body, so the two can't drift apart. The tip points down
    // at (60, 150), and the arc starts at (14, 50), where the first curve ends.
    auto shape = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 60, 150);
        cairo_curve_to(c, 30, 100, 14, 70, 14, 50);
        cairo_arc(c, 60, 50, 46, kPi, 2 * kPi);
        cairo_curve_to(c, 106, 70, 90, 100, 60, 150);
        cairo_close_path(c);
    };
    DropShadow(cr, shape, 10, 0, 4, Rgba{0, 0, 0, 0.35});
    shape(cr);
    SetLinear(cr, 0, 0, 0, 150, Hex(0xFF6B6B), Hex(0xC92A2A));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0xFFFFFF), 5);
    Circle(cr, 60, 50, 16);
    Fill(cr, Hex(0xFFFFFF));
    return canvas;
}

Canvas Hub() {
    Canvas canvas(220, 220);
    cairo_t* cr = canvas.Cr();
    DropShadow(
        cr, [](cairo_t* c) { Circle(c, 110, 114, 92); }, 14, 0, 6, Rgba{0, 0, 0, 0.35});
    Circle(cr, 110, 110, 96);
    // The gradient runs from 14 to 206, exactly the disc's height of 110 plus or minus 96.
    SetLinear(cr, 0, 14, 0, 206, Hex(0xFFE680), Hex(0xD98E00));
    cairo_fill(cr);
    GlossyCircleButton(cr, 110, 110, 80, kDangerTones, 8);
    ArtText(cr, "SPIN", 110, 104, 44);
    return canvas;
}

}  // namespace

// Only appends jobs; a picture is drawn when its job's function is called with an Output.
void AddWheelJobs(JobList& jobs) {
    jobs.push_back(
        {"fortune wheel", [](Output& out) { out.Png(FortuneWheel(), {"Wheels/fortune"}); }, 4});
    jobs.push_back({"plain wheel", [](Output& out) { out.Png(PlainWheel(), {"Wheels/spin"}); }, 4});
    jobs.push_back({"wheel parts",
                    [](Output& out) {
                        out.Png(Frame(), {"Wheels/frame"});
                        out.Png(Pointer(), {"Wheels/pointer"});
                        out.Png(Hub(), {"Wheels/center"});
                    },
                    3});
}

}  // namespace korvallo
