#pragma once
// The match screen's overlays: the leave-match confirmation, and the guard that keeps the dice
// untouchable while an overlay panel is shown.

#include "platform/component.h"

namespace korvallo {
class Button;
class Node;
}  // namespace korvallo

namespace korvallo::snakes {

// Sits on an overlay panel: while it is shown the dice takes no taps.
class StopDiceSnake : public Component {
  public:
    Button* diceCollider = nullptr;
    const char* TypeName() const override { return "StopDiceSnake"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The leave button and the device back key ask first; outside the remote match the game
// stands still meanwhile. In the remote match it goes on behind the panel.
class ExitFromGame : public Component {
  public:
    static constexpr const char* kMenuScene = "S&L MainMenu";
    Node* exitGamePanel = nullptr;

    void OnBackButtonClick();
    void OnClickYes();
    void OnClickNo();

    const char* TypeName() const override { return "ExitFromGame"; }

  protected:
    void Update(float deltaTime) override;
};

}  // namespace korvallo::snakes
