#pragma once
// The colour choice of the set-up panels: the corner map for computer and remote matches, and
// the pass-and-play colour held until the match screen applies it.

#include <vector>

#include "platform/component.h"

namespace korvallo {

class Node;

// Computer and remote matches: which colour's yard comes to the bottom-left.
class ColorSelectPanel : public Component {
  public:
    // One tick mark per PinColor value.
    std::vector<Node*> ticks;
    // The tick shown when the panel opens; yellow matches the layout opening restores.
    int selectedNumber = 2;

    // A PinColor value; anything else changes nothing.
    void selectColor(int color);
    const char* TypeName() const override { return "ColorSelectPanel"; }

  protected:
    void OnEnable() override;

  private:
    void ShowTick(int index);
};

// Opens the colour picker whenever it is itself shown.
class ColorPickerOpenPanel : public Component {
  public:
    Node* colorPickerPanel = nullptr;
    const char* TypeName() const override { return "ColorPickerOpenPanel"; }

  protected:
    void OnEnable() override;
};

// Pass-and-play: the colour of the first player, and the switch that says it is in force.
class OfflinePinSelecter : public Component {
  public:
    // The highlight outline of each colour button.
    std::vector<Node*> pins;

    void Red(int num);
    void Green(int num);
    void Yellow(int num);
    void Blue(int num);
    void SelecterImageEnabled(int num);
    void CloseOfflineMode();
    const char* TypeName() const override { return "OfflinePinSelecter"; }

  protected:
    void OnEnable() override;

  private:
    void Choose(int num, int color);
};

}  // namespace korvallo
