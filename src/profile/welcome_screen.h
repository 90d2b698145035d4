#pragma once
// The one-time greeting: a banner slides in with the player's name, stays five seconds and
// slides away. It shows once per installation.

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class Node;
class Text;

class WelcomeScreen : public Component {
  public:
    Node* panel = nullptr;  // the banner; it rests where it was built
    Text* greeting = nullptr;
    Vec2 awayOffset{0.0f, -600.0f};  // where it slides from and back to, off the screen

    void ShowWelcomeScreen();

    const char* TypeName() const override { return "WelcomeScreen"; }
    bool HasFrameCalls() const override { return false; }

  private:
    Task Greet();
    Vec2 rest_{};
    bool restKnown_ = false;
};

}  // namespace korvallo
