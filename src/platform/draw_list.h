#pragma once
// What a frame draws, in reference-space coordinates and drawing order, handed to
// the renderer backend. The node tree fills it; the backend never sees a node.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace korvallo {

enum class FillMethod { kNone, kHorizontal, kRadial360 };
enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

// A picture by resource path (e.g. "Profile_images/17"), or "file:" + absolute path
// for pictures from the data folder, stretched to `dest` (or nine-sliced).
struct SpriteCommand {
    std::string sprite;
    RectF dest;
    float rotationDegrees = 0.0f;  // clockwise, around `pivot`
    Vec2 pivot;                    // absolute reference-space point
    Color tint;                    // multiplied with the picture, alpha included
    // Nine-slice border in destination pixels; 0 draws the picture stretched whole.
    float sliceBorder = 0.0f;
    FillMethod fill = FillMethod::kNone;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Drawn inside the circle of `dest` with a smooth edge (portraits in round frames).
    bool roundMask = false;
    std::optional<RectF> clip;
    friend bool operator==(const SpriteCommand&, const SpriteCommand&) = default;
};

// A rounded, optionally vertically graded rectangle (dimmers, bars, simple shapes).
struct RectCommand {
    RectF dest;
    Color top;
    Color bottom;
    float radius = 0.0f;
    std::optional<RectF> clip;
    friend bool operator==(const RectCommand&, const RectCommand&) = default;
};

struct TextCommand {
    std::string text;  // UTF-8; '\n' breaks lines
    bool bold = true;
    int size = 40;  // reference-space pixels
    Color color;
    RectF dest;
    HAlign hAlign = HAlign::kCenter;
    VAlign vAlign = VAlign::kMiddle;
    bool wrap = false;
    bool bestFit = false;  // shrink (down to minSize) until the text fits dest
    int minSize = 28;
    float outlineWidth = 0.0f;  // reference-space pixels
    Color outlineColor{0x1F, 0x23, 0x40, 153};
    float rotationDegrees = 0.0f;
    Vec2 pivot;
    std::optional<RectF> clip;
    friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

using DrawCommand = std::variant<SpriteCommand, RectCommand, TextCommand>;

struct DrawList {
    Color clear{0x1E, 0x22, 0x3A, 255};
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace korvallo
