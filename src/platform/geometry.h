#pragma once
// Small value types shared by layout, drawing and input: points, rectangles, colours.

#include <cstdint>

namespace korvallo {

// The reference space every screen is laid out in; the window scales it to fit.
inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct RectF {
    float x = 0.0f;  // left
    float y = 0.0f;  // top (y grows downwards, as on screen)
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

RectF Intersect(const RectF& a, const RectF& b);

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Parses "#RRGGBB" or "#RRGGBBAA"; anything else yields opaque white.
    static Color Hex(const char* text);
    Color WithAlpha(float alpha) const;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace korvallo
