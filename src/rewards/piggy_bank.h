#pragma once
// The piggy bank saves a tenth of every pot won in a remote Ludo match and pays the saved
// coins out when the player opens it.

#include <functional>

#include "platform/component.h"

namespace korvallo {

class Animator;
class AudioMangerOverall;
class SettingsStore;
class Text;

class PiggyBank : public Component {
  public:
    static constexpr const char* kOpenTrigger = "PiggyOpen";

    Text* coinText = nullptr;
    Animator* anim = nullptr;
    AudioMangerOverall* audioManager = nullptr;
    // The menu refreshes its own balance labels after a payout.
    std::function<void()> onBalanceChanged;

    // A remote win's pot: the whole tenth of it goes in, the rest of the division is dropped.
    static void SetPiggyAmount(SettingsStore& store, int amount);

    // The open button of the piggy panel.
    void OnPiggyButtonClick();
    // Plays the piggy's opening.
    void PiggyBankOpen();

    const char* TypeName() const override { return "PiggyBank"; }

  protected:
    void OnEnable() override;

  private:
    void ShowSaved();
};

}  // namespace korvallo
