#pragma once
// Decides, each time the main menu opens, whether to greet a new player, ask the store for a
// review, or open the seven-day reward after a match.

#include "platform/component.h"

namespace korvallo {

class Node;

class MainMenuBanner : public Component {
  public:
    // The seven-day reward's holder; its first child is the reward's panel.
    Node* dailyrewards = nullptr;

    // Asks the store for its review prompt; whether one shows is the store's decision.
    void RequestReview();

    const char* TypeName() const override { return "MainMenuBanner"; }

  protected:
    void Start() override;
    void OnDisable() override;
};

}  // namespace korvallo
