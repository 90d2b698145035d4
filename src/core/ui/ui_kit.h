#pragma once
// Shorthands for building screens in code in the game's one visual style: pictures, labels,
// glossy buttons with a label or a glyph, dimmed modal panels.

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace korvallo {

class Button;
class Image;
class Node;
class Text;

namespace ui {

// The palette of every screen.
inline constexpr Color kWhite{0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr Color kInk{0x2A, 0x2F, 0x55, 0xFF};
inline constexpr Color kGold{0xFF, 0xD3, 0x4E, 0xFF};
inline constexpr Color kDim{0x0E, 0x10, 0x24, 0xB4};
// The slice border of "ui/panel": its shadow margin and the whole round corner, so stretching
// a card never stretches a piece of the corner into a bulge along the edge.
inline constexpr float kPanelSliceBorder = 100.0f;

// A grid of equal tiles laid out row by row: `columns` a row, centred on `centreX`, the first
// row's centres at `top`, one `step` apart. A last row shorter than the others is centred
// under them rather than left hanging at the left.
struct Grid {
    int count = 0;
    int columns = 1;
    float centreX = 0.0f;
    float top = 0.0f;
    Vec2 step{};

    int Rows() const { return columns < 1 ? 0 : (count + columns - 1) / columns; }
    // The centre of tile `index` (0-based) in the parent's pixels.
    Vec2 Cell(int index) const;
};

// Shows or hides a node that may be missing from the screen.
void SetShown(Node* node, bool shown);

// A child placed by its centre in the parent's pixels.
Node& Child(Node& parent, std::string name, Vec2 centre, Vec2 size);
Image& AddImage(Node& parent, std::string name, std::string sprite, Vec2 centre, Vec2 size);
Text& AddText(Node& parent, std::string name, std::string text, Vec2 centre, Vec2 size,
              int fontSize, Color color = kWhite);
// The clear space between a round picture's ring (or the badge on it) and the name below.
inline constexpr float kNameGapUnderRing = 24.0f;
// A name in ink under a ring whose lowest point is `ringBottom`: the box starts the gap below
// it and is one line of the name tall, so no name, however long or tall its letters, reaches
// up to the ring (a long one shrinks to the width).
Text& AddNameUnderRing(Node& parent, std::string name, std::string text, float centreX,
                       float ringBottom, float width, int fontSize);
// A glossy button ("ui/button_green", sliced) with a centred label.
Button& AddButton(Node& parent, std::string name, std::string sprite, std::string label,
                  Vec2 centre, Vec2 size, int fontSize = 48);
// A round icon button showing a glyph picture ("ui/buttons/settings").
Button& AddIconButton(Node& parent, std::string name, std::string sprite, Vec2 centre, float size);
// A full-screen dimmer that blocks touches, with a card on it; returns the card. The panel is
// a ModalPanel: opening it covers any other open modal until it closes again.
Node& AddModal(Node& parent, std::string name, Vec2 cardCentre, Vec2 cardSize, std::string title);

}  // namespace ui
}  // namespace korvallo
