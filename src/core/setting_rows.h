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

void AddSwitchRow(Node& card, SettingHandler& settings, const SwitchRow& row, Vec2 centre,
                  float width);

}  // namespace korvallo
