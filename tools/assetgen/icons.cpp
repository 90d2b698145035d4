// Icons: white pictograms, round glossy icon buttons, full-colour icons and the shop's money.
#include <cmath>
#include <set>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "dice_art.h"
#include "glyphs.h"
#include "palette.h"

namespace korvallo {

namespace {

// The pictogram alone in white over a soft dark shadow, for use on any coloured surface.
Canvas GlyphPicture(const std::string& name, int size, Rgba colour) {
    // The pictogram gets a canvas of its own because its holes are cut by clearing pixels. Drawn
    // straight onto `canvas` after the shadow, it would cut through the shadow too.
    Canvas glyph(size, size);
    cairo_t* gc = glyph.Cr();
    // Moves first, then scales, so the offset is in pixels. The 100-unit box becomes 80% of `size`
    // with a margin of 10%: for 128 that is 102.4 pixels, starting at 12.8.
    cairo_translate(gc, size * 0.1, size * 0.1);
    cairo_scale(gc, size * 0.008, size * 0.008);
    DrawGlyph(gc, name, colour);
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    Canvas shadow(size, size);
    cairo_t* sc = shadow.Cr();
    cairo_translate(sc, size * 0.1, size * 0.1);
    cairo_scale(sc, size * 0.008, size * 0.008);
    // The same pictogram under the same transform in a fixed dark colour, so the shadow has the
    // same holes. Both transforms have to change together.
    DrawGlyph(sc, name, Hex(0x1F2340));
    BlurSurface(shadow.Surface(), size / 24.0);
    // Shifts the shadow down by 3.5% of the size, about 4.5 pixels at 128, so that it shows below
    // the shape.
    cairo_set_source_surface(cr, shadow.Surface(), 0, size * 0.035);
    cairo_paint_with_alpha(cr, 0.45);
    cairo_set_source_surface(cr, glyph.Surface(), 0, 0);
    cairo_paint(cr);
    return canvas;
}

// Picks the button colours by pictogram name. A name in none of the sets, such as "home", gets the
// neutral tones, so a new pictogram works before it is listed here.
const ButtonTones& TonesFor(const std::string& name) {
    static const std::set<std::string> danger = {"close", "logout", "sound_off", "music_off"};
    static const std::set<std::string> green = {"play",  "check",   "restart", "chat", "sticker",
                                                "share", "friends", "video",   "gif"};
    static const std::set<std::string> orange = {"plus",  "cart",     "gift",       "wheel",
                                                 "star",  "crown",    "tournament", "rate",
                                                 "piggy", "calendar", "leaderboard"};
    if (danger.count(name) != 0) {
        return kDangerTones;
    }
    if (green.count(name) != 0) {
        return kSecondaryTones;
    }
    if (orange.count(name) != 0) {
        return kPrimaryTones;
    }
    return kNeutralTones;
}

void DrawGlyphFamilies(Output& out) {
    // Pictograms only a settings row shows get no round button of their own.
    const std::set<std::string> rowOnly{"shapes", "text_size", "motion"};
    // Walks the whole pictogram table, so adding an entry there yields new files without a change
    // here. "back" gives ui/glyph/back and ui/buttons/back, "motion" only the first.
    for (const std::string& name : GlyphNames()) {
        out.Png(GlyphPicture(name, 128, Hex(0xFFFFFF)), {"ui/glyph/" + name});
        if (rowOnly.count(name) != 0) {
            continue;
        }
        Canvas button(160, 160);
        cairo_t* cr = button.Cr();
        // The shadow circle sits 2 lower than the button and is painted first, so the button
        // covers its middle.
        DropShadow(
            cr, [](cairo_t* c) { Circle(c, 80, 82, 70); }, 12, 0, 5, Rgba{0, 0, 0, 0.3});
        GlossyCircleButton(cr, 80, 80, 72, TonesFor(name));
        // Made as a separate picture and then laid on top, so the holes in the pictogram show the
        // button's colour instead of cutting through it.
        Canvas glyph = GlyphPicture(name, 90, Hex(0xFFFFFF));
        // Centred across, 35 + 45 = 80, but 4 pixels above the button's centre, 31 + 45 = 76.
        cairo_set_source_surface(cr, glyph.Surface(), 35, 31);
        cairo_paint(cr);
        out.Png(button, {"ui/buttons/" + name});
    }
}

// Runs `draw` on a fresh canvas and saves the result before returning, so callers may pass lambdas
// that hold references to their own locals.
void Picture(Output& out, const std::string& path, int w, int h,
             const std::function<void(Canvas&)>& draw) {
    Canvas canvas(w, h);
    draw(canvas);
    out.Png(canvas, {path});
}

void DrawColourIcons(Output& out) {
    // Has to be called before the icon is drawn. The shape passed in is a simple outline close to
    // the icon's, such as a circle for the gem.
    auto shadowed = [](Canvas& c, const Shape& shape) {
        DropShadow(c.Cr(), shape, 10, 0, 5, Rgba{0, 0, 0, 0.3});
    };
    Picture(out, "ui/coin", 128, 128, [&](Canvas& c) {
        shadowed(c, [](cairo_t* cr) { Circle(cr, 64, 66, 52); });
        DrawCoin(c.Cr(), 64, 62, 52);
    });
    Picture(out, "ui/gem", 128, 128, [&](Canvas& c) {
        shadowed(c, [](cairo_t* cr) { Circle(cr, 64, 70, 44); });
        DrawGem(c.Cr(), 64, 64, 54);
    });
    Picture(out, "ui/star", 128, 128, [&](Canvas& c) {
        shadowed(c, [](cairo_t* cr) { RoundedStarPath(cr, 64, 68, 54, 27, 5); });
        DrawStar(c.Cr(), 64, 66, 54, Hex(0xFFC107));
    });
    Picture(out, "ui/star_empty", 128, 128, [&](Canvas& c) {
        RoundedStarPath(c.Cr(), 64, 66, 54, 27, 5);
        Fill(c.Cr(), Rgba{0.1, 0.12, 0.25, 0.35});
        // The star is traced a second time for its outline, with the same centre and radii as the
        // fill.
        RoundedStarPath(c.Cr(), 64, 66, 54, 27, 5);
        Stroke(c.Cr(), Rgba{1, 1, 1, 0.5}, 4);
    });
    Picture(out, "ui/trophy", 128, 128,
            [&](Canvas& c) { DrawTrophy(c.Cr(), 64, 64, 112, Hex(0xFFC107)); });
    Picture(out, "ui/tournament_cup", 128, 128,
            [&](Canvas& c) { DrawTrophy(c.Cr(), 64, 64, 112, Hex(0xC0C8D8)); });
    Picture(out, "ui/crown", 128, 128, [&](Canvas& c) { DrawCrown(c.Cr(), 64, 100, 110); });
    Picture(out, "ui/gift", 128, 128, [&](Canvas& c) {
        shadowed(c, [](cairo_t* cr) { RoundedRect(cr, 16, 40, 96, 76, 10); });
        DrawGift(c.Cr(), 64, 66, 116, Hex(0xE8453C), Hex(0xFFD43B));
    });
    Picture(out, "ui/wheel", 128, 128, [&](Canvas& c) {
        cairo_t* cr = c.Cr();
        shadowed(c, [](cairo_t* s) { Circle(s, 64, 68, 54); });
        Circle(cr, 64, 66, 56);
        SetLinear(cr, 0, 10, 0, 122, Hex(0xFFE680), Hex(0xE09000));
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 64, 66);
            // Starting from the centre, cairo adds the straight edge to the arc by itself, and
            // closing the path adds the other. Each wedge covers 45 degrees and stops at 48,
            // leaving 8 units of golden rim.
            cairo_arc(cr, 64, 66, 48, i * kPi / 4, (i + 1) * kPi / 4);
            cairo_close_path(cr);
            // Indexes run 0, 3, 6, 9 and then repeat, so neighbours use different entries and
            // opposite wedges share one. kBright needs at least ten colours for this.
            Fill(cr, kBright[static_cast<std::size_t>(i * 3 % 12)]);
        }
        Circle(cr, 64, 66, 12);
        Fill(cr, Hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_move_to(cr, 54, 4);
        cairo_line_to(cr, 74, 4);
        cairo_line_to(cr, 64, 24);
        cairo_close_path(cr);
        Fill(cr, Hex(0xE8453C));
        GlossBand(
            cr, [](cairo_t* s) { Circle(s, 64, 66, 56); }, 10, 40, 0.25);
    });
    DiceSkin classic{Hex(0xFFFFFF), Hex(0xE4E8F2),   Hex(0x1F2340),
                     Hex(0xE8453C), PipShape::Round, DiceFinish::Plain};
    Picture(out, "ui/dice", 128, 128, [&](Canvas& c) {
        Canvas die = DiceFace(classic, 5, 1);
        // Scaling has to come before the source is set: cairo ties a source to the transform in
        // force at that moment, and a later scale would leave the die at full size.
        cairo_scale(c.Cr(), 0.8, 0.8);
        cairo_set_source_surface(c.Cr(), die.Surface(), 0, 0);
        cairo_paint(c.Cr());
    });
    Picture(out, "ui/piggy", 128, 128, [&](Canvas& c) {
        cairo_t* cr = c.Cr();
        Rgba pink = Hex(0xFF8FB1);
        shadowed(c, [](cairo_t* s) { Ellipse(s, 62, 74, 50, 40); });
        // Legs and ear are drawn before the body, which hides where they join it.
        for (double x : {36.0, 80.0}) {
            RoundedRect(cr, x, 92, 16, 24, 6);
            Fill(cr, Darken(pink, 0.15));
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 38, 38);
        cairo_line_to(cr, 42, 14);
        cairo_line_to(cr, 60, 34);
        cairo_close_path(cr);
        Fill(cr, Darken(pink, 0.1));
        Ellipse(cr, 62, 70, 50, 40);
        SetRadial(cr, 50, 56, 6, 60, Lighten(pink, 0.3), pink);
        cairo_fill(cr);
        Ellipse(cr, 110, 70, 12, 14);
        Fill(cr, Darken(pink, 0.1));
        Circle(cr, 106, 66, 3);
        Circle(cr, 112, 74, 3);
        Fill(cr, Darken(pink, 0.4));
        Circle(cr, 84, 56, 5);
        Fill(cr, Hex(0x2B2233));
        RoundedRect(cr, 48, 34, 28, 7, 3);
        Fill(cr, Darken(pink, 0.4));
        // The coin reaches down to y = 36 and the slot begins at 34, so it looks half dropped in.
        DrawCoin(cr, 62, 20, 16);
    });
    Picture(out, "ui/calendar", 128, 128, [&](Canvas& c) {
        cairo_t* cr = c.Cr();
        shadowed(c, [](cairo_t* s) { RoundedRect(s, 14, 20, 100, 98, 18); });
        DrawCard(cr, 14, 20, 100, 96, 18);
        RoundedRect(cr, 14, 20, 100, 32, 18);
        SetLinear(cr, 0, 20, 0, 52, Hex(0xFF8A00), Hex(0xFF5E3A));
        cairo_fill(cr);
        // Squares off the lower rounded corners of the header. The flat colour equals the end of
        // the gradient above, so the seam does not show; change both together.
        cairo_rectangle(cr, 14, 38, 100, 14);
        Fill(cr, Hex(0xFF5E3A));
        TextStyle style;
        style.size = 44;
        style.fill = Hex(0x1F2340);
        DrawText(cr, "7", 64, 84, style);
        // Two binder rings, each 26 away from the middle at x = 64.
        for (double x : {38.0, 90.0}) {
            RoundedRect(cr, x - 5, 10, 10, 22, 5);
            Fill(cr, Hex(0x6B7090));
        }
    });
    Picture(out, "ui/vs", 200, 160, [&](Canvas& c) {
        cairo_t* cr = c.Cr();
        RoundedStarPath(cr, 100, 80, 78, 56, 10);
        SetLinear(cr, 0, 0, 0, 160, Hex(0xFFD43B), Hex(0xFF6B00));
        cairo_fill(cr);
        TextStyle style;
        style.size = 64;
        style.outline = 5;
        style.outlineColour = Hex(0x7A2E00);
        DrawText(cr, "VS", 100, 80, style);
    });
}

void DrawShopMoney(Output& out) {
    Picture(out, "shop/coin", 128, 128, [](Canvas& c) { DrawCoin(c.Cr(), 64, 60, 54); });
    Picture(out, "shop/gem", 128, 128, [](Canvas& c) { DrawGem(c.Cr(), 64, 62, 56); });
    Picture(out, "shop/Coins", 256, 200, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // Each row holds x, y and size. Coins are painted in this order, so later ones overlap
        // earlier ones and the lower row lies behind the upper.
        const double spots[7][3] = {{70, 150, 44},  {128, 156, 46}, {186, 150, 44}, {98, 112, 44},
                                    {158, 112, 44}, {128, 72, 46},  {200, 90, 30}};
        for (const auto& s : spots) {
            DrawCoin(cr, s[0], s[1], s[2]);
        }
    });
    Picture(out, "shop/Gems", 256, 200, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        // Order matters here too: the large middle gem covers its two neighbours, and the upper
        // pair is painted last.
        const double spots[5][3] = {
            {70, 138, 46}, {186, 138, 46}, {128, 150, 52}, {98, 84, 40}, {160, 80, 44}};
        for (const auto& s : spots) {
            DrawGem(cr, s[0], s[1], s[2]);
        }
    });
    Picture(out, "shop/Tick", 96, 96, [](Canvas& c) {
        cairo_t* cr = c.Cr();
        GlossyCircleButton(cr, 48, 48, 42, kSecondaryTones, 6);
        // Shrinks the 100-unit box to 60 pixels, placed from (18, 14) to (78, 74) on the button.
        cairo_translate(cr, 18, 14);
        cairo_scale(cr, 0.6, 0.6);
        // Drawn straight onto the button, which works because "check" has no cut-outs. A pictogram
        // with holes would clear the button beneath it and should go through GlyphPicture instead.
        DrawGlyph(cr, "check", Hex(0xFFFFFF));
    });
}

}  // namespace

// The three jobs write to different paths and none uses another's pictures, so their order does
// not matter.
void AddIconJobs(JobList& jobs) {
    jobs.push_back({"glyph icons", DrawGlyphFamilies, 6});
    jobs.push_back({"colour icons", DrawColourIcons, 3});
    jobs.push_back({"shop money", DrawShopMoney, 2});
}

}  // namespace korvallo
