// Chat pictures: Emojis/0..38 and the animated stickers Stickers/0..13 (first frame at
// Stickers/<n>, also Stickers/<n>/0; the game moves them as they play).
#include <cmath>
#include <string>

#include "art.h"
#include "catalogue.h"
#include "glyphs.h"
#include "pack_counts.h"
#include "palette.h"

namespace korvallo {

namespace {

enum class Eyes { Dots, Happy, Hearts, Stars, Wink, Big, Cross, Shades, Closed, Tearful };
enum class Mouth { Smile, Grin, Open, Oh, Flat, Frown, Tongue, Kiss, Teeth, Laugh };
// Red has no drawing of its own: it only changes the head's colours. Horns changes the colours too
// and also adds a shape, while the other values leave the head as it is.
enum class Extra { None, Blush, Tear, Sweat, Angry, Halo, Horns, Red, Think, Sleep };

// DrawFace reads the three fields separately, so any eyes go with any mouth and any extra.
struct FaceLook {
    Eyes eyes;
    Mouth mouth;
    Extra extra;
};

// The index is the emoji number, because DrawEmojis passes kFaces[n] for n below 30. Moving a row
// changes the picture stored under that number, so swap looks only when the numbers may change
// their meaning too.
const FaceLook kFaces[30] = {
    {Eyes::Dots, Mouth::Smile, Extra::Blush},   {Eyes::Happy, Mouth::Laugh, Extra::Tear},
    {Eyes::Hearts, Mouth::Smile, Extra::Blush}, {Eyes::Wink, Mouth::Tongue, Extra::None},
    {Eyes::Shades, Mouth::Grin, Extra::None},   {Eyes::Tearful, Mouth::Frown, Extra::Tear},
    {Eyes::Dots, Mouth::Frown, Extra::Angry},   {Eyes::Big, Mouth::Oh, Extra::None},
    {Eyes::Dots, Mouth::Flat, Extra::Think},    {Eyes::Closed, Mouth::Oh, Extra::Sleep},
    {Eyes::Wink, Mouth::Kiss, Extra::Blush},    {Eyes::Stars, Mouth::Open, Extra::None},
    {Eyes::Happy, Mouth::Grin, Extra::Blush},   {Eyes::Cross, Mouth::Flat, Extra::None},
    {Eyes::Dots, Mouth::Teeth, Extra::Sweat},   {Eyes::Happy, Mouth::Smile, Extra::Halo},
    {Eyes::Dots, Mouth::Grin, Extra::Horns},    {Eyes::Big, Mouth::Frown, Extra::Red},
    {Eyes::Happy, Mouth::Open, Extra::None},    {Eyes::Closed, Mouth::Smile, Extra::Blush},
    {Eyes::Dots, Mouth::Oh, Extra::Sweat},      {Eyes::Big, Mouth::Teeth, Extra::None},
    {Eyes::Wink, Mouth::Smile, Extra::None},    {Eyes::Tearful, Mouth::Laugh, Extra::Tear},
    {Eyes::Closed, Mouth::Kiss, Extra::None},   {Eyes::Dots, Mouth::Tongue, Extra::Blush},
    {Eyes::Hearts, Mouth::Kiss, Extra::None},   {Eyes::Shades, Mouth::Smile, Extra::None},
    {Eyes::Stars, Mouth::Grin, Extra::Blush},   {Eyes::Big, Mouth::Flat, Extra::Angry},
};

const Rgba kInk = Hex(0x5A3300);

// A round emoji face of radius r centred at (cx, cy).
void DrawFace(cairo_t* cr, double cx, double cy, double r, const FaceLook& f) {
    // Red is chosen here, before the horns, whose branch below replaces both colours with violet.
    // The later steps only read top and bottom, so the colours must be settled before the head is
    // filled.
    Rgba top = f.extra == Extra::Red ? Hex(0xFF8A6B) : Hex(0xFFE45C);
    Rgba bottom = f.extra == Extra::Red ? Hex(0xE8453C) : Hex(0xFFB020);
    // The horns go on before the head. Two corners of each triangle lie about 0.87 r from the
    // centre, inside the disc, so the head covers the base and only the tip at about 1.35 r sticks
    // out.
    if (f.extra == Extra::Horns) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * r * 0.35, cy - r * 0.8);
            cairo_line_to(cr, cx + side * r * 0.85, cy - r * 1.05);
            cairo_line_to(cr, cx + side * r * 0.75, cy - r * 0.45);
            cairo_close_path(cr);
            Fill(cr, Hex(0xC92A2A));
        }
        top = Hex(0xB197FC);
        bottom = Hex(0x7048E8);
    }
    // A darker disc 5% of r lower shows below the head as a thin rim, which gives the face some
    // thickness.
    Circle(cr, cx, cy + r * 0.05, r);
    Fill(cr, Darken(bottom, 0.2));
    Circle(cr, cx, cy, r);
    // The light centre sits up and to the left of the middle, so the head looks lit from there and
    // darkens towards the lower right.
    SetRadial(cr, cx - r * 0.3, cy - r * 0.4, r * 0.1, r * 1.2, Lighten(top, 0.2), bottom);
    cairo_fill(cr);
    double ex = r * 0.36;
    double ey = cy - r * 0.18;
    // Eye, mouth and line sizes are written for a face of radius 60 and scaled by s. The egg's
    // face has r = 24, so s = 0.4 and a dot eye of 7 by 10 becomes 2.8 by 4.
    double s = r / 60;
    for (int side : {-1, 1}) {
        double x = cx + side * ex;
        switch (f.eyes) {
            case Eyes::Dots:
                Ellipse(cr, x, ey, 7 * s, 10 * s);
                Fill(cr, kInk);
                break;
            case Eyes::Happy:
                cairo_new_path(cr);
                // Cairo's y axis points down, so angles from 1.1 pi to 1.9 pi run over the top and
                // give an arch. cairo_arc also draws a line from any current point to the start of
                // the arc, which is why the path is emptied first.
                cairo_arc(cr, x, ey + 5 * s, 10 * s, kPi * 1.1, kPi * 1.9);
                Stroke(cr, kInk, 5 * s);
                break;
            case Eyes::Hearts:
                DrawHeart(cr, x, ey, 26 * s, Hex(0xF03E3E));
                break;
            case Eyes::Stars:
                // The larger white star lies under the amber one and shows around it as an
                // outline.
                StarPath(cr, x, ey, 14 * s, 6 * s, 5);
                Fill(cr, Hex(0xFFFFFF));
                StarPath(cr, x, ey, 10 * s, 4 * s, 5);
                Fill(cr, Hex(0xF59F00));
                break;
            case Eyes::Wink:
                // Only the right-hand eye winks. The left one, side -1, is the same oval as in
                // Dots.
                if (side < 0) {
                    Ellipse(cr, x, ey, 7 * s, 10 * s);
                    Fill(cr, kInk);
                } else {
                    cairo_move_to(cr, x - 10 * s, ey);
                    cairo_line_to(cr, x + 10 * s, ey - 3 * s);
                    Stroke(cr, kInk, 5 * s);
                }
                break;
            case Eyes::Big:
                Ellipse(cr, x, ey, 13 * s, 15 * s);
                Fill(cr, Hex(0xFFFFFF));
                Circle(cr, x, ey + 2 * s, 7 * s);
                Fill(cr, kInk);
                Circle(cr, x + 2 * s, ey - 1 * s, 2.5 * s);
                Fill(cr, Hex(0xFFFFFF));
                break;
            case Eyes::Cross:
                cairo_move_to(cr, x - 8 * s, ey - 8 * s);
                cairo_line_to(cr, x + 8 * s, ey + 8 * s);
                cairo_move_to(cr, x + 8 * s, ey - 8 * s);
                cairo_line_to(cr, x - 8 * s, ey + 8 * s);
                Stroke(cr, kInk, 5 * s);
                break;
            case Eyes::Shades:
                // A lens is 36 s wide around an eye centre 21.6 s from the middle, so its inner
                // edge is 3.6 s from the middle and the two lenses do not touch.
                RoundedRect(cr, x - 18 * s, ey - 10 * s, 36 * s, 22 * s, 8 * s);
                Fill(cr, Hex(0x212529));
                Ellipse(cr, x - 6 * s, ey - 3 * s, 6 * s, 3 * s);
                Fill(cr, Rgba{1, 1, 1, 0.5});
                break;
            case Eyes::Closed:
                cairo_new_path(cr);
                // Angles from 0.15 pi to 0.85 pi pass through the bottom of the circle, so a
                // closed eye curves down where a happy one curves up.
                cairo_arc(cr, x, ey - 2 * s, 10 * s, kPi * 0.15, kPi * 0.85);
                Stroke(cr, kInk, 5 * s);
                break;
            case Eyes::Tearful:
                Ellipse(cr, x, ey, 10 * s, 12 * s);
                Fill(cr, kInk);
                Circle(cr, x + 3 * s, ey - 4 * s, 4 * s);
                Circle(cr, x - 3 * s, ey + 3 * s, 2 * s);
                Fill(cr, Hex(0xFFFFFF));
                break;
        }
    }
    // The bridge is drawn once, after both lenses. It reaches 6 s to each side and so overlaps
    // each lens, which begins at 3.6 s, leaving no gap.
    if (f.eyes == Eyes::Shades) {
        cairo_move_to(cr, cx - 6 * s, ey - 4 * s);
        cairo_line_to(cr, cx + 6 * s, ey - 4 * s);
        Stroke(cr, Hex(0x212529), 4 * s);
    }
    double my = cy + r * 0.35;
    switch (f.mouth) {
        case Mouth::Smile:
            cairo_new_path(cr);
            cairo_arc(cr, cx, my - 16 * s, 22 * s, kPi * 0.2, kPi * 0.8);
            Stroke(cr, kInk, 5 * s);
            break;
        case Mouth::Grin:
        case Mouth::Laugh:
        case Mouth::Teeth: {
            // Grin and Teeth share one drawing, while Laugh is wider and shows a tongue in place
            // of the teeth.
            double w = f.mouth == Mouth::Laugh ? 28 : 24;
            cairo_new_path(cr);
            cairo_move_to(cr, cx - w * s, my - 8 * s);
            // Both control points lie at my + 22 s, but the curve itself only gets down to my +
            // 14.5 s in the middle. The tongue of Laugh ends at my + 14 s and so just fits there;
            // lower it only together with these points.
            cairo_curve_to(cr, cx - w * s, my + 22 * s, cx + w * s, my + 22 * s, cx + w * s,
                           my - 8 * s);
            cairo_close_path(cr);
            Fill(cr, Hex(0x7A1F1F));
            if (f.mouth != Mouth::Laugh) {
                // The teeth start 3 s in from each corner of the mouth, so for w = 24 the strip is
                // 42 s wide and dark corners stay visible beside it.
                cairo_rectangle(cr, cx - (w - 3) * s, my - 8 * s, 2 * (w - 3) * s, 8 * s);
                Fill(cr, Hex(0xFFFFFF));
            } else {
                Ellipse(cr, cx, my + 8 * s, 12 * s, 6 * s);
                Fill(cr, Hex(0xFF6B81));
            }
            break;
        }
        case Mouth::Open:
            Ellipse(cr, cx, my, 16 * s, 14 * s);
            Fill(cr, Hex(0x7A1F1F));
            Ellipse(cr, cx, my + 6 * s, 9 * s, 5 * s);
            Fill(cr, Hex(0xFF6B81));
            break;
        case Mouth::Oh:
            Ellipse(cr, cx, my, 8 * s, 10 * s);
            Fill(cr, Hex(0x7A1F1F));
            break;
        case Mouth::Flat:
            cairo_move_to(cr, cx - 16 * s, my);
            cairo_line_to(cr, cx + 16 * s, my);
            Stroke(cr, kInk, 5 * s);
            break;
        case Mouth::Frown:
            cairo_new_path(cr);
            // This is the upper part of a circle centred below the mouth: its middle touches my
            // and its ends hang about 7.4 s lower.
            cairo_arc(cr, cx, my + 18 * s, 18 * s, kPi * 1.2, kPi * 1.8);
            Stroke(cr, kInk, 5 * s);
            break;
        case Mouth::Tongue:
            cairo_new_path(cr);
            cairo_arc(cr, cx, my - 14 * s, 20 * s, kPi * 0.2, kPi * 0.8);
            Stroke(cr, kInk, 5 * s);
            // The tongue comes after the smile line so that it covers the line where it hangs out.
            // It runs from 2 s left to 14 s right of the middle, which sets it off to one side.
            RoundedRect(cr, cx - 2 * s, my, 16 * s, 18 * s, 8 * s);
            Fill(cr, Hex(0xFF6B81));
            break;
        case Mouth::Kiss:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 4 * s, my - 10 * s);
            // Two curves that bulge to the right and meet at (cx, my) form the puckered lips, and
            // a small heart floats beside the cheek.
            cairo_curve_to(cr, cx + 10 * s, my - 8 * s, cx + 10 * s, my - 1 * s, cx, my);
            cairo_curve_to(cr, cx + 10 * s, my + 1 * s, cx + 10 * s, my + 8 * s, cx - 4 * s,
                           my + 10 * s);
            Stroke(cr, kInk, 5 * s);
            DrawHeart(cr, cx + r * 0.7, cy + r * 0.1, 24 * s, Hex(0xF03E3E));
            break;
    }
    // Extras go over the finished eyes and mouth. None and Red end in the default branch and add
    // nothing.
    switch (f.extra) {
        case Extra::Blush:
            for (int side : {-1, 1}) {
                Ellipse(cr, cx + side * r * 0.6, cy + r * 0.15, 10 * s, 6 * s);
                Fill(cr, Hex(0xFF6B6B, 0.45));
            }
            break;
        case Extra::Tear:
            for (int side : {-1, 1}) {
                Ellipse(cr, cx + side * r * 0.62, ey + 16 * s, 6 * s, 10 * s);
                Fill(cr, Hex(0x4DABF7));
            }
            break;
        case Extra::Sweat:
            Ellipse(cr, cx + r * 0.7, cy - r * 0.55, 7 * s, 11 * s);
            Fill(cr, Hex(0x74C0FC));
            break;
        case Extra::Angry:
            for (int side : {-1, 1}) {
                // The inner end of each brow is 8 s lower than the outer end, which makes the
                // frown. cairo_move_to starts a separate piece, so the one Stroke after the loop
                // draws both brows.
                cairo_move_to(cr, cx + side * r * 0.15, ey - 14 * s);
                cairo_line_to(cr, cx + side * r * 0.55, ey - 22 * s);
            }
            Stroke(cr, kInk, 5 * s);
            break;
        case Extra::Halo:
            // The ring is centred on the top edge of the head, so its lower half crosses the
            // forehead. That needs the head to be painted already.
            Ellipse(cr, cx, cy - r * 1.0, r * 0.55, r * 0.14);
            Stroke(cr, Hex(0x74C0FC), 6 * s);
            break;
        case Extra::Think:
            Circle(cr, cx + r * 0.55, cy + r * 0.65, 12 * s);
            Fill(cr, Hex(0xFFC94D));
            cairo_move_to(cr, cx + r * 0.1, ey - 16 * s);
            cairo_line_to(cr, cx + r * 0.5, ey - 22 * s);
            Stroke(cr, kInk, 4 * s);
            break;
        // The second z is smaller, higher and further out, so the pair seems to drift away from
        // the head.
        case Extra::Sleep: {
            TextStyle z;
            z.size = 22 * s;
            z.fill = Hex(0x4DABF7);
            DrawText(cr, "z", cx + r * 0.75, cy - r * 0.75, z);
            z.size = 16 * s;
            DrawText(cr, "z", cx + r * 0.95, cy - r * 1.0, z);
            break;
        }
        default:
            break;
    }
    // The gloss comes last and lies over everything drawn so far. Its ellipse reaches from 0.87 r
    // to 0.23 r above the centre, low enough to pass over the tops of the eyes.
    GlossBand(
        cr, [=](cairo_t* c) { Ellipse(c, cx, cy - r * 0.55, r * 0.6, r * 0.32); }, cy - r * 0.9,
        r * 0.6, 0.3);
}

// Coordinates are fixed for a 128 by 128 picture and take no size. A caller that wants another
// size sets a transform first, as the fire sticker does. A k outside 0 to 7 draws the party horn.
void DrawSymbol(cairo_t* cr, int k) {
    switch (k) {
        case 0:
            DrawHeart(cr, 64, 66, 100, Hex(0xF03E3E));
            break;
        case 1:
            DrawStar(cr, 64, 66, 54, Hex(0xFFC107));
            break;
        case 2:
            DrawCrown(cr, 64, 96, 106);
            break;
        case 3:
            DrawGift(cr, 64, 66, 110, Hex(0x845EF7), Hex(0xFFD43B));
            break;
        case 4:
            DrawTrophy(cr, 64, 64, 110, Hex(0xFFC107));
            break;
        case 5:
            DrawCoin(cr, 64, 62, 52);
            break;
        case 6: {
            // Thumbs up.
            RoundedRect(cr, 20, 56, 24, 52, 8);
            Fill(cr, Hex(0x3B5BDB));
            cairo_new_path(cr);
            cairo_move_to(cr, 48, 58);
            cairo_line_to(cr, 62, 18);
            cairo_curve_to(cr, 76, 14, 80, 30, 74, 48);
            // The thumb's edge ends here and the fist begins: the three curves that follow each
            // bulge to the right, one finger below the other.
            cairo_line_to(cr, 100, 48);
            cairo_curve_to(cr, 112, 50, 110, 64, 102, 66);
            cairo_curve_to(cr, 110, 72, 106, 84, 98, 86);
            cairo_curve_to(cr, 104, 94, 98, 104, 90, 106);
            cairo_line_to(cr, 48, 106);
            cairo_close_path(cr);
            // The gradient runs over the height of the hand itself, y 18 to 106, so both end
            // colours are fully used.
            SetLinear(cr, 0, 18, 0, 106, Hex(0xFFE066), Hex(0xFAB005));
            cairo_fill(cr);
            break;
        }
        case 7: {
            // Fire.
            cairo_new_path(cr);
            cairo_move_to(cr, 64, 10);
            cairo_curve_to(cr, 80, 40, 104, 52, 100, 82);
            cairo_curve_to(cr, 96, 110, 32, 112, 28, 82);
            cairo_curve_to(cr, 26, 62, 40, 54, 44, 40);
            cairo_curve_to(cr, 52, 52, 54, 60, 56, 62);
            cairo_curve_to(cr, 56, 40, 60, 26, 64, 10);
            cairo_close_path(cr);
            SetLinear(cr, 0, 10, 0, 112, Hex(0xFFD43B), Hex(0xF03E3E));
            cairo_fill(cr);
            // The pale core must follow the flame, which would otherwise paint over it.
            Ellipse(cr, 64, 88, 16, 20);
            Fill(cr, Hex(0xFFF3B0));
            break;
        }
        default: {
            // Party horn and confetti.
            for (int i = 0; i < 10; ++i) {
                // Ten steps of 0.63 are close to a full turn (2 pi / 10 = 0.628), so the dots
                // spread evenly around the circle. kBright must hold at least ten colours, since i
                // is its index.
                double a = i * 0.63;
                Circle(cr, 64 + 46 * std::cos(a), 60 + 46 * std::sin(a), 6);
                Fill(cr, kBright[static_cast<std::size_t>(i)]);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, 30, 100);
            cairo_line_to(cr, 86, 40);
            cairo_line_to(cr, 96, 70);
            cairo_close_path(cr);
            SetLinear(cr, 30, 100, 96, 40, Hex(0xF06595), Hex(0xFFD43B));
            cairo_fill(cr);
            break;
        }
    }
}

// Numbers below 30 are faces and the rest are symbols counted from 30, so 37 becomes symbol 7, the
// fire. The limit has to match the length of kFaces.
void DrawEmojis(Output& out) {
    for (int n = 0; n < kEmojis; ++n) {
        Canvas canvas(128, 128);
        cairo_t* cr = canvas.Cr();
        if (n < 30) {
            // With r = 56 around y = 66 the head starts at y = 10, and its rim ends at 66 + 2.8 +
            // 56 = 124.8, just inside the 128-pixel picture.
            DrawFace(cr, 64, 66, 56, kFaces[n]);
        } else {
            DrawSymbol(cr, n - 30);
        }
        out.Png(canvas, {"Emojis/" + std::to_string(n)});
    }
}

// Sticker n at animation phase t in [0, 1): each bounces, sways or pulses in its own way.
void DrawSticker(cairo_t* cr, int n, double t) {
    // wave makes one full swing from -1 to 1 per cycle and is 0 at t = 0 and again at t = 1, so
    // movements built on it loop without a jump.
    double wave = std::sin(t * 2 * kPi);
    // Taking the absolute value turns one swing into two hops per cycle, each from 0 up to 18 and
    // back. At t = 0.25 and t = 0.75 it is at its highest.
    double bounce = std::abs(std::sin(t * kPi * 2)) * 18;
    double c = 128;
    // Each case moves, turns or scales the context as it likes. The restore at the end undoes it,
    // so a case must leave through break and not return.
    cairo_save(cr);
    switch (n) {
        case 0: {  // Ball
            double y = c + 20 - bounce * 2;
            // The shadow is drawn before the translate and rotate, so it stays on the ground and
            // does not turn. Its half width falls from 50 to 32 as the ball rises from y = 148 to
            // 112.
            Ellipse(cr, c, 226, 50 - bounce, 10);
            Fill(cr, Rgba{0, 0, 0, 0.2});
            cairo_translate(cr, c, y);
            cairo_rotate(cr, t * 2 * kPi);
            Circle(cr, 0, 0, 70);
            SetRadial(cr, -20, -24, 6, 90, Hex(0xFFFFFF), Hex(0xCED4DA));
            cairo_fill(cr);
            RegularPolygon(cr, 0, 0, 24, 5, -kPi / 2);
            Fill(cr, Hex(0x212529));
            for (int i = 0; i < 5; ++i) {
                // The five outer patches are 72 degrees apart, starting at the top. Each is turned
                // along with its own angle, so all of them face the centre patch in the same way.
                double a = -kPi / 2 + i * 2 * kPi / 5;
                RegularPolygon(cr, 58 * std::cos(a), 58 * std::sin(a), 16, 5, a + kPi);
                Fill(cr, Hex(0x212529));
            }
            break;
        }
        case 1: {  // Beer
            // Moving the origin first makes the rotation turn around the mug and not around the
            // corner of the picture. The tilt reaches 0.15 radians, about 9 degrees, to either
            // side.
            cairo_translate(cr, c, c + 10);
            cairo_rotate(cr, wave * 0.15);
            RoundedRect(cr, -50, -60, 100, 130, 14);
            SetLinear(cr, 0, -60, 0, 70, Hex(0xFFD43B), Hex(0xF59F00));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, 56, 0, 28, -kPi / 2, kPi / 2);
            Stroke(cr, Hex(0xE9ECEF), 14);
            for (int i = 0; i < 4; ++i) {
                Circle(cr, -36 + i * 24, -64 - (i % 2) * 8, 22);
            }
            Fill(cr, Hex(0xFFFFFF));
            for (int i = 0; i < 5; ++i) {
                // fmod sends a bubble back to the bottom after a rise of 90, and i * 23 staggers
                // them. For i = 2 the rise is 86 at t = 0.5, so y = -46; at t = 0.6 it is 94,
                // which wraps to 4, so y = 36.
                Circle(cr, -30 + i * 15, 40 - std::fmod(t * 80 + i * 23, 90), 4);
                Fill(cr, Rgba{1, 1, 1, 0.7});
            }
            break;
        }
        case 2: {  // Egg
            cairo_translate(cr, c, c + 16);
            cairo_rotate(cr, wave * 0.2);
            Ellipse(cr, 0, 0, 62, 82);
            SetRadial(cr, -18, -30, 6, 100, Hex(0xFFFFFF), Hex(0xF1E3C6));
            cairo_fill(cr);
            cairo_move_to(cr, -58, -4);
            for (int i = 0; i < 8; ++i) {
                // The crack zigzags from x = -58 to 62 in steps of 16, with even points at y = 6
                // and odd ones at y = -18, so it spans the whole width of the shell.
                cairo_line_to(cr, -58 + i * 16 + 8, -4 + ((i % 2) ? -14 : 10));
            }
            Stroke(cr, Hex(0x8D6E63), 5);
            DrawFace(cr, 0, 30, 24, FaceLook{Eyes::Big, Mouth::Oh, Extra::None});
            break;
        }
        case 3: {  // Fire
            cairo_translate(cr, c, c + 10);
            // The flame gets wider as it gets shorter, which reads as flicker. Cairo applies the
            // latest transform to the points first, so the shift by -64 centres the 128-unit
            // symbol before it is scaled to about 218 pixels.
            cairo_scale(cr, 1.7 + wave * 0.08, 1.7 - wave * 0.08);
            cairo_translate(cr, -64, -64);
            DrawSymbol(cr, 7);
            break;
        }
        case 4:  // Heart
            DrawHeart(cr, c, c + 6, 170 + wave * 16, Hex(0xF03E3E));
            break;
        case 5:
        case 6:
        case 7: {  // Kiss 1..3
            // The three kisses differ in two ways: number 6 closes both eyes, and n - 4 gives one,
            // two or three flying hearts.
            FaceLook kiss{n == 6 ? Eyes::Closed : Eyes::Wink, Mouth::Kiss, Extra::Blush};
            cairo_translate(cr, c, c);
            cairo_rotate(cr, wave * 0.1);
            DrawFace(cr, 0, 0, 80, kiss);
            for (int i = 0; i < n - 4; ++i) {
                // Each heart runs through its own phase k, a third of a cycle apart. As k goes
                // from 0 to 1 it drifts 30 right and 60 up, and its alpha falls from 1 to 0.4.
                double k = std::fmod(t + i * 0.33, 1.0);
                DrawHeart(cr, 60 + k * 30, -40 - k * 60 + i * 30, 30, Hex(0xF06595, 1 - k * 0.6));
            }
            break;
        }
        case 8:  // Laughing
            cairo_translate(cr, c, c - bounce * 0.5);
            cairo_rotate(cr, wave * 0.12);
            DrawFace(cr, 0, 0, 86, FaceLook{Eyes::Happy, Mouth::Laugh, Extra::Tear});
            break;
        case 9: {  // Music
            cairo_translate(cr, c, c);
            cairo_rotate(cr, wave * 0.15);
            // The shift of 95 equals 50 glyph units at a scale of 1.9, so the glyph's point (50,
            // 50) lands on the pivot of the swing.
            cairo_translate(cr, -95, -95);
            cairo_scale(cr, 1.9, 1.9);
            DrawGlyph(cr, "music", Hex(0x845EF7));
            break;
        }
        case 10: {  // Rose
            cairo_translate(cr, c, c);
            cairo_rotate(cr, wave * 0.08);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 10, 40, -10, 80, 0, 110);
            Stroke(cr, Hex(0x2B8A3E), 9);
            Ellipse(cr, 26, 60, 22, 10);
            Fill(cr, Hex(0x40C057));
            for (int i = 0; i < 6; ++i) {
                // Petals sit pi / 3, about 1.047 radians, apart, and t turns the ring by almost 1
                // radian per cycle. The ring therefore ends nearly where a neighbouring petal
                // began.
                double a = i * kPi / 3 + t;
                Circle(cr, 22 * std::cos(a), -20 + 20 * std::sin(a), 30);
                Fill(cr, Hex(0xE03131));
            }
            Circle(cr, 0, -20, 26);
            Fill(cr, Hex(0xC92A2A));
            cairo_new_path(cr);
            // The arc stops at 4.5 radians, short of the full 6.28, so the line stays open like a
            // curled petal.
            cairo_arc(cr, 0, -20, 14, 0, 4.5);
            Stroke(cr, Hex(0x8C1010), 4);
            break;
        }
        case 11:  // Smiling
            cairo_translate(cr, c, c);
            cairo_scale(cr, 1 + wave * 0.04, 1 - wave * 0.04);
            DrawFace(cr, 0, 0, 86, FaceLook{Eyes::Dots, Mouth::Grin, Extra::Blush});
            break;
        case 12: {  // Thinking
            cairo_translate(cr, c, c + 10);
            DrawFace(cr, 0, 0, 80, FaceLook{Eyes::Dots, Mouth::Flat, Extra::Think});
            for (int i = 0; i < 3; ++i) {
                // The bubbles keep their places and only change alpha between 0.5 and 1. Their
                // phases lie a third of a cycle apart, so the brightness travels along the row.
                double k = std::fmod(t + i / 3.0, 1.0);
                Circle(cr, 70 + i * 14, -70 - i * 20, 6 + i * 4);
                Fill(cr, Rgba{1, 1, 1, 0.5 + 0.5 * k});
            }
            break;
        }
        // Any number without a case of its own ends here, so a sticker added to the count shows a
        // tomato until it gets a case.
        default: {  // Tomato
            cairo_translate(cr, c, c + 10);
            cairo_scale(cr, 1 + wave * 0.06, 1 - wave * 0.06);
            Ellipse(cr, 0, 0, 84, 74);
            SetRadial(cr, -24, -26, 8, 100, Hex(0xFF8787), Hex(0xC92A2A));
            cairo_fill(cr);
            StarPath(cr, 0, -66, 34, 10, 5);
            Fill(cr, Hex(0x2F9E44));
            Ellipse(cr, -34, -30, 16, 9);
            Fill(cr, Rgba{1, 1, 1, 0.5});
            break;
        }
    }
    cairo_restore(cr);
}

// Each frame is built on separate canvases: the motif alone, the rim made from it and the shadow
// made from the rim. They are then painted in reverse order, since each one must lie under the one
// it came from.
void DrawStickers(Output& out, int n) {
    for (int f = 0; f < kStickerFrames; ++f) {
        Canvas motif(256, 256);
        // Dividing by the number of frames keeps t below 1, so the last frame does not repeat the
        // first when the animation loops.
        DrawSticker(motif.Cr(), n, f / static_cast<double>(kStickerFrames));
        // A white die-cut border around the motif, like a real sticker.
        Canvas canvas(256, 256);
        cairo_t* cr = canvas.Cr();
        Canvas rim(256, 256);
        for (int dx = -6; dx <= 6; dx += 3) {
            for (int dy = -6; dy <= 6; dy += 3) {
                // Of the 25 offsets 13 remain: (6, 0) gives 36 and passes, while (6, 3) gives 45
                // and is skipped. This rounds the rim, which otherwise would grow square corners.
                if (dx * dx + dy * dy > 40) {
                    continue;
                }
                cairo_set_source_rgba(rim.Cr(), 1, 1, 1, 1);
                // Only the motif's alpha counts here, not its colours. The repeated stamps add up,
                // so even a faint part such as the ball's shadow gets a nearly solid white
                // backing.
                cairo_mask_surface(rim.Cr(), motif.Surface(), dx, dy);
            }
        }
        Canvas shadow(256, 256);
        cairo_set_source_rgba(shadow.Cr(), 0, 0, 0, 0.3);
        // The shadow is cast by the rim, not the motif, and is moved 5 pixels down, so it follows
        // the outline of the whole sticker.
        cairo_mask_surface(shadow.Cr(), rim.Surface(), 0, 5);
        BlurSurface(shadow.Surface(), 8);
        cairo_set_source_surface(cr, shadow.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, rim.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, motif.Surface(), 0, 0);
        cairo_paint(cr);
        std::string k = std::to_string(n);
        // The first frame is stored under two names. RequiredFiles in check.cpp asks for the one
        // without a frame number, so dropping that name makes the check report the sticker as
        // missing.
        if (f == 0) {
            out.Png(canvas, {"Stickers/" + k, "Stickers/" + k + "/0"});
        } else {
            out.Png(canvas, {"Stickers/" + k + "/" + std::to_string(f)});
        }
    }
}

}  // namespace

void AddChatJobs(JobList& jobs) {
    jobs.push_back({"emojis", DrawEmojis, 4});
    // Every sticker is a job of its own. The lambda holds n by value because the job outlives the
    // loop variable, and a reference would be left dangling.
    for (int n = 0; n < kStickers; ++n) {
        jobs.push_back(
            {"sticker " + std::to_string(n), [n](Output& out) { DrawStickers(out, n); }, 2});
    }
}

}  // namespace korvallo
