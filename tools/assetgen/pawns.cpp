// Pawn sets: glossy pins and tokens in the four seat colours, plus a shop preview per set.
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "pack_counts.h"
#include "palette.h"

namespace korvallo {

namespace {

constexpr int kPawnW = 96;
constexpr int kPawnH = 128;
// DrawPawn hands this height over as the canvas anchor, so moving the feet in BodyPath means
// moving this too.
constexpr double kPawnFootY = 108;

enum class Body { Pin, Token, Chess, Crown, Star, Gem };
enum class Decor { Plain, Band, Emblem, Gilded };

// The body changes with every set and the decoration with every sixth, so the 6 by 4 table gives
// 24 different sets. Set 13, for example, has body 13 % 6 = 1, a token, and decor 13 / 6 = 2, an
// emblem.
constexpr Body kBodies[6] = {Body::Pin,   Body::Token, Body::Chess,
                             Body::Crown, Body::Star,  Body::Gem};
constexpr Decor kDecors[4] = {Decor::Plain, Decor::Band, Decor::Emblem, Decor::Gilded};

// The pawn's outline without the head, so it can be stroked in white and then filled.
void BodyPath(cairo_t* cr, Body body) {
    double cx = kPawnW / 2.0;
    switch (body) {
        case Body::Token:
            // A disc seen at an angle: the side wall runs from y 62 to 108, and an ellipse centred
            // on each end rounds it off.
            RoundedRect(cr, cx - 40, 62, 80, 46, 6);
            Ellipse(cr, cx, 108, 40, 14);
            Ellipse(cr, cx, 62, 40, 14);
            break;
        case Body::Chess:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx - 12, 50);
            cairo_curve_to(cr, cx - 14, 70, cx - 24, 86, cx - 34, 100);
            cairo_line_to(cr, cx + 34, 100);
            cairo_curve_to(cr, cx + 24, 86, cx + 14, 70, cx + 12, 50);
            cairo_close_path(cr);
            Ellipse(cr, cx, 104, 38, 12);
            Ellipse(cr, cx, 56, 22, 7);
            break;
        default:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx - 16, 50);
            cairo_curve_to(cr, cx - 18, 74, cx - 30, 92, cx - 36, 104);
            cairo_line_to(cr, cx + 36, 104);
            cairo_curve_to(cr, cx + 30, 92, cx + 18, 74, cx + 16, 50);
            cairo_close_path(cr);
            Ellipse(cr, cx, 106, 37, 12);
            break;
    }
}

// Adds nothing for a token, which is all body. Pin and Crown share the round default head; the
// crown itself is drawn on top later, in DrawPawn.
void HeadPath(cairo_t* cr, Body body) {
    double cx = kPawnW / 2.0;
    switch (body) {
        case Body::Token:
            break;
        case Body::Star:
            RoundedStarPath(cr, cx, 38, 32, 16, 5);
            break;
        case Body::Gem:
            RegularPolygon(cr, cx, 36, 28, 6, kPi / 6);
            break;
        case Body::Chess:
            Circle(cr, cx, 34, 21);
            break;
        default:
            Circle(cr, cx, 36, 27);
            break;
    }
}

// Shadows of yellow go toward amber rather than olive.
Rgba Deep(Rgba c, double t) {
    // Of the four seat colours only yellow passes: 0xFFC83D is about 1.0, 0.78 and 0.24. Red fails
    // on its green part, and green and blue fail on their red part.
    bool yellowish = c.r > 0.9 && c.g > 0.65 && c.b < 0.4;
    return Mix(c, yellowish ? Hex(0xB35F00) : Darken(c, 0.7), t);
}

// Both parts go into one current path, so a single stroke or fill treats them together. The
// previous path must already have been used up, or it would be drawn again.
void Silhouette(cairo_t* cr, Body body) {
    BodyPath(cr, body);
    HeadPath(cr, body);
}

// Paints from back to front: shadow, white outline, body, decoration, head, gloss. Each step
// covers part of the one before, so the order decides what stays visible. A token skips the head
// steps and carries its emblem on the top face instead.
Canvas DrawPawn(int set, Rgba colour) {
    Body body = kBodies[set % 6];
    Decor decor = kDecors[(set / 6) % 4];
    Canvas canvas(kPawnW, kPawnH);
    cairo_t* cr = canvas.Cr();
    double cx = kPawnW / 2.0;
    // The board stands the pawn on its foot, which stays put if a tall head has to shrink.
    canvas.SetAnchor(cx, kPawnFootY);
    Rgba light = Lighten(colour, 0.35);
    Rgba dark = Deep(colour, 0.36);
    Rgba metal = Hex(0xFFD54A);

    // Ground shadow.
    Ellipse(cr, cx, 114, 40, 10);
    SetRadial(cr, cx, 114, 0, 40, Rgba{0, 0, 0, 0.35}, Rgba{0, 0, 0, 0});
    cairo_fill(cr);

    // The white outline that keeps stacked pawns apart.
    Silhouette(cr, body);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of the 9 wide line lies outside the shape, which leaves a white margin of about 4.5.
    // The path is preserved because the fill after it needs the same outline.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    Silhouette(cr, body);
    SetColour(cr, Rgba{0, 0, 0, 0.15});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // Body.
    BodyPath(cr, body);
    SetLinear(cr, cx - 40, 0, cx + 40, 0, light, dark);
    cairo_fill(cr);
    if (body == Body::Token) {
        // The same ellipse as the upper one in BodyPath, repainted as the lit top face with an
        // inner ring. The other bodies get a darker foot disc instead.
        Ellipse(cr, cx, 62, 40, 14);
        SetRadial(cr, cx - 10, 58, 2, 44, Lighten(colour, 0.5), colour);
        cairo_fill(cr);
        Ellipse(cr, cx, 62, 26, 9);
        Stroke(cr, Rgba{1, 1, 1, 0.6}, 3);
    } else {
        Ellipse(cr, cx, 106, 37, 12);
        SetLinear(cr, cx - 37, 0, cx + 37, 0, Lighten(colour, 0.2), Deep(colour, 0.52));
        cairo_fill(cr);
    }
    if (decor == Decor::Band && body != Body::Token) {
        // The band is a rectangle across the whole canvas, and the clip cuts it to the curved
        // sides. Without the restore the clip would also cut off the head drawn later.
        cairo_save(cr);
        BodyPath(cr, body);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 78, kPawnW, 10);
        Fill(cr, Rgba{1, 1, 1, 0.85});
        cairo_restore(cr);
    }
    if (decor == Decor::Band && body == Body::Token) {
        // A token's wall is straight from cx - 40 to cx + 40, so the band fits without a clip.
        cairo_rectangle(cr, cx - 40, 80, 80, 8);
        Fill(cr, Rgba{1, 1, 1, 0.8});
    }
    // For a token this disc is the only gilding, since the metal rim further down belongs to the
    // head.
    if (decor == Decor::Gilded) {
        Ellipse(cr, cx, 106, 37, 12);
        SetLinear(cr, cx - 37, 0, cx + 37, 0, Hex(0xFFF0A0), Hex(0xC88A00));
        cairo_fill(cr);
    }

    // Head.
    if (body != Body::Token) {
        // Follows the circle centres in HeadPath, 34 for chess and 36 for the plain round head.
        // Shading, emblem and gloss are all placed from it, so the two must change together.
        double hy = body == Body::Chess ? 34 : 36;
        HeadPath(cr, body);
        SetRadial(cr, cx - 9, hy - 10, 2, 34, Lighten(colour, 0.55), Deep(colour, 0.16));
        cairo_fill(cr);
        HeadPath(cr, body);
        Stroke(cr, Deep(colour, 0.45), 1.5);
        if (body == Body::Crown) {
            DrawCrown(cr, cx, 19, 30);
        }
        if (decor == Decor::Emblem) {
            StarPath(cr, cx, hy + 2, 12, 5, 5);
            Fill(cr, Rgba{1, 1, 1, 0.9});
        }
        if (decor == Decor::Gilded) {
            HeadPath(cr, body);
            Stroke(cr, metal, 3.5);
        }
        // Gloss on the head.
        Ellipse(cr, cx - 8, hy - 12, 11, 7);
        Fill(cr, Rgba{1, 1, 1, 0.7});
        Circle(cr, cx + 10, hy + 9, 3);
        Fill(cr, Rgba{1, 1, 1, 0.35});
    } else if (decor == Decor::Emblem) {
        StarPath(cr, cx, 62, 14, 6, 5);
        Fill(cr, Rgba{1, 1, 1, 0.9});
    }
    // Gloss strip down the body.
    cairo_save(cr);
    // The clip keeps the strip inside the body outline, whose width differs from body to body.
    BodyPath(cr, body);
    cairo_clip(cr);
    Ellipse(cr, cx - 14, 84, 6, 20);
    Fill(cr, Rgba{1, 1, 1, 0.28});
    cairo_restore(cr);
    return canvas;
}

// Draws each pawn once and uses it twice: as its own picture and, scaled down, as a part of the
// shop preview.
void DrawSet(Output& out, int set) {
    std::string k = std::to_string(set);
    Canvas preview(256, 192);
    cairo_t* pc = preview.Cr();
    // Shop order left to right: yellow, green, red, blue (the seats clockwise from the player).
    const int order[4] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const SeatColour& seat = kPawnColours[static_cast<std::size_t>(order[i])];
        Canvas pawn = DrawPawn(set, seat.colour);
        out.Png(pawn, {"Pawns/" + k + "/" + seat.name});
        cairo_save(pc);
        // At 0.85 a pawn is 81.6 wide but the step is 52, so neighbours overlap and later ones lie
        // on top. The last starts at 170 and ends at 251.6, just inside the 256 wide preview.
        double x = 14 + i * 52.0;
        double y = i % 2 == 0 ? 40 : 56;
        // Translating before scaling keeps x and y in preview units.
        cairo_translate(pc, x, y);
        cairo_scale(pc, 0.85, 0.85);
        cairo_set_source_surface(pc, pawn.Surface(), 0, 0);
        cairo_paint(pc);
        cairo_restore(pc);
    }
    out.Png(preview, {"shop/Pawns/" + k});
}

// The seat marks drawn over pawns and tokens when the player asks for them: a white shape
// with a dark rim, readable on every seat colour and at the smallest screen.
constexpr int kMarkSide = 64;

// Any name other than the first three gives the diamond.
void MarkPath(cairo_t* cr, const std::string& shape) {
    const double c = kMarkSide / 2.0;
    if (shape == "circle") {
        Circle(cr, c, c, 23);
    } else if (shape == "square") {
        RoundedRect(cr, c - 21, c - 21, 42, 42, 5);
    } else if (shape == "triangle") {
        cairo_move_to(cr, c, 6);
        cairo_line_to(cr, c + 27, c + 24);
        cairo_line_to(cr, c - 27, c + 24);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, c, 4);
        cairo_line_to(cr, c + 26, c);
        cairo_line_to(cr, c, kMarkSide - 4);
        cairo_line_to(cr, c - 26, c);
        cairo_close_path(cr);
    }
}

void DrawMarks(Output& out) {
    for (const char* shape : {"circle", "square", "triangle", "diamond"}) {
        Canvas canvas(kMarkSide, kMarkSide);
        cairo_t* cr = canvas.Cr();
        // The rim reaches 3.5 beyond the path, so the diamond's tip at y 4 still fits with a round
        // join. A mitred corner would reach about 5.1 and be cut by the canvas edge.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        MarkPath(cr, shape);
        Stroke(cr, Hex(0x1F2340), 7);
        // The fill goes over the inner half of the rim, so the white shape keeps its full size and
        // 3.5 of dark line shows around it.
        MarkPath(cr, shape);
        Fill(cr, Hex(0xFFFFFF));
        out.Png(canvas, {std::string("Pawns/marks/") + shape});
    }
}

}  // namespace

void AddPawnJobs(JobList& jobs) {
    jobs.push_back({"pawn marks", DrawMarks, 1});
    for (int set = 0; set < kPawnSets; ++set) {
        // The set number is captured by value because the job runs after this loop has moved on.
        // Each of these jobs writes five pictures, four pawns and the preview.
        jobs.push_back(
            {"pawns " + std::to_string(set), [set](Output& out) { DrawSet(out, set); }, 2});
    }
}

}  // namespace korvallo
