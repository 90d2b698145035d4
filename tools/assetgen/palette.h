// The house palette, so every picture uses the same seat, button and currency colours.
#pragma once

#include <array>
#include <string>

#include "canvas.h"

namespace korvallo {

inline const Rgba kSeatYellow = Hex(0xFFC83D);
inline const Rgba kSeatGreen = Hex(0x2DBE60);
inline const Rgba kSeatRed = Hex(0xE8453C);
inline const Rgba kSeatBlue = Hex(0x2F7DE1);

inline const Rgba kTextDark = Hex(0x1F2340);
inline const Rgba kTextMuted = Hex(0x6B7090);
inline const Rgba kBgTop = Hex(0x3A1C71);
inline const Rgba kBgBottom = Hex(0x1E5AA8);
inline const Rgba kCoinGold = Hex(0xFFD54A);
inline const Rgba kCoinRim = Hex(0xE0A100);
inline const Rgba kGemTop = Hex(0x3DDCFF);
inline const Rgba kGemBottom = Hex(0x8A5CFF);

// Pawn-picture colour order used by the game: 0 blue, 1 green, 2 red, 3 yellow.
struct SeatColour {
    const char* name;
    Rgba colour;
};
inline const std::array<SeatColour, 4> kPawnColours = {{
    {"blue", kSeatBlue},
    {"green", kSeatGreen},
    {"red", kSeatRed},
    {"yellow", kSeatYellow},
}};

// A bright set for backgrounds of pictures, wheel sectors and confetti.
inline const std::array<Rgba, 12> kBright = {
    Hex(0xFF6B6B), Hex(0xFFA94D), Hex(0xFFD43B), Hex(0x69DB7C), Hex(0x38D9A9), Hex(0x4DABF7),
    Hex(0x748FFC), Hex(0x9775FA), Hex(0xDA77F2), Hex(0xF783AC), Hex(0x3BC9DB), Hex(0xA9E34B),
};

}  // namespace korvallo
