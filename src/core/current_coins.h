#pragma once
// The "Current Coins: 10,000" label: refreshed from the store every time it is shown.

#include <functional>
#include <string>
#include <utility>

#include "platform/component.h"

namespace korvallo {

class SettingsStore;

// "Current Coins: " followed by "Coins" in full-number form.
std::string CurrentCoinsText(const SettingsStore& store);

class CurrentCoins : public Component {
  public:
    // `setText` writes into the label's text element.
    CurrentCoins(const SettingsStore& store, std::function<void(const std::string&)> setText)
        : store_(store), setText_(std::move(setText)) {}

    const char* TypeName() const override { return "CurrentCoins"; }

  protected:
    void OnEnable() override;

  private:
    const SettingsStore& store_;
    std::function<void(const std::string&)> setText_;
};

}  // namespace korvallo
