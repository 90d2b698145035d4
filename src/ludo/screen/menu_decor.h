#pragma once
// Small pieces of the set-up menus: a tab bar, a blinking light and a two-picture slideshow.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class Image;
class Node;

class BotPanelSelectionBar : public Component {
  public:
    std::vector<Node*> selectionBar;     // one highlight per tab
    std::vector<Node*> selectionPanels;  // one panel per tab
    int activeNumber = 0;                // the tab shown whenever the bar opens

    // Shows tab `num`; the bar still reopens on `activeNumber`.
    void OnSelectedMenu(int num);
    const char* TypeName() const override { return "BotPanelSelectionBar"; }

  protected:
    void OnEnable() override { OnSelectedMenu(activeNumber); }
};

// Blinks between two colours once a second, from its first start until it is first hidden.
class ColorChanger : public Component {
  public:
    static constexpr double kStepSeconds = 1.0;

    Image* bulbimage = nullptr;
    Color color1{0xFF, 0xE0, 0x66, 0xFF};
    Color color2{0xFF, 0xFF, 0xFF, 0xFF};

    const char* TypeName() const override { return "ColorChanger"; }

  protected:
    void Start() override;
    void OnDisable() override { stopped_ = true; }

  private:
    Task Blink();
    bool stopped_ = false;
};

// Shows its two pictures in turn on `shopimage`, starting over each time it is shown.
class ImageSwipte : public Component {
  public:
    static constexpr double kStepSeconds = 1.5;

    std::array<std::string, 2> images;
    Image* shopimage = nullptr;

    const char* TypeName() const override { return "imageSwipte"; }

  protected:
    void OnEnable() override;

  private:
    Task Swipe();
};

}  // namespace korvallo
