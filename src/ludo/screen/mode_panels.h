#pragma once
// The rule mode of a remote match, and the reset that keeps a quick choice from carrying over
// into the other kinds of match.

#include "platform/component.h"

namespace korvallo {

class Node;

// The remote set-up's mode panel (its value lives in OnlineModeSelection on the App).
class OnlineModeSelectionPanel : public Component {
  public:
    static constexpr double kComingSoonSeconds = 2.0;

    // Markers shown exactly when their mode is selected.
    Node* quick = nullptr;
    Node* classic = nullptr;
    Node* master = nullptr;

    void OnQuickButtonClicked();
    void OnClassicButtonClicked();
    // The master rules are not offered yet: a toast, and nothing changes.
    void OnMasterButtonClicked();
    const char* TypeName() const override { return "OnlineModeSelection"; }

  protected:
    void OnEnable() override;

  private:
    void ShowMarkers();
};

// On the set-up panels of the other kinds of match.
class OfflineModeSetter : public Component {
  public:
    const char* TypeName() const override { return "OfflineModeSetter"; }

  protected:
    void OnEnable() override;
};

}  // namespace korvallo
