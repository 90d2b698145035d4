// The shop on the main menu: selecting, buying and applying in every family, as the cards and
// the detail panels' buttons do it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ownership.h"
#include "core/store_keys.h"
#include "shell/bottom_tabs.h"
#include "shell/menu_fixture.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_handler.h"
#include "shop/shop_item_details.h"
#include "shop/shop_pages.h"

namespace korvallo::testing {
namespace {

using shop::Family;

struct ShopScreen {
    MenuScreen menu;

    // `before` is handed on to MenuScreen::SignedIn, so a test can prepare the store ahead of this
    // constructor's own steps.
    explicit ShopScreen(int coins, int gems, std::function<void(App&)> before = {})
        : menu(MenuScreen::SignedIn(std::move(before))) {
        // The order counts: the cover has to be passed and both balances stored before the shop
        // tab opens, and the toasts are emptied last so that a test reads its own alone.
        menu.PassCover();
        menu.app.Store().SetInt("Coins", coins);
        menu.app.Store().SetInt("Gems", gems);
        menu.launcher->botSetter->SelectTab(3);
        menu.app.RunFor(1.1);  // the cards have filled in
        menu.app.GetToasts().TakeShown();
    }

    // Presses the shown button bound to `handler`, as a finger would.
    bool Press(const std::string& handler) {
        std::vector<Button*> buttons;
        menu.app.Scenes().ActiveRoot()->GetComponentsInChildren<Button>(buttons);
        for (Button* b : buttons) {
            // A button can be on while its panel is hidden, so the whole chain of parents is
            // checked. Without that, a test could press something that the player cannot see.
            if (b->HandlerName() == handler && b->GetNode().ActiveInHierarchy()) {
                b->Click();
                menu.app.RunFrame();
                return true;
            }
        }
        return false;
    }
    void OpenFamily(Family family) {
        // The page number in the handler's text is the family's enum value, so the order of the
        // enum and the order of the pages belong together.
        const int page = static_cast<int>(family);
        ASSERT_TRUE(Press("openShopPanels(" + std::to_string(page) + ")"));
    }
    static std::string SelectHandler(Family family, int item) {
        // Indexed by the enum value, like the two tables below, so the entries must keep the order
        // dice, pawns, boards, badges. SelectHandler(Family::kPawns, 21) gives
        // "PawnSelectBtnPressed(21)".
        const char* names[] = {"DiceSelectBtnPressed", "PawnSelectBtnPressed",
                               "BoardsSelectBtnPressed", "BadgeSelectBtnPressed"};
        return std::string(names[static_cast<int>(family)]) + "(" + std::to_string(item) + ")";
    }
    static std::string BuyHandler(Family family) {
        const char* names[] = {"BuyDice()", "Buypawn()", "BuyBoard()", "BuyBadge()"};
        return names[static_cast<int>(family)];
    }
    static std::string ApplyHandler(Family family) {
        // These must match the text bound to the buttons letter for letter, "AppleBoard()" and
        // "AppleBadge()" included; otherwise Press finds nothing.
        const char* names[] = {"ApplyDice()", "ApplyPawn()", "AppleBoard()", "AppleBadge()"};
        return names[static_cast<int>(family)];
    }
    bool Shown(const std::string& name) { return menu.Shown(name); }
    std::string Detail(Family family, const std::string& child) {
        // The child is used without a null check, so its name has to exist in the panel.
        Node& panel = menu.Find(std::string(shop::FamilyLabel(family)) + "Detail");
        return panel.FindDeep(child)->GetComponent<Text>()->GetText();
    }
    bool DetailButton(Family family, const char* button) {
        Node& panel = menu.Find(std::string(shop::FamilyLabel(family)) + "Detail");
        // Also false when the detail panel itself is hidden, not just when the button is off.
        return panel.FindDeep(button)->ActiveInHierarchy();
    }
    // -99 stands for a key that was not stored. No balance or item number in these tests has that
    // value, so it cannot be mistaken for a real one.
    int Store(std::string_view key) { return menu.app.Store().GetInt(key, -99); }
    std::vector<std::string> Toasts() { return menu.app.GetToasts().TakeShown(); }
};

// Dice 3 costs 100,000 coins: 120,000 leaves 20,000, while 99,999 is refused as 1 short and stays
// whole. Dice 19 costs 30 gems, so 20 gems are 10 short however many coins there are. A successful
// purchase shows no toast, hence the empty lists.
TEST(ShopBuy, EachFamilyChargesOrRefusesWithTheShortfall) {
    const struct {
        const char* what;
        Family family;
        int item;
        int coins;
        int gems;
        std::string flag;  // the ownership key's text before, "" for none
        std::vector<std::string> toasts;
        int coinsAfter;
        int gemsAfter;
        bool owned;
    } cases[] = {
        {"dice enough", Family::kDice, 3, 120'000, 0, "", {}, 20'000, 0, true},
        {"dice one short",
         Family::kDice,
         3,
         99'999,
         0,
         "",
         {"1 Coins Needed to Buy"},
         99'999,
         0,
         false},
        {"dice for gems short",
         Family::kDice,
         19,
         900'000,
         20,
         "",
         {"10 Gems Needed to Buy"},
         900'000,
         20,
         false},
        {"pawns for gems", Family::kPawns, 21, 0, 35, "", {}, 0, 5, true},
        {"board short",
         Family::kBoards,
         1,
         49'000,
         0,
         "",
         {"1,000 Coins Needed to Buy"},
         49'000,
         0,
         false},
        {"badge enough", Family::kBadges, 2, 75'000, 3, "", {}, 0, 3, true},
        {"flag holding 1 buys", Family::kPawns, 4, 125'000, 0, "1", {}, 0, 0, true},
    };
    for (const auto& c : cases) {
        // A new shop for each row, so that neither balances nor purchases carry over.
        ShopScreen shop(c.coins, c.gems);
        const std::string key = shop::OwnershipKey(c.family, c.item);
        if (!c.flag.empty()) {
            // The text "1" is not the mark of ownership: the item must still be offered for sale,
            // charged in full and become owned.
            shop.menu.app.Store().SetString(key, c.flag);
        }
        shop.OpenFamily(c.family);
        ASSERT_TRUE(shop.Press(ShopScreen::SelectHandler(c.family, c.item))) << c.what;
        // Before the purchase Buy is shown and Apply is not. Afterwards Apply follows ownership,
        // so a refused purchase must not bring it up.
        EXPECT_TRUE(shop.DetailButton(c.family, "BuyButton")) << c.what;
        EXPECT_FALSE(shop.DetailButton(c.family, "ApplyButton")) << c.what;
        ASSERT_TRUE(shop.Press(ShopScreen::BuyHandler(c.family))) << c.what;
        EXPECT_EQ(shop.Toasts(), c.toasts) << c.what;
        EXPECT_EQ(shop.Store("Coins"), c.coinsAfter) << c.what;
        EXPECT_EQ(shop.Store("Gems"), c.gemsAfter) << c.what;
        EXPECT_EQ(IsOwned(shop.menu.app.Store(), key), c.owned) << c.what;
        EXPECT_EQ(shop.DetailButton(c.family, "ApplyButton"), c.owned) << c.what;
        // Buying never applies.
        EXPECT_EQ(shop.Store(shop::AppliedKey(c.family)), -99) << c.what;
    }
}

// The detail panels write coins in two ways: 75,000 is "75.0K" for dice, while badges show 150,000
// in full, which is also why a free item reads "0.0" or "0". Gems appear as a bare number. The
// first pawn, board and badge can be applied without being marked as owned.
TEST(ShopSelect, PricesOwnedItemsAndTheFirstOfEachFamily) {
    const struct {
        const char* what;
        Family family;
        int item;
        bool owned;
        bool offersBuy;
        const char* price;
    } cases[] = {
        {"dice coins in short form", Family::kDice, 2, false, true, "75.0K"},
        {"dice for gems", Family::kDice, 20, false, true, "40"},
        {"badge coins in full", Family::kBadges, 5, false, true, "150,000"},
        {"owned dice", Family::kDice, 7, true, false, "200.0K"},
        {"first pawns", Family::kPawns, 0, false, false, "0.0"},
        {"first board", Family::kBoards, 0, false, false, "0.0"},
        {"first badge", Family::kBadges, 0, false, false, "0"},
    };
    for (const auto& c : cases) {
        ShopScreen shop(0, 0);
        if (c.owned) {
            MarkOwned(shop.menu.app.Store(), shop::OwnershipKey(c.family, c.item));
        }
        shop.OpenFamily(c.family);
        ASSERT_TRUE(shop.Press(ShopScreen::SelectHandler(c.family, c.item))) << c.what;
        // Buy and Apply exclude each other here. An owned item keeps its price label and loses
        // just the Buy button.
        EXPECT_EQ(shop.DetailButton(c.family, "BuyButton"), c.offersBuy) << c.what;
        EXPECT_EQ(shop.DetailButton(c.family, "ApplyButton"), !c.offersBuy) << c.what;
        EXPECT_EQ(shop.Detail(c.family, "PriceLabel"), c.price) << c.what;
        // The "?" turns an item without a name into a readable mismatch instead of reading an
        // empty optional.
        EXPECT_EQ(shop.Detail(c.family, "ItemName"),
                  std::string(shop::ItemName(c.family, c.item).value_or("?")))
            << c.what;
    }
}

// The gem item has to come first: a currency kept from the previous selection would show up when
// the coin item is opened after it.
TEST(ShopSelect, ACoinItemAfterAGemItemIsPricedInCoins) {
    ShopScreen shop(0, 0);
    // Pressed without opening a family first, which works because the dice page is the one shown
    // when the shop opens.
    ASSERT_TRUE(shop.Press("DiceSelectBtnPressed(21)"));
    EXPECT_EQ(shop.Detail(Family::kDice, "PriceLabel"), "50");
    ASSERT_TRUE(shop.Press("DiceSelectBtnPressed(2)"));
    EXPECT_EQ(shop.Detail(Family::kDice, "PriceLabel"), "75.0K");
}

TEST(ShopSelect, NumbersOutsideTheFamilyOpenNothing) {
    ShopScreen shop(0, 0);
    ShopDPB* dpb = shop.menu.app.Scenes().ActiveRoot()->GetComponentInChildren<ShopDPB>(true);
    ASSERT_NE(dpb, nullptr);
    for (int item : {0, 22, 40, -3}) {
        // Called on the component directly, so the number reaches the handler without a card that
        // carries it. Dice run from 1 to 21, which makes 0 and 22 the nearest wrong ones.
        dpb->DiceSelectBtnPressed(item);
        shop.menu.app.RunFrame();
        EXPECT_FALSE(shop.Shown("DiceDetail")) << item;
    }
    dpb->BuyDice();  // nothing selected: nothing bought
    EXPECT_EQ(shop.Store("Coins"), 0);
}

// For dice the second key is one lower than the item, 4 for dice 5; for pawns and boards both keys
// hold the same number, and badges have one key.
TEST(ShopApply, WritesTheAppliedKeysAndMarksTheCard) {
    const struct {
        Family family;
        int item;
        std::vector<std::pair<std::string_view, int>> stored;
        const char* toast;
        const char* title;
    } cases[] = {
        {Family::kDice,
         5,
         {{keys::kDiceNum, 5}, {keys::kActiveDice, 4}},
         "Dice Applied !!!",
         "Current Dice"},
        {Family::kPawns,
         3,
         {{keys::kPawnNum, 3}, {keys::kActivePin, 3}},
         "Pawn Applied !!!",
         "Current Pin"},
        {Family::kBoards,
         2,
         {{keys::kBoardNum, 2}, {keys::kActiveBoard, 2}},
         "Board Applied !!!",
         "Current Board"},
        {Family::kBadges, 6, {{keys::kBadgeNum, 6}}, "Badge Applied !!!", "Current Badge"},
    };
    for (const auto& c : cases) {
        ShopScreen shop(0, 0);
        // Ownership has to be stored before the selection, as an item that is not owned offers no
        // Apply button to press.
        MarkOwned(shop.menu.app.Store(), shop::OwnershipKey(c.family, c.item));
        shop.OpenFamily(c.family);
        ASSERT_TRUE(shop.Press(ShopScreen::SelectHandler(c.family, c.item)));
        ASSERT_TRUE(shop.Press(ShopScreen::ApplyHandler(c.family)));
        for (const auto& [key, value] : c.stored) {
            EXPECT_EQ(shop.Store(key), value) << key;
        }
        EXPECT_EQ(shop.Toasts(), std::vector<std::string>{c.toast});
        // Applying also closes the detail panel, and the page behind it must already show the new
        // current item and mark its card.
        EXPECT_FALSE(shop.Shown(std::string(shop::FamilyLabel(c.family)) + "Detail"));
        Node& page = shop.menu.Find(std::string(shop::FamilyLabel(c.family)) + "Page");
        EXPECT_EQ(page.FindDeep("CurrentTitle")->GetComponent<Text>()->GetText(), c.title);
        EXPECT_EQ(page.FindDeep("CurrentName")->GetComponent<Text>()->GetText(),
                  std::string(*shop::ItemName(c.family, c.item)));
        const auto* card =
            page.FindDeep("Item" + std::to_string(c.item))->GetComponent<ShopItemDetails>();
        EXPECT_EQ(card->Shown(), "Applied");
    }
}

TEST(ShopApply, AnItemNotOwnedIsNotApplied) {
    ShopScreen shop(0, 0);
    ShopDPB* dpb = shop.menu.app.Scenes().ActiveRoot()->GetComponentInChildren<ShopDPB>(true);
    ASSERT_TRUE(shop.Press("DiceSelectBtnPressed(9)"));
    // Press would find no visible Apply button for this dice, so the handler is called directly to
    // show that it checks ownership itself.
    dpb->ApplyDice();
    EXPECT_EQ(shop.Store(keys::kDiceNum), -99);
}

TEST(ShopCards, ShowPriceApplyOrApplied) {
    // Stored ahead of the shop's opening, so the cards are filled from these values with no press
    // needed.
    ShopScreen shop(0, 0, [](App& app) {
        MarkOwned(app.Store(), "DiceBuought4");
        app.Store().SetInt("DiceNum", 6);
        MarkOwned(app.Store(), "DiceBuought6");
        app.Store().SetString("DiceBuought8", "1");
    });
    Node& page = shop.menu.Find("DicePage");
    auto shown = [&](int item) {
        return page.FindDeep("Item" + std::to_string(item))
            ->GetComponent<ShopItemDetails>()
            ->Shown();
    };
    EXPECT_EQ(shown(1), "Apply");  // the first dice needs no purchase
    // Cards write the full amount, 75,000, where the dice detail panel shortens the same price to
    // "75.0K".
    EXPECT_EQ(shown(2), "75,000");
    EXPECT_EQ(shown(4), "Apply");
    EXPECT_EQ(shown(6), "Applied");
    // The text "1" does not count as owned on the cards either, so the price stays.
    EXPECT_EQ(shown(8), "225,000");
    EXPECT_EQ(shown(19), "30");
}

TEST(ShopBadges, AppliedBadgeShowsOnTheMenu) {
    ShopScreen shop(0, 0);
    MarkOwned(shop.menu.app.Store(), "BadgeBuought4");
    shop.OpenFamily(Family::kBadges);
    ASSERT_TRUE(shop.Press("BadgeSelectBtnPressed(4)"));
    ASSERT_TRUE(shop.Press("AppleBadge()"));
    ShopHandler* handler = shop.menu.launcher->shopHandler;
    ASSERT_NE(handler, nullptr);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(handler->badgeImages.size(), 2u);
    for (Image* image : handler->badgeImages) {
        EXPECT_EQ(image->Sprite(), "shop/Badges/4");
    }
}

TEST(ShopDicePreview, TumblesForASecondThenShowsTheDiceAgain) {
    ShopScreen shop(0, 0);
    ASSERT_TRUE(shop.Press("DiceSelectBtnPressed(3)"));
    ASSERT_TRUE(shop.Press("OnDiceClick()"));
    Node& panel = shop.menu.Find("DiceDetail");
    Node& picture = *panel.FindDeep("ItemPicture");
    Node& tumble = *panel.FindDeep("DiceAnim");
    EXPECT_TRUE(tumble.ActiveInHierarchy());
    EXPECT_FALSE(picture.ActiveSelf());
    // The prefix holds the number of the selected dice. The rest of the path is left open, since
    // the picture changes while the dice tumbles.
    EXPECT_EQ(tumble.GetComponent<Image>()->Sprite().rfind("DiceRoll/3/", 0), 0u);
    // Runs a little past the one second of tumbling; the two pictures must then have swapped back.
    shop.menu.app.RunFor(1.2);
    EXPECT_FALSE(tumble.ActiveSelf());
    EXPECT_TRUE(picture.ActiveSelf());
}

}  // namespace
}  // namespace korvallo::testing
