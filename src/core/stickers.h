#pragma once
// The fourteen chat stickers: their numbers, animation names, pictures and how many rewarded
// videos unlock each one in the shop.

#include <array>
#include <string>
#include <string_view>

namespace korvallo::stickers {

inline constexpr int kCount = 14;
// Frames of each sticker's looping animation in the art pack (Stickers/<n>/0..).
inline constexpr int kFrames = 4;

// The animation state of sticker n.
inline constexpr std::array<std::string_view, kCount> kNames{
    "Ball",   "Beer",     "Egg",   "Fire", "Heart",   "Kiss 1",   "Kiss 2",
    "Kiss 3", "Laughing", "Music", "Rose", "Smiling", "Thinking", "Tomato"};

// Videos to watch before sticker n counts as unlocked.
inline constexpr std::array<int, kCount> kPrices{1, 1, 2, 2, 2, 3, 3, 3, 2, 2, 3, 2, 3, 1};

constexpr bool IsSticker(int n) {
    return n >= 0 && n < kCount;
}

// The first frame, shown while a sticker flies and on buttons.
inline std::string FirstFrame(int n) {
    return "Stickers/" + std::to_string(n);
}
inline std::string Frame(int n, int frame) {
    return "Stickers/" + std::to_string(n) + "/" + std::to_string(frame);
}

}  // namespace korvallo::stickers
