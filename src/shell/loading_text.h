#pragma once
// The loading covers' moving texts: the cycling dots, the spaced dots and one random tip.

#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class Text;

// "Loading" with one to three dots, a new text every 0.5 s, the first 0.5 s after showing.
class SplashLogo : public Component {
  public:
    static constexpr double kStepSeconds = 0.5;

    Text* text = nullptr;
    const char* TypeName() const override { return "SplashLogo"; }

  protected:
    void OnEnable() override;
    // The splash stands between a match and the menus: banners of the screen before go here.
    void OnDisable() override;

  private:
    Task Cycle();
};

// "L O A D I N G" with spaced dots, each shown for 0.5 s, the first at once; hiding ends the
// cycle and showing again starts it over.
class LoadingTextAnim : public Component {
  public:
    static constexpr double kStepSeconds = 0.5;

    Text* text = nullptr;
    const char* TypeName() const override { return "LoadingTextAnim"; }

  protected:
    void OnEnable() override;

  private:
    Task Cycle();
};

// One tip drawn uniformly from the list each time its panel shows.
class SplashTips : public Component {
  public:
    Text* text = nullptr;
    std::vector<std::string> tips;
    const char* TypeName() const override { return "SplashTips"; }

  protected:
    void OnEnable() override;
};

// The tips the game's loading covers show.
const std::vector<std::string>& DefaultLoadingTips();

}  // namespace korvallo
