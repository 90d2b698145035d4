/*
 * Does the rectangle and colour arithmetic that needs more than a line: clipping, parsing and
 * fading.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cstring>

namespace korvallo {

RectF Intersect(const RectF& a, const RectF& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..25
    // have left 20 and right 10, so the width is 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(const char* text) {
    if (text == nullptr || text[0] != '#')
        return {};
    const size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8)
        return {};
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t parts[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return {};
        parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Color Color::WithAlpha(float alpha) const {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // Adding 0.5 rounds to nearest: 255 at alpha 0.5 is 127.5, stored as 128.
    return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * clamped + 0.5f)};
}

}  // namespace korvallo
