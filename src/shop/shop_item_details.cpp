/*
 * Draws one item card from what the settings store holds. Enabling shows the card locked and
 * schedules Refresh after a random delay of up to a second; Refresh then settles on price, "Apply"
 * or "Applied". The card writes nothing to the store, so code that buys or applies an item has to
 * call Refresh afterwards.
 */
#include "shop/shop_item_details.h"

#include "core/number_format.h"
#include "core/ownership.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {
constexpr float kMaxRevealSeconds = 1.0f;
constexpr const char* kRefreshCall = "RefreshCard";
constexpr Color kPriceInk{0xFF, 0xD3, 0x4E, 0xFF};
}  // namespace

void ShopItemDetails::OnEnable() {
    ShowLocked(true);
    const double delay = Rand().Range(0.0f, kMaxRevealSeconds);
    Invoke(kRefreshCall, delay, [this] { Refresh(); });
}

void ShopItemDetails::ShowLocked(bool locked) {
    if (background != nullptr) {
        background->SetSprite(Status[locked ? 1 : 0]);
    }
    if (lockImage != nullptr) {
        lockImage->GetNode().SetActive(locked);
    }
}

void ShopItemDetails::Refresh() {
    // A direct call, as after a purchase, replaces the delayed one that may still be waiting.
    CancelInvoke(kRefreshCall);
    const SettingsStore& store = Store();
    const int applied = store.GetInt(appliedvalue, appliedDefault);
    ShowLocked(true);
    if (moneyIcon != nullptr) {
        moneyIcon->GetNode().SetActive(true);
        moneyIcon->SetSprite(UnlockFromGem ? "shop/gem" : "shop/coin");
    }
    shown_ = FormatFullNumber(UnlockFromGem ? GemPrice : coinPrice);
    Color colour = kPriceInk;
    if (unlocked || IsOwned(store, Value)) {
        if (moneyIcon != nullptr) {
            moneyIcon->GetNode().SetActive(false);
        }
        shown_ = "Apply";
        colour = kApplyBlue;
        ShowLocked(false);
    }
    // Tested last so that it overrides "Apply": with dice 1 applied, card 1 is both unlocked and
    // applied, and ends as "Applied" with the tick.
    if (applied == index) {
        if (moneyIcon != nullptr) {
            moneyIcon->GetNode().SetActive(true);
            moneyIcon->SetSprite("shop/Tick");
        }
        shown_ = "Applied";
        colour = kAppliedRed;
        ShowLocked(false);
    }
    if (priceLabel != nullptr) {
        priceLabel->SetText(shown_);
        priceLabel->SetColor(colour);
    }
}

}  // namespace korvallo
