#pragma once
// The "Current Coins: 10,000" label: refreshed from the store every time it is shown.

#include <string>

#include "platform/component.h"

namespace korvallo {

class SettingsStore;

// "Current Coins: " followed by "Coins" in full-number form.
std::string CurrentCoinsText(const SettingsStore& store);

// Sits beside a Text on the label's node; a node without a Text is left alone.
class CurrentCoins : public Component {
  public:
    const char* TypeName() const override { return "CurrentCoins"; }

  protected:
    void OnEnable() override;
};

}  // namespace korvallo
