// Pieces that several groups of the art pack share: glossy buttons, coins, gems, stars, cards.
#pragma once

#include <functional>
#include <string>

#include "canvas.h"

namespace korvallo {

using Shape = std::function<void(cairo_t*)>;

// The three tones of a glossy button: gradient top and bottom, and the darker 8-px lip.
struct ButtonTones {
    Rgba top;
    Rgba bottom;
    Rgba edge;
};
inline const ButtonTones kPrimaryTones{Hex(0xFFC107), Hex(0xFF9800), Hex(0xC66A00)};
inline const ButtonTones kSecondaryTones{Hex(0x3FD47A), Hex(0x1FA855), Hex(0x137A3B)};
inline const ButtonTones kNeutralTones{Hex(0x5C7CFA), Hex(0x3B5BDB), Hex(0x2B3F9E)};
inline const ButtonTones kDangerTones{Hex(0xFF5A5F), Hex(0xE03131), Hex(0xA61E1E)};
inline const ButtonTones kPurpleTones{Hex(0xB57BFF), Hex(0x8A4FE0), Hex(0x5E2FA8)};

// Fills the current path with `c` and keeps nothing.
void Fill(cairo_t* cr, Rgba c);
// Strokes the current path with `c` at `width`, round joins, and keeps nothing.
void Stroke(cairo_t* cr, Rgba c, double width);

// A rounded glossy button body filling (x, y, w, h) including its bottom lip.
void GlossyButton(cairo_t* cr, double x, double y, double w, double h, double radius,
                  const ButtonTones& tones, double lip = 8);
// A glossy round button of radius r centred on (cx, cy), lip included.
void GlossyCircleButton(cairo_t* cr, double cx, double cy, double r, const ButtonTones& tones,
                        double lip = 8);

void DrawCoin(cairo_t* cr, double cx, double cy, double r);
void DrawGem(cairo_t* cr, double cx, double cy, double r);
// A chunky glossy star with a darker rim.
void DrawStar(cairo_t* cr, double cx, double cy, double r, Rgba colour);
void DrawHeart(cairo_t* cr, double cx, double cy, double size, Rgba colour);
// A white rounded card with the panel gradient and a thin cool border.
void DrawCard(cairo_t* cr, double x, double y, double w, double h, double radius);
// A small gold crown with jewels, its base centred at (cx, baseY), total width w.
void DrawCrown(cairo_t* cr, double cx, double baseY, double w);
// A gift box centred on (cx, cy) of size s.
void DrawGift(cairo_t* cr, double cx, double cy, double s, Rgba box, Rgba ribbon);
// A trophy cup centred on (cx, cy) of height s.
void DrawTrophy(cairo_t* cr, double cx, double cy, double s, Rgba metal);

// Soft drop shadow of the style guide (blur 24, offset 0/10, black 30%), scaled by `scale`.
void SoftShadow(Canvas& canvas, const Shape& shape, double scale = 1.0);

// Text with the white-on-art look: white fill and a dark 60% outline.
void ArtText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
             Rgba fill = Hex(0xFFFFFF));

}  // namespace korvallo
