// Dice faces and tumbling frames, shared by every dice skin and the golden die.
#pragma once

#include "canvas.h"

namespace korvallo {

enum class PipShape { Round, Star, Heart, Diamond, Flower, Square };
enum class DiceFinish { Plain, Stripes, Speckles, Wood, Galaxy, Marble, Rainbow };

struct DiceSkin {
    Rgba bodyTop;
    Rgba bodyBottom;
    Rgba pip;
    Rgba onePip;  // the single pip of face 1, often in an accent colour
    PipShape shape;
    DiceFinish finish;
};

inline constexpr int kDicePixels = 160;

// A resting die face of `value` (1..6) filling a square picture of `pixels` (the die is
// drawn as vectors at that size, so big dice stay sharp).
Canvas DiceFace(const DiceSkin& skin, int value, std::uint64_t seed, int pixels = kDicePixels);
// Tumbling frame `frame` (0..5) of a roll: the die turned and smeared by its spin.
Canvas DiceRollFrame(const DiceSkin& skin, int frame, std::uint64_t seed, int pixels = kDicePixels);

}  // namespace korvallo
