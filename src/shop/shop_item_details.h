#pragma once
// One item card of a shop grid: its picture, its price in coins or gems, the lock while it is
// not owned, and "Apply" or "Applied" once it is.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/geometry.h"
#include "shop/shop_catalogue.h"

namespace korvallo {

class Image;
class Text;

class ShopItemDetails : public Component {
  public:
    // Bright enough to read on the card's violet.
    static constexpr Color kApplyBlue{0x74, 0xD0, 0xFF, 0xFF};
    static constexpr Color kAppliedRed{0xFF, 0x6B, 0x6B, 0xFF};

    // --- configured on the screen (names as on the screen) ---
    std::string Value;         // the card's ownership key
    std::string appliedvalue;  // the key holding the applied item of its family
    int appliedDefault = 0;    // what an absent applied key means (dice 1, the rest 0)
    int index = 0;             // its item number
    bool unlocked = false;     // always available
    bool UnlockFromGem = false;
    int GemPrice = 0;
    int coinPrice = 0;  // its entry of the family's price table
    std::array<std::string, 2> Status{"ui/card", "ui/card_locked"};  // unlocked, locked
    Image* background = nullptr;
    Image* lockImage = nullptr;
    Text* priceLabel = nullptr;
    Image* moneyIcon = nullptr;

    // Reads the store and shows the card's state at once.
    void Refresh();
    // "Apply", "Applied" or the price as shown now (for tests and automation).
    const std::string& Shown() const { return shown_; }

    const char* TypeName() const override { return "ShopItemDetails"; }

  protected:
    // Shown locked at first, then each card fills in after its own short delay so the grid
    // appears in a wave.
    void OnEnable() override;
    bool HasFrameCalls() const override { return false; }

  private:
    void ShowLocked(bool locked);
    std::string shown_;
};

}  // namespace korvallo
