#pragma once
// The player's accessibility settings as stored values and what each one does: pawn marks,
// the animation pace and larger text. Follow() keeps the app's display preferences in step
// with the store from the moment it is called.

#include <array>
#include <string_view>

#include "platform/display_preferences.h"

namespace korvallo {

class App;
class SettingsStore;

namespace display_settings {

// Larger text draws every label this much larger (and lets it shrink back to fit).
inline constexpr float kLargerTextScale = 1.25f;

// Stored values of the animation pace, in the order the settings panel offers them.
inline constexpr int kNormalSpeed = 0;
inline constexpr int kFastSpeed = 1;
inline constexpr int kReducedMotion = 2;
inline constexpr int kSpeedChoices = 3;

// What a stored value means; a value the game never writes reads as the first choice.
bool SwitchFromStored(int stored);
MotionPace PaceFromStored(int stored);
float TextScaleFromStored(int stored);
// The stored value of a pace (what the panel writes).
int StoredSpeed(MotionPace pace);

bool PawnMarksOn(const SettingsStore& store);
MotionPace StoredPace(const SettingsStore& store);
bool LargerTextOn(const SettingsStore& store);

// Applies the stored pace and text scale to the app now and after every change of their keys,
// for as long as the app lives.
void Follow(App& app);

// The mark a pawn or token of a colour ("red", "Snakes/token_red", "Pawns/3/blue") carries:
// a picture of the art pack, or empty for a colour without one.
std::string_view MarkFor(std::string_view colourOrPicture);

}  // namespace display_settings

}  // namespace korvallo
