#pragma once
// Colour arithmetic the widgets share: state tints multiply a picture's own colour.

#include "platform/geometry.h"

namespace korvallo {

// Channel-wise product, as a tint over a tinted picture looks.
inline Color MultiplyColor(Color a, Color b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127u) / 255u);
    };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

}  // namespace korvallo
