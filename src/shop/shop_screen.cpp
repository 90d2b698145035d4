/*
 * Builds the shop's nodes and wires them to the components that run it. BuildShop makes the
 * frame's handler, one controller for dice, pawns and boards and another for badges, and then an
 * entry in a controller's pages for each family. For each entry it builds the title strip, the
 * card grid and the detail panel, storing pointers to the widgets in the entry. Presses then call
 * the controller, which finds the entry by family and changes the screen through those pointers.
 * The order of kFamilies fixes the number that a tab, its highlight and its panel share.
 */
#include "shop/shop_screen.h"

#include <array>
#include <string>

#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_handler.h"
#include "shop/shop_item_details.h"
#include "shop/shop_pages.h"

namespace korvallo {

using shop::Family;
using shop::FamilyPage;

namespace {

constexpr Color kStrip{0xDD, 0xE3, 0xF2, 0xFF};
constexpr Color kMuted{0x6B, 0x70, 0x90, 0xFF};

// Everything on the page keeps this width, centred, a clear margin inside the card's body.
constexpr float kContentWidth = 872.0f;
// The grid reaches from y 490 to 1330, 30 below the title strip, which ends at 460. Moving or
// resizing either one has to keep them apart.
constexpr Vec2 kGridCentre{510.0f, 910.0f};
constexpr Vec2 kGridSize{kContentWidth, 840.0f};
constexpr Vec2 kCardSize{280.0f, 330.0f};
// Leaves 16 between cards 280 wide. Three columns take 2 x 296 + 280 = 872, exactly kContentWidth,
// so a change to the card width, this pitch or the content width affects the other two.
constexpr float kCardPitchX = 296.0f;
constexpr float kCardPitchY = 350.0f;

// Handler texts as automation presses them.
struct FamilyHandlers {
    // The component name that goes with each handler text when a button is set up.
    const char* owner;
    // Holds the name without brackets, because BuildCard adds the item number: dice 3 becomes
    // "DiceSelectBtnPressed(3)". The buy and apply texts are already complete.
    const char* select;  // "DiceSelectBtnPressed"
    const char* buy;
    const char* apply;
    const char* tab;  // the page title refresh, or null
};

FamilyHandlers HandlersOf(Family family) {
    switch (family) {
        case Family::kDice:
            return {"ShopDPB", "DiceSelectBtnPressed", "BuyDice()", "ApplyDice()",
                    "OnDiceButtonClick()"};
        case Family::kPawns:
            return {"ShopDPB", "PawnSelectBtnPressed", "Buypawn()", "ApplyPawn()",
                    "OnPawnButtonClick()"};
        case Family::kBoards:
            return {"ShopDPB", "BoardsSelectBtnPressed", "BuyBoard()", "AppleBoard()",
                    "OnBoardButtonClick()"};
        case Family::kBadges:
            return {"BadgeHandler", "BadgeSelectBtnPressed", "BuyBadge()", "AppleBadge()", nullptr};
    }
    return {};
}

Text& Label(Node& parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
            int fontSize, Color colour) {
    Text& label = ui::AddText(parent, name, text, centre, size, fontSize, colour);
    label.SetOutline(0.0f);
    return label;
}

// Picture and name start empty; ShowCurrent fills them from the stored item. The strip's widgets
// are kept in the family's page entry for that purpose.
void BuildCurrentStrip(Node& page, FamilyPage& family) {
    Node& strip = ui::Child(page, "Current", {510.0f, 385.0f}, {kContentWidth, 150.0f});
    strip.AddComponent<RoundedRect>(kStrip, 40.0f);
    family.currentPicture =
        &ui::AddImage(strip, "CurrentPicture", "", {100.0f, 75.0f}, {124.0f, 124.0f});
    family.currentPicture->SetPreserveAspect(true);
    family.title = &Label(strip, "CurrentTitle", std::string(shop::CurrentTitle(family.family)),
                          {434.0f, 45.0f}, {468.0f, 48.0f}, 34, kMuted);
    family.title->SetBold(false);
    family.title->SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    family.currentName =
        &Label(strip, "CurrentName", "", {434.0f, 100.0f}, {468.0f, 64.0f}, 48, ui::kInk);
    family.currentName->SetAlignment(HAlign::kLeft, VAlign::kMiddle);
}

// Builds one card in its locked look and copies into it all that Refresh needs: keys, item number
// and prices. The card therefore never goes back to the catalogue or the price table, and a later
// change to the page's prices would not reach it.
ShopItemDetails& BuildCard(Node& content, ShopPages& controller, FamilyPage& family, int item,
                           Vec2 centre) {
    const std::string number = std::to_string(item);
    Node& node = ui::Child(content, "Item" + number, centre, kCardSize);
    Image& background = node.AddComponent<Image>("ui/card_locked");
    background.SetSliced(40.0f);
    ShopItemDetails& card = node.AddComponent<ShopItemDetails>();
    card.Value = shop::OwnershipKey(family.family, item);
    card.appliedvalue = std::string(shop::AppliedKey(family.family));
    // Dice count from 1 and the others from 0, so a store without the applied key marks the first
    // card of the family as applied.
    card.appliedDefault = shop::FirstItem(family.family);
    card.index = item;
    card.unlocked = shop::IsAlwaysOwned(family.family, item);
    card.GemPrice = shop::GemPriceOf(family.family, item);
    // A gem price of 0 means the item is sold for coins, so this one number decides both the icon
    // and the price shown.
    card.UnlockFromGem = card.GemPrice != 0;
    // An item number of 40 or more would read past the end of the price table, so it gets 0
    // instead.
    card.coinPrice = item < shop::kPriceTableSize ? family.prices[static_cast<size_t>(item)] : 0;
    card.background = &background;
    ui::AddImage(node, "Picture", shop::ItemPicture(family.family, item), {140.0f, 125.0f},
                 {190.0f, 190.0f})
        .SetPreserveAspect(true);
    ui::AddText(node, "Name", std::string(shop::ItemName(family.family, item).value_or("")),
                {140.0f, 238.0f}, {250.0f, 40.0f}, 30)
        .SetBold(false);
    card.moneyIcon = &ui::AddImage(node, "Money", card.UnlockFromGem ? "shop/gem" : "shop/coin",
                                   {52.0f, 290.0f}, {50.0f, 50.0f});
    card.moneyIcon->SetPreserveAspect(true);
    card.priceLabel = &ui::AddText(
        node, "Price", FormatFullNumber(card.UnlockFromGem ? card.GemPrice : card.coinPrice),
        {175.0f, 290.0f}, {180.0f, 48.0f}, 36);
    card.priceLabel->SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    card.lockImage = &ui::AddImage(node, "Lock", "ui/glyph/lock", {238.0f, 44.0f}, {56.0f, 56.0f});
    card.lockImage->SetPreserveAspect(true);
    Button& button = node.AddComponent<Button>();
    const FamilyHandlers handlers = HandlersOf(family.family);
    const Family kind = family.family;
    const int gems = card.GemPrice;
    // The handler captures the controller and the family by value, not the page entry, so a press
    // looks the entry up again through PageOf.
    ShopPages* owner = &controller;
    button.SetHandler(
        std::string(handlers.select) + "(" + number + ")",
        [owner, kind, item, gems] {
            // Has to run before Select, which uses the gem price for the panel's icon and label.
            // Coin items pass 0 here, which clears the gem price left by an item opened earlier.
            owner->GemPrice(gems);
            owner->Select(kind, item);
        },
        handlers.owner);
    return card;
}

void BuildGrid(Node& page, ShopPages& controller, FamilyPage& family) {
    Node& view = ui::Child(page, "Grid", kGridCentre, kGridSize);
    // Keeps cards that are scrolled out of the view from being drawn over the strip above.
    view.AddComponent<Mask>();
    Node& content = view.CreateChild("Content");
    const int count = shop::ItemCount(family.family);
    // The first row's centre is at 330 / 2 + 10 = 175, which leaves a margin of 10 above the
    // cards.
    const ui::Grid grid{
        count, 3, kGridSize.x / 2.0f, kCardSize.y / 2.0f + 10.0f, {kCardPitchX, kCardPitchY}};
    const int rows = grid.Rows();
    // The content is stretched across the view's width, so its own width of 0 adds nothing, and
    // its height is counted from the edge where the first row starts.
    content.GetLayout().anchorMin = {0.0f, 0.0f};
    content.GetLayout().anchorMax = {1.0f, 0.0f};
    content.GetLayout().pivot = {0.5f, 0.0f};
    // Four rows give 4 x 350 + 10 = 1410. The last row's centre is at 175 + 3 x 350 = 1225 and its
    // cards end at 1390, so 20 remain below them.
    content.GetLayout().size = {0.0f, kCardPitchY * static_cast<float>(rows) + 10.0f};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content);
    scroll.SetHorizontal(false);
    for (int i = 0; i < count; ++i) {
        // Cells count from 0 but items from the family's first number: cell 0 holds dice 1, or
        // pawn 0.
        const int item = shop::FirstItem(family.family) + i;
        // UpdateAllItems reaches the cards through this list; a card left out would keep its old
        // state after a purchase.
        family.cards.push_back(&BuildCard(content, controller, family, item, grid.Cell(i)));
    }
}

// Builds the panel that Select fills and opens. Names, pictures and prices stay blank or neutral
// here, since one panel serves all the items of its family.
void BuildDetailPanel(Node& page, ShopPages& controller, FamilyPage& family, const ShopKit& kit) {
    const bool dice = family.family == Family::kDice;
    const FamilyHandlers handlers = HandlersOf(family.family);
    // Room under the buy button for the card's rim and shadow.
    const float height = dice ? 1240.0f : 1110.0f;
    Node& card = kit.addModal(page, std::string(shop::FamilyLabel(family.family)) + "Detail",
                              {860.0f, height}, std::string(shop::FamilyLabel(family.family)));
    // The modal's parent node is what gets shown and hidden, so everything the modal put under it
    // goes along with the card.
    family.detailPanel = card.Parent();
    family.detailName =
        &Label(card, "ItemName", "", {430.0f, 225.0f}, {700.0f, 72.0f}, 56, ui::kInk);
    const Vec2 pictureCentre{430.0f, 520.0f};
    const Vec2 pictureSize = dice ? Vec2{380.0f, 380.0f} : Vec2{460.0f, 460.0f};
    Node& pictureNode = ui::Child(card, "ItemPicture", pictureCentre, pictureSize);
    family.detailPicture = &pictureNode.AddComponent<Image>();
    family.detailPicture->SetPreserveAspect(true);
    // From here y is the bottom of what has been placed so far. For dice it is 710, then 880 after
    // the faces, which puts the buttons at 1100, ending at 1170 of 1240. The others start at 750,
    // with buttons at 970 ending at 1040 of 1110. Both leave 70 at the bottom, so a new row has to
    // add its height to y and to the card.
    float y = pictureCentre.y + pictureSize.y / 2.0f;
    if (dice) {
        // The cast is unchecked and holds because BuildShop puts the dice page on the ShopDPB
        // controller. Giving that page to another controller type would make the press undefined
        // behaviour.
        ShopDPB* owner = static_cast<ShopDPB*>(&controller);
        family.detailPicture->SetRaycastTarget(true);
        pictureNode.AddComponent<Button>().SetHandler(
            "OnDiceClick()", [owner] { owner->OnDiceClick(); }, handlers.owner);
        // Has the same centre and size as the still picture, because DicePreview shows one in
        // place of the other. It starts hidden.
        family.rollAnim = &ui::AddImage(card, "DiceAnim", "", pictureCentre, pictureSize);
        family.rollAnim->SetPreserveAspect(true);
        family.rollAnim->GetNode().SetActive(false);
        Node& faces = ui::Child(card, "Faces", {430.0f, y + 85.0f}, {720.0f, 110.0f});
        // Centres run from 60 to 660 in steps of 120, so six faces 100 wide fill the row of 720
        // with 10 free at each end. They are added in the order one to six, which is how Select
        // matches them with the face pictures.
        for (int i = 0; i < 6; ++i) {
            Image& face =
                ui::AddImage(faces, "Face" + std::to_string(i + 1), "",
                             {60.0f + 120.0f * static_cast<float>(i), 55.0f}, {100.0f, 100.0f});
            face.SetPreserveAspect(true);
            family.faces.push_back(&face);
        }
        y += 170.0f;
    }
    Node& price = ui::Child(card, "Price", {430.0f, y + 70.0f}, {400.0f, 100.0f});
    price.AddComponent<Image>("ui/pill").SetSliced(48.0f);
    family.priceIcon =
        &ui::AddImage(price, "PriceIcon", "shop/coin", {62.0f, 50.0f}, {96.0f, 80.0f});
    family.priceIcon->SetPreserveAspect(true);
    family.priceLabel =
        &ui::AddText(price, "PriceLabel", "", {235.0f, 50.0f}, {230.0f, 70.0f}, 50, ui::kGold);
    // Buy and Apply lie on the same spot, and OfferBuy shows one while hiding the other. Apply is
    // hidden below so that they do not overlap before the first selection.
    const Vec2 buttonCentre{430.0f, y + 220.0f};
    family.buyButton = &ui::AddButton(card, "BuyButton", "ui/button_green_wide", "Buy",
                                      buttonCentre, {560.0f, 140.0f}, 60);
    family.applyButton = &ui::AddButton(card, "ApplyButton", "ui/button_blue_wide", "Apply",
                                        buttonCentre, {560.0f, 140.0f}, 60);
    for (Button* b : {family.buyButton, family.applyButton}) {
        b->GetNode().GetComponent<Image>()->SetSliced(56.0f);
    }
    family.applyButton->GetNode().SetActive(false);
    ShopPages* owner = &controller;
    const Family kind = family.family;
    family.buyButton->SetHandler(
        handlers.buy, [owner, kind] { owner->Buy(kind); }, handlers.owner);
    family.applyButton->SetHandler(
        handlers.apply, [owner, kind] { owner->Apply(kind); }, handlers.owner);
}

// Makes one tab per family, each with a highlight on top that the title bar switches on and off.
void BuildTabs(Node& card, ShopHandler& handler, ShopDPB& dpb) {
    Node& row = ui::Child(card, "ShopTitleBar", {510.0f, 235.0f}, {kContentWidth, 110.0f});
    ShopTitleBar& bar = row.AddComponent<ShopTitleBar>();
    handler.titleBar = &bar;
    for (size_t i = 0; i < shop::kFamilies.size(); ++i) {
        const Family family = shop::kFamilies[i];
        const int num = static_cast<int>(i);
        Button& tab =
            ui::AddButton(row, std::string(shop::FamilyLabel(family)) + "Tab", "ui/button_purple",
                          "", {103.0f + 222.0f * static_cast<float>(i), 55.0f}, {206.0f, 104.0f});
        tab.GetNode().GetComponent<Image>()->SetSliced(36.0f);
        Node& selected = tab.GetNode().CreateChild("Selected");
        selected.Stretch();
        Image& glow = selected.AddComponent<Image>("ui/button_orange");
        glow.SetSliced(36.0f);
        // The glow covers the whole tab, so it must let presses through to the button beneath.
        glow.SetRaycastTarget(false);
        // Added in family order, so that highlight num belongs to the tab that opens page num.
        bar.highlights.push_back(&selected);
        Node& text = tab.GetNode().CreateChild("Label");
        text.Stretch(12.0f);
        Text& label = text.AddComponent<Text>();
        label.SetText(std::string(shop::FamilyLabel(family)));
        label.SetSize(42);
        label.SetBestFit(true, 28);
        label.SetOutline(3.0f);
        ShopHandler* owner = &handler;
        ShopDPB* pages = &dpb;
        tab.SetHandler(
            "openShopPanels(" + std::to_string(num) + ")",
            [owner, pages, family, num] {
                owner->openShopPanels(num);
                // This controller has no badge page, so the badge tab only opens its panel.
                if (family != Family::kBadges) {
                    pages->ShowCurrent(family);
                }
            },
            "ShopHandler");
    }
}

}  // namespace

// Works in two passes: the first makes all the page entries and panels, the second builds the
// widgets that refer to them.
ShopHandler& BuildShop(Node& page, Node& card, const ShopKit& kit) {
    Node& frame = card.CreateChild("ShopFrame");
    frame.Stretch();
    ShopHandler& handler = frame.AddComponent<ShopHandler>();
    ShopOpened& opened = page.AddComponent<ShopOpened>();
    opened.handler = &handler;

    Node& dpbNode = frame.CreateChild("shopDPB");
    dpbNode.Stretch();
    ShopDPB& dpb = dpbNode.AddComponent<ShopDPB>();
    Node& badgeNode = frame.CreateChild("BadgeHandler");
    badgeNode.Stretch();
    BadgeHandler& badges = badgeNode.AddComponent<BadgeHandler>();
    dpb.UpdateCoins = kit.updateCoins;
    badges.UpdateCoins = kit.updateCoins;
    // Holds a reference to the handler, which sits on the frame above the badge controller's node
    // and has to stay alive as long as this callback can run.
    badges.onBadgeApplied = [&handler] { handler.LoadBadgesforAvatars(); };
    handler.controllers = {&dpb, &badges};

    for (Family family : shop::kFamilies) {
        ShopPages& controller = family == Family::kBadges ? static_cast<ShopPages&>(badges)
                                                          : static_cast<ShopPages&>(dpb);
        Node& owner = family == Family::kBadges ? badgeNode : dpbNode;
        Node& pageNode = owner.CreateChild(std::string(shop::FamilyLabel(family)) + "Page");
        pageNode.Stretch();
        controller.pages.push_back({});
        // This reference is good only until the next push_back on the same vector, which may move
        // the entries; the dice, pawn and board pages all go into one.
        FamilyPage& familyPage = controller.pages.back();
        familyPage.family = family;
        familyPage.prices = shop::DefaultPriceTable(family);
        familyPage.page = &pageNode;
        // Panels follow the order of kFamilies even though two controllers own them, which is what
        // makes a tab's number open the right one.
        handler.shopPanels.push_back(&pageNode);
    }
    // Pages are complete in the vectors before anything keeps a pointer into them.
    for (ShopPages* controller : handler.controllers) {
        for (FamilyPage& familyPage : controller->pages) {
            BuildCurrentStrip(*familyPage.page, familyPage);
            BuildGrid(*familyPage.page, *controller, familyPage);
            // The panel hangs on the shop page, not on the family's own page, so openShopPanels
            // does not hide it. That is why it is also listed for ShopOpened to close.
            BuildDetailPanel(page, *controller, familyPage, kit);
            opened.detailPanels.push_back(familyPage.detailPanel);
        }
    }
    BuildTabs(card, handler, dpb);
    // Comes after the tabs exist, because it also lights the first tab's highlight through the
    // title bar.
    handler.openShopPanels(0);
    return handler;
}

}  // namespace korvallo
