#pragma once
// Blending of ARGB8888 pixels straight onto the headless surface for the cases SDL's
// software renderer handles slowly: faded copies and turned copies (it rotates into a new
// surface on every call). Pure pixel code, no SDL.

#include <cstdint>

namespace korvallo {

struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels per row
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Straight-alpha `source` over `target` at (x, y), scaled by `alpha`, within `clip`.
void BlendCopy(const PixelView& source, const PixelView& target, int x, int y, std::uint8_t alpha,
               const PixelBox& clip);

// The pixels a turned copy of `dest` may touch.
PixelBox TurnedBounds(const PixelBox& dest, float degrees, float pivotX, float pivotY);

// `source` drawn one to one at `dest` (its own size) and turned clockwise by `degrees`
// around (pivotX, pivotY), sampled bilinearly so its edges stay smooth. `replace` writes
// the samples instead of blending them (to keep a turned copy for later frames).
void BlendTurned(const PixelView& source, const PixelView& target, const PixelBox& dest,
                 float degrees, float pivotX, float pivotY, std::uint8_t alpha,
                 const PixelBox& clip, bool replace = false);

}  // namespace korvallo
