#pragma once
// The Snakes-and-Ladders screens' sounds: one-shot effects, silent while "PlayerSound" is 0.

namespace korvallo {
class App;
}

namespace korvallo::snakes {

inline constexpr const char* kDiceSound = "sounds/dice_roll";
inline constexpr const char* kLadderSound = "sounds/ladder";
inline constexpr const char* kSnakeSound = "sounds/snake";
inline constexpr const char* kCoinSound = "sounds/coin";
inline constexpr const char* kClickSound = "sounds/click";
inline constexpr const char* kWinSound = "sounds/win";

void PlayCue(App& app, const char* clip);

}  // namespace korvallo::snakes
