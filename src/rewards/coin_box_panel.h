#pragma once
// The coin box counts remote Ludo wins and pays 20 gems for every 20 of them.

#include <functional>
#include <string>

#include "platform/component.h"

namespace korvallo {

class Button;
class Image;
class SettingsStore;
class Text;

inline constexpr int kCoinBoxWins = 20;
inline constexpr int kCoinBoxGems = 20;

// What the panel shows for a count of wins (already cut back to 20).
struct CoinBoxView {
    std::string counter;  // "5/20"
    std::string kills;    // "5/20 Kills"
    std::string message;  // the line under the bar
    float fill = 0.0f;    // 0..1
    bool collectable = false;
};
CoinBoxView CoinBoxViewFor(int wins);

class CoinBoxPanel : public Component {
  public:
    Text* coinCounterTxt = nullptr;
    Text* coinCounter2 = nullptr;
    Text* Gems = nullptr;
    Text* messageText = nullptr;
    Image* sliderFillImage = nullptr;
    Button* collectBtn = nullptr;
    std::function<void()> onBalanceChanged;

    // A remote Ludo win.
    static void SetCoinCounter(SettingsStore& store);

    // The collect button.
    void CollectReward();

    const char* TypeName() const override { return "CoinBoxPanel"; }

  protected:
    void OnEnable() override;

  private:
    void Show(int wins);
};

}  // namespace korvallo
