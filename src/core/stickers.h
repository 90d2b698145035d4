#pragma once
// The fourteen chat stickers: their numbers, animation names, pictures and how many rewarded
// videos unlock each one in the shop.

#include <array>
#include <string>
#include <string_view>

namespace korvallo::stickers {

inline constexpr int kCount = 14;

// The animation state of sticker n.
inline constexpr std::array<std::string_view, kCount> kNames{
    "Ball",   "Beer",     "Egg",   "Fire", "Heart",   "Kiss 1",   "Kiss 2",
    "Kiss 3", "Laughing", "Music", "Rose", "Smiling", "Thinking", "Tomato"};

// Videos to watch before sticker n counts as unlocked.
inline constexpr std::array<int, kCount> kPrices{1, 1, 2, 2, 2, 3, 3, 3, 2, 2, 3, 2, 3, 1};

constexpr bool IsSticker(int n) {
    return n >= 0 && n < kCount;
}

// The picture of sticker n; the game moves it as it plays.
inline std::string FirstFrame(int n) {
    return "Stickers/" + std::to_string(n);
}

}  // namespace korvallo::stickers
