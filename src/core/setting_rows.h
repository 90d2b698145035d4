#pragma once
// One row of a settings panel: an icon, a label and the on/off picture that is the switch's
// button, bound to a SettingHandler toggle. The menu's and the match's panels share it.

#include "platform/geometry.h"

namespace korvallo {

class Image;
class Node;
class SettingHandler;

struct SwitchRow {
    const char* name;
    const char* glyph;
    const char* label;
    const char* handler;  // "ToggleSound()"
    void (SettingHandler::*toggle)();
    Image* SettingHandler::*image;
};

// The four switches every settings panel has, in their order.
inline constexpr int kCommonSwitchRows = 4;
const SwitchRow* CommonSwitchRows();
// The paid re-roll's switch (match screens only).
const SwitchRow& RerollSwitchRow();
// The accessibility switches: pawn marks and larger text.
inline constexpr int kAccessibilitySwitchRows = 2;
const SwitchRow* AccessibilitySwitchRows();

inline constexpr float kSwitchRowHeight = 104.0f;

void AddSwitchRow(Node& card, SettingHandler& settings, const SwitchRow& row, Vec2 centre,
                  float width, float height = kSwitchRowHeight);
// The animation pace: "Motion" and its three choices (Normal, Fast, Reduced).
void AddSpeedRow(Node& card, SettingHandler& settings, Vec2 centre, float width,
                 float height = kSwitchRowHeight);

}  // namespace korvallo
