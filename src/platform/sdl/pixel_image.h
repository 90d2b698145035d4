#pragma once
// A picture as plain straight-alpha RGBA bytes, for code that must not see SDL types
// (tests, tools) and for the resampler.

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace korvallo {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel

    PixelImage() = default;
    PixelImage(int w, int h, Color fill = {0, 0, 0, 0});

    bool Empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    void FillRect(int x, int y, int w, int h, Color c);
};

// Area-averaged when shrinking and bilinear when growing, weighted by alpha so transparent
// pixels do not darken the edges of what remains.
PixelImage Resample(const PixelImage& source, int width, int height);

}  // namespace korvallo
