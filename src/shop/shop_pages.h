#pragma once
// What the shop's page controllers share: each page of a family has a "current item" strip,
// a grid of item cards and a detail panel with buy and apply. Selecting, buying and applying
// work the same for every family; the controllers name the handlers.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "shop/shop_catalogue.h"

namespace korvallo {

class Button;
class Image;
class Node;
class ShopItemDetails;
class Text;

namespace shop {

// The screen elements of one family's page.
struct FamilyPage {
    Family family = Family::kDice;
    PriceTable prices{};
    Node* page = nullptr;
    Text* title = nullptr;  // "Current Dice"
    Text* currentName = nullptr;
    Image* currentPicture = nullptr;
    std::vector<ShopItemDetails*> cards;
    // The detail panel.
    Node* detailPanel = nullptr;
    Text* detailName = nullptr;
    Image* detailPicture = nullptr;
    std::vector<Image*> faces;  // dice: the six faces
    Image* rollAnim = nullptr;  // dice: the tumble shown by OnDiceClick
    Image* priceIcon = nullptr;
    Text* priceLabel = nullptr;
    Button* buyButton = nullptr;
    Button* applyButton = nullptr;
};

}  // namespace shop

class ShopPages : public Component {
  public:
    std::vector<shop::FamilyPage> pages;
    // The main menu refreshes its balances after a purchase.
    std::function<void()> UpdateCoins;
    // Applying a badge puts it on every badge picture of the menu.
    std::function<void()> onBadgeApplied;

    // The gem price of the item about to be selected; 0 prices it in coins from the table.
    void GemPrice(int price) { gemprice = price; }
    int CurrentGemPrice() const { return gemprice; }

    // Shows a 1-s toast at the bottom centre.
    void ShowToastBotttom(const std::string& message);
    // Refreshes every item card of every page of this controller.
    void UpdateAllItems();

    shop::FamilyPage* PageOf(shop::Family family);
    // The item shown in a family's detail panel (0 after an apply).
    int Pressed(shop::Family family) { return PageOf(family) ? pressed_[Slot(family)] : 0; }

    // What every family's handlers do: the title strip, the detail panel of an item, buying
    // and applying the item in it.
    void ShowCurrent(shop::Family family);
    void Select(shop::Family family, int item);
    void Buy(shop::Family family);
    void Apply(shop::Family family);

    const char* TypeName() const override { return "ShopPages"; }

  protected:
    void OnEnable() override;
    bool HasFrameCalls() const override { return false; }

    int gemprice = 0;

  private:
    static size_t Slot(shop::Family family) { return static_cast<size_t>(family); }
    Price PressedPrice(const shop::FamilyPage& page) const;
    bool Owns(const shop::FamilyPage& page, int item) const;
    void OfferBuy(shop::FamilyPage& page, bool buy);
    void ErrorVibration();

    std::array<int, 4> pressed_{};
};

// Dice, pawns and boards.
class ShopDPB : public ShopPages {
  public:
    void OnDiceButtonClick() { ShowCurrent(shop::Family::kDice); }
    void OnPawnButtonClick() { ShowCurrent(shop::Family::kPawns); }
    void OnBoardButtonClick() { ShowCurrent(shop::Family::kBoards); }
    void DiceSelectBtnPressed(int val) { Select(shop::Family::kDice, val); }
    void PawnSelectBtnPressed(int val) { Select(shop::Family::kPawns, val); }
    void BoardsSelectBtnPressed(int val) { Select(shop::Family::kBoards, val); }
    void BuyDice() { Buy(shop::Family::kDice); }
    void Buypawn() { Buy(shop::Family::kPawns); }
    void BuyBoard() { Buy(shop::Family::kBoards); }
    void ApplyDice() { Apply(shop::Family::kDice); }
    void ApplyPawn() { Apply(shop::Family::kPawns); }
    void AppleBoard() { Apply(shop::Family::kBoards); }
    // Tumbles the dice of the detail panel for a second.
    void OnDiceClick();

    const char* TypeName() const override { return "ShopDPB"; }

  private:
    Task DicePreview(int dice);
};

// Badges.
class BadgeHandler : public ShopPages {
  public:
    void BadgeSelectBtnPressed(int val) { Select(shop::Family::kBadges, val); }
    void BuyBadge() { Buy(shop::Family::kBadges); }
    void AppleBadge() { Apply(shop::Family::kBadges); }

    const char* TypeName() const override { return "BadgeHandler"; }
};

}  // namespace korvallo
