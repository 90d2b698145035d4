#pragma once
// The one-time greeting of a new player: a banner slides down from the top, says "Welcome"
// and the player's name for five seconds and slides away again.

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class Text;

class WelcomeScreen : public Component {
  public:
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr double kShownSeconds = 5.0;

    Text* greeting = nullptr;
    Vec2 shownAt{0.0f, 0.0f};
    Vec2 hiddenAt{0.0f, -400.0f};

    // Once per installation; later calls keep the banner hidden.
    void ShowWelcomeScreen();

    const char* TypeName() const override { return "WelcomeScreen"; }
    bool HasFrameCalls() const override { return false; }

  private:
    Task Greet();
};

}  // namespace korvallo
