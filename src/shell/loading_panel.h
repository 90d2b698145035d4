#pragma once
// The short cover shown before a match: the dice are hidden while it shows, the advertising
// adapter is asked for an interstitial, and after 2 s the cover goes and the dice come back.

#include <functional>

#include "platform/component.h"

namespace korvallo {

class Node;

class LoadingPanel : public Component {
  public:
    static constexpr double kCoverSeconds = 2.0;

    Node* dice = nullptr;   // may be null
    Node* cover = nullptr;  // may be null: the panel is its own cover and stays until hidden
    // Asked only when the advertising adapter exists; it keeps its own pacing. Empty: the
    // adapter's own interstitial.
    std::function<void()> requestInterstitial;

    const char* TypeName() const override { return "LoadingPanel"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Task Cover();
    void GiveDiceBack();
    // Only dice that were showing come back: one hidden for its own reasons stays hidden.
    bool diceTaken_ = false;
};

}  // namespace korvallo
