/*
 * Runs selecting, buying and applying for the families a controller has pages for. Select
 * remembers the item in pressed_, one slot per family, and fills the detail panel; Buy and Apply
 * take no item and work on that slot. Ownership and the applied item live in the settings store,
 * so after a change the cards and the title strip are redrawn by reading it back. ShopDPB adds the
 * dice tumble, a task that swaps the detail picture for an animation and back.
 */
#include "shop/shop_pages.h"

#include "core/number_format.h"
#include "core/ownership.h"
#include "core/purchase.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "shop/shop_item_details.h"

namespace korvallo {

using shop::Family;
using shop::FamilyPage;

namespace {

constexpr double kToastSeconds = 1.0;
constexpr float kDicePreviewSeconds = 1.0f;
constexpr float kDicePreviewFrameSeconds = 1.0f / 12.0f;

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void ShowButton(Button* button, bool shown) {
    if (button != nullptr) {
        button->GetNode().SetActive(shown);
    }
}

}  // namespace

// Gives null for a family this controller has no page for, such as dice on the badge controller,
// so callers test the result. The pointer leads into the pages vector and does not survive the
// vector growing.
FamilyPage* ShopPages::PageOf(Family family) {
    for (FamilyPage& page : pages) {
        if (page.family == family) {
            return &page;
        }
    }
    return nullptr;
}

// The badge tab does not refresh its strip when pressed, so that strip is filled here and again
// after an apply.
void ShopPages::OnEnable() {
    for (const FamilyPage& page : pages) {
        ShowCurrent(page.family);
    }
}

void ShopPages::ShowToastBotttom(const std::string& message) {
    GetToasts().ShowInApp(message, kToastSeconds, ToastPosition::kBottomCenter);
}

void ShopPages::UpdateAllItems() {
    for (FamilyPage& page : pages) {
        for (ShopItemDetails* card : page.cards) {
            if (card != nullptr) {
                card->Refresh();
            }
        }
    }
}

void ShopPages::ShowCurrent(Family family) {
    FamilyPage* page = PageOf(family);
    if (page == nullptr) {
        return;
    }
    const int stored = Store().GetInt(shop::AppliedKey(family), shop::FirstItem(family));
    const int item = shop::AppliedItemFromStored(family, stored);
    if (page->title != nullptr) {
        page->title->SetText(std::string(shop::CurrentTitle(family)));
    }
    if (page->currentName != nullptr) {
        page->currentName->SetText(std::string(shop::ItemName(family, item).value_or("")));
    }
    if (page->currentPicture != nullptr) {
        page->currentPicture->SetSprite(shop::ItemPicture(family, item));
    }
}

// The first item of a family counts as owned even when the store has no ownership key for it.
bool ShopPages::Owns(const FamilyPage& page, int item) const {
    return shop::IsAlwaysOwned(page.family, item) ||
           IsOwned(Store(), shop::OwnershipKey(page.family, item));
}

void ShopPages::OfferBuy(FamilyPage& page, bool buy) {
    ShowButton(page.buyButton, buy);
    ShowButton(page.applyButton, !buy);
}

// Any gem price other than 0 wins over the coin table. It is kept per controller, not per page,
// and is whatever the last GemPrice call set, so that call has to come before Select.
Price ShopPages::PressedPrice(const FamilyPage& page) const {
    const int item = pressed_[Slot(page.family)];
    if (gemprice != 0) {
        return {Currency::kGems, gemprice};
    }
    if (item < 0 || item >= shop::kPriceTableSize) {
        return {Currency::kCoins, -1};
    }
    return {Currency::kCoins, page.prices[static_cast<size_t>(item)]};
}

void ShopPages::Select(Family family, int item) {
    FamilyPage* page = PageOf(family);
    if (page == nullptr) {
        return;
    }
    // A number outside the family (a stale or hand-made button) opens nothing.
    if (!shop::IsOffered(family, item)) {
        GetLog().Write("Shop item " + std::to_string(item) + " is not on sale");
        return;
    }
    // Stored before the price is worked out below, because PressedPrice reads the item from this
    // slot.
    pressed_[Slot(family)] = item;
    if (page->detailName != nullptr) {
        page->detailName->SetText(std::string(shop::ItemName(family, item).value_or("")));
    }
    if (page->detailPicture != nullptr) {
        page->detailPicture->SetSprite(shop::ItemPicture(family, item));
        page->detailPicture->GetNode().SetActive(true);
    }
    // A tumble may still be showing from an earlier look at the panel, so the animation is hidden
    // and the still picture shown again.
    if (page->rollAnim != nullptr) {
        page->rollAnim->GetNode().SetActive(false);
    }
    const std::vector<std::string> faces = shop::DiceFaces(item);
    // Only the dice page has face images, so for the other families this loop has nothing to do.
    for (size_t i = 0; i < page->faces.size(); ++i) {
        if (page->faces[i] != nullptr && i < faces.size()) {
            page->faces[i]->SetSprite(faces[i]);
        }
    }
    const Price price = PressedPrice(*page);
    const bool gems = price.currency == Currency::kGems;
    if (page->priceIcon != nullptr) {
        const bool big = family == Family::kDice || family == Family::kBadges;
        page->priceIcon->SetSprite(gems ? (big ? "shop/Gems" : "shop/gem")
                                        : (big ? "shop/Coins" : "shop/coin"));
    }
    if (page->priceLabel != nullptr) {
        // Gem prices and badge prices in full; the other coin prices as "50.0K".
        const bool full = gems || family == Family::kBadges;
        page->priceLabel->SetText(full ? FormatFullNumber(price.amount)
                                       : GetAbreviation(price.amount));
    }
    OfferBuy(*page, !Owns(*page, item));
    Show(page->detailPanel, true);
}

void ShopPages::ErrorVibration() {
    // Vibrates only while the player's setting is 1; a player who never changed it gets the switch
    // default.
    GetVibration().VibrateIf(Store().GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1,
                             VibrationPattern::kError);
}

void ShopPages::Buy(Family family) {
    FamilyPage* page = PageOf(family);
    if (page == nullptr) {
        return;
    }
    const int item = pressed_[Slot(family)];
    if (!shop::IsOffered(family, item)) {
        return;  // nothing selected
    }
    App& app = GetApp();
    // The item goes in by its ownership key and the price is worked out afresh from the pressed
    // item, not read from the label.
    const PurchaseResult result =
        BuyOwnership(app.Store(), shop::OwnershipKey(family, item), PressedPrice(*page));
    switch (result.outcome) {
        case PurchaseOutcome::kShortfall:
            ErrorVibration();
            app.GetToasts().ShowInApp(ShortfallMessage(result.shortfall, result.price.currency),
                                      kToastSeconds, ToastPosition::kMiddleCenter);
            return;
        case PurchaseOutcome::kBadPrice:
            return;
        // Only the button changes to Apply; the coin sound and the balance and card refreshes
        // belong to a new purchase.
        case PurchaseOutcome::kAlreadyOwned:
            OfferBuy(*page, false);
            return;
        case PurchaseOutcome::kBought:
            break;
    }
    // Buying does not apply the item: the panel stays open and now offers Apply.
    OfferBuy(*page, false);
    if (AudioMangerOverall* sound = FindAudioMangerOverall(app)) {
        sound->CoinSoundPlay();
    }
    // Calling an empty std::function throws, so a controller without this callback skips it.
    if (UpdateCoins) {
        UpdateCoins();
    }
    // The bought card goes from its price to "Apply" once it reads the new ownership.
    UpdateAllItems();
}

void ShopPages::Apply(Family family) {
    FamilyPage* page = PageOf(family);
    if (page == nullptr) {
        return;
    }
    const int item = pressed_[Slot(family)];
    // Only what the player owns is applied, whatever pressed the button.
    if (!shop::IsOffered(family, item) || !Owns(*page, item)) {
        return;
    }
    Show(page->detailPanel, false);
    SettingsStore& store = Store();
    // A family may need several keys for one item: dice 3 writes "DiceNum" 3 and "ActiveDice" 2.
    for (const shop::AppliedWrite& write : shop::AppliedWrites(family, item)) {
        store.SetInt(write.key, write.value);
    }
    // Comes after the writes, because the badge pictures are read back from the store.
    if (family == Family::kBadges && onBadgeApplied) {
        onBadgeApplied();
    }
    pressed_[Slot(family)] = 0;
    // The cards and the strip also read the store, so both refreshes have to follow the writes.
    // The whole grid is redrawn since the card applied before must drop its "Applied".
    UpdateAllItems();
    ShowCurrent(family);
    ShowToastBotttom(std::string(shop::AppliedToast(family)));
}

void ShopDPB::OnDiceClick() {
    const int dice = Pressed(Family::kDice);
    // Dice start at 1, so the 0 of an empty slot stops here.
    if (!shop::IsOffered(Family::kDice, dice)) {
        return;
    }
    StartTask(DicePreview(dice), "DicePreview");
}

// Shows a tumble frame every twelfth of a second for about a second, so roughly twelve frames. It
// returns to the platform at each wait, and the screen may have changed by the time it resumes.
Task ShopDPB::DicePreview(int dice) {
    FamilyPage* page = PageOf(Family::kDice);
    if (page == nullptr || page->rollAnim == nullptr || page->detailPicture == nullptr) {
        co_return;
    }
    const std::vector<std::string> frames = shop::DiceRollFrames(dice);
    page->detailPicture->GetNode().SetActive(false);
    page->rollAnim->GetNode().SetActive(true);
    float shown = 0.0f;
    for (size_t frame = 0; shown < kDicePreviewSeconds; ++frame) {
        // The page is looked up again: the panel may have been closed meanwhile.
        page = PageOf(Family::kDice);
        if (page == nullptr || page->rollAnim == nullptr) {
            co_return;
        }
        // The remainder starts the sequence again when there are fewer frames than steps.
        page->rollAnim->SetSprite(frames[frame % frames.size()]);
        co_await Wait(kDicePreviewFrameSeconds);
        shown += kDicePreviewFrameSeconds;
    }
    // Looked up once more because the last wait lies between the check in the loop and this point.
    page = PageOf(Family::kDice);
    if (page != nullptr && page->rollAnim != nullptr && page->detailPicture != nullptr) {
        page->rollAnim->GetNode().SetActive(false);
        page->detailPicture->GetNode().SetActive(true);
    }
}

}  // namespace korvallo
