// The profile tab, the avatar picker and the welcome banner of the main menu; what they do
// lives in the profile's components.
#include <string>

#include "core/number_label.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "profile/avatar_picker.h"
#include "profile/dice_stats_panel.h"
#include "profile/user_profile.h"
#include "profile/welcome_screen.h"
#include "shell/launcher.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"

namespace korvallo::menu {

namespace {

constexpr Color kTile{0xDD, 0xE3, 0xF2, 0xFF};
constexpr Color kMuted{0x6B, 0x70, 0x90, 0xFF};
// Used for both the grid's layout and the list of offers, so the scroll height and the cells built
// stay in step when it changes.
constexpr int kAvatarCount = 24;

// Text for the light cards: the shared helper's label with its outline width set to zero. The
// caller gets the label back and can still change weight and alignment.
Text& Ink(Node& parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
          int fontSize, Color colour = ui::kInk) {
    Text& label = ui::AddText(parent, name, text, centre, size, fontSize, colour);
    label.SetOutline(0.0f);
    return label;
}

// A figure of the profile: its caption over its value; returns the value label.
Text& AddFigure(Node& card, const std::string& name, const std::string& caption,
                const std::string& icon, Vec2 centre) {
    // The tile is 420 wide. Without an icon the value's box is centred at 210 and spans 20 to 400;
    // with one it moves to 235 and narrows to 290, spanning 90 to 380, to leave room on the left.
    Node& tile = ui::Child(card, name, centre, {420.0f, 150.0f});
    tile.AddComponent<RoundedRect>(kTile, 36.0f);
    Text& title = Ink(tile, "Caption", caption, {210.0f, 42.0f}, {380.0f, 44.0f}, 32, kMuted);
    title.SetBold(false);
    float valueX = 210.0f;
    float valueWidth = 380.0f;
    if (!icon.empty()) {
        ui::AddImage(tile, "Icon", icon, {70.0f, 102.0f}, {60.0f, 60.0f}).SetPreserveAspect(true);
        valueX = 235.0f;
        valueWidth = 290.0f;
    }
    // The "0" is a starting text. The caller keeps the returned label, and the real figure is
    // written through that.
    return Ink(tile, "Value", "0", {valueX, 102.0f}, {valueWidth, 64.0f}, 52);
}

// Builds one cell and ties its parts to an AvatarButton: the grid it belongs to, the offer's
// number and price, the ownership key derived from the number, and the widgets that show its
// state. The grid receives a raw pointer to the button, so the cell has to live as long as the
// grid uses its list.
AvatarButton& AddAvatarCell(Node& content, AvatarGrid& grid, const AvatarOffer& offer,
                            Vec2 centre) {
    const std::string number = std::to_string(offer.number);
    Node& cell = ui::Child(content, "Avatar" + number, centre, {196.0f, 262.0f});
    cell.AddComponent<RoundedRect>(kTile, 30.0f).SetRaycastTarget(true);
    AvatarButton& button = cell.AddComponent<AvatarButton>();
    button.number = offer.number;
    button.price = offer.price;
    button.ownershipKey = AvatarOwnedKey(offer.number);
    button.grid = &grid;
    button.picture = &AddAvatar(cell, "Picture", {98.0f, 92.0f}, 160.0f);
    button.label = &Ink(cell, "Label", "Apply", {98.0f, 214.0f}, {180.0f, 40.0f}, 32,
                        Color{0x2F, 0x7D, 0xE1, 0xFF});
    // Has the same centre as the "Label" text, (98, 214): the word and the price are two contents
    // for one slot, and the button holds pointers to both.
    Node& tag = ui::Child(cell, "PriceTag", {98.0f, 214.0f}, {150.0f, 40.0f});
    button.priceIcon = &ui::AddImage(tag, "Gem", "shop/gem", {40.0f, 20.0f}, {38.0f, 38.0f});
    button.priceIcon->SetPreserveAspect(true);
    button.priceText = &Ink(tag, "Price", number, {96.0f, 20.0f}, {90.0f, 38.0f}, 30);
    button.priceTag = &tag;
    // The handler copies this pointer instead of referring to a local of this function, which is
    // gone by the time of a tap. Button and AvatarButton sit on the same cell.
    AvatarButton* owner = &button;
    cell.AddComponent<Button>().SetHandler(
        "BuyAvatar(" + number + ")", [owner] { owner->BuyAvatar(); }, "AvatarButton");
    grid.buttons.push_back(&button);
    return button;
}

// Puts the grid and the photo picker on the modal's panel and fills its card from top to bottom:
// gem balance, scrolling grid, photo button. A purchase refreshes the launcher's coins, a new
// picture goes through its profileUploaded().
void BuildAvatarPanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "AvatarPanel", {960.0f, 1400.0f}, "Avatars");
    Node& card = *modal.card;
    AvatarGrid& grid = modal.panel->AddComponent<AvatarGrid>();
    ImagePicker& picker = modal.panel->AddComponent<ImagePicker>();
    picker.grid = &grid;
    grid.onBought = [&launcher] { launcher.UpdateCoins(); };
    grid.onPictureChanged = [&launcher] { launcher.profileUploaded(); };

    Node& gems = ui::Child(card, "Gems", {480.0f, 215.0f}, {300.0f, 84.0f});
    gems.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(gems, "Gem", "ui/gem", {44.0f, 42.0f}, {76.0f, 76.0f});
    Text& balance = ui::AddText(gems, "AvatarGems", "0", {170.0f, 42.0f}, {180.0f, 60.0f}, 44);
    // Bound to the stored gem key and written in full form, while the profile tab shows the same
    // balance in short form.
    BindNumberLabel(balance, keys::kGems, Gems, NumberForm::kFull);

    Node& view = ui::Child(card, "Grid", {480.0f, 750.0f}, {860.0f, 820.0f});
    view.AddComponent<Mask>();
    Node& content = view.CreateChild("Content");
    const ui::Grid cells{kAvatarCount, 4, 430.0f, 141.0f, {215.0f, 280.0f}};
    const int rows = cells.Rows();
    // Anchored across the top edge of the view with its pivot there too: a width of 0 then means
    // "as wide as the view", and the height grows downwards from the first row.
    content.GetLayout().anchorMin = {0.0f, 0.0f};
    content.GetLayout().anchorMax = {1.0f, 0.0f};
    content.GetLayout().pivot = {0.5f, 0.0f};
    // Each row takes 280 and 10 is spare at the end: six rows would give 1690, against a view 820
    // high, and the difference is what scrolls.
    content.GetLayout().size = {0.0f, 280.0f * static_cast<float>(rows) + 10.0f};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content);
    scroll.SetHorizontal(false);
    for (const AvatarOffer& offer : DefaultAvatarOffers(kAvatarCount)) {
        // The offer's own number picks the cell, not its position in the list, so numbers have to
        // fit the grid's index range.
        const int i = offer.number;
        AddAvatarCell(content, grid, offer, cells.Cell(i));
    }
    Button& photo = ui::AddButton(card, "GalleryButton", "ui/button_green_wide", "Use a Photo",
                                  {480.0f, 1250.0f}, {600.0f, 130.0f}, 52);
    photo.GetNode().GetComponent<Image>()->SetSliced(56.0f);
    ImagePicker* owner = &picker;
    photo.SetHandler(
        "ShowMediaPicker()", [owner] { owner->ShowMediaPicker(); }, "ImagePicker");
    // BuildProfileTab dereferences this pointer for its "Change Avatar" button, so this panel has
    // to be built before that page.
    launcher.AvatarPanel = modal.panel;
    launcher.avatarGrid = &grid;
}

void BuildWelcomeBanner(Node& overlay, Launcher& launcher) {
    Node& holder = overlay.CreateChild("WelcomeScreen");
    holder.Stretch();
    // Under every panel of the menu: a panel opened during the greeting covers it.
    holder.SetAsFirstSibling();
    // The component goes on the holder, not on the panel hidden below, so its own node stays
    // active while the greeting is out of sight.
    WelcomeScreen& welcome = holder.AddComponent<WelcomeScreen>();
    Node& panel = ui::Child(holder, "WelcomePanel", {540.0f, 330.0f}, {900.0f, 220.0f});
    Node& banner = panel.CreateChild("Card");
    banner.Stretch();
    // Touches pass through: the greeting never stands in the way of a button.
    banner.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    banner.GetComponent<Image>()->SetRaycastTarget(false);
    Image& picture = AddAvatar(banner, "WelcomePicture", {150.0f, 110.0f}, 140.0f);
    launcher.welcomePicture = &picture;
    welcome.greeting = &Ink(banner, "WelcomeText", "Welcome", {540.0f, 95.0f}, {560.0f, 70.0f}, 52);
    Text& line = Ink(banner, "WelcomeLine", "Roll the dice and have fun!", {540.0f, 150.0f},
                     {560.0f, 44.0f}, 32, kMuted);
    line.SetBold(false);
    // Starts hidden; the component gets the pointer on the next line and with it the means to show
    // the greeting.
    panel.SetActive(false);
    welcome.panel = &panel;
    launcher.welcomeScreen = &welcome;
}

}  // namespace

// Leaves AvatarPanel and DiceStatsPanel set on the launcher for BuildProfileTab, so it has to run
// first. The banner may be built last because it moves itself beneath its siblings.
void BuildProfilePanels(Node& overlay, Launcher& launcher) {
    BuildAvatarPanel(overlay, launcher);
    launcher.DiceStatsPanel = &BuildDiceStatsPanel(overlay);
    BuildWelcomeBanner(overlay, launcher);
}

// Needs launcher.namePanel and launcher.AvatarPanel to be set already, since both are dereferenced
// here; a null DiceStatsPanel is allowed and just leaves its button out. Most labels go to the
// UserProfile component, while the portrait and the gem figure are handed to the launcher.
void BuildProfileTab(Node& pages, Launcher& launcher, const std::function<void()>& onClose) {
    Page profile =
        AddPage(pages, "UserProfilePanel", "Profile", 1390.0f, onClose, "MenuBtnSetter()");
    Node& card = *profile.card;
    UserProfile& user = profile.page->AddComponent<UserProfile>();
    user.UserProfilePanel = profile.page;
    launcher.userprofilepic = &AddAvatar(card, "userprofilepic", {200.0f, 340.0f}, 260.0f);
    // Added after the portrait so that it draws over it: the portrait reaches (330, 470) at its
    // lower right and the badge covers 248 to 344 by 388 to 484.
    user.badgeImage =
        &ui::AddImage(card, "ProfileBadge", "shop/Badges/0", {296.0f, 436.0f}, {96.0f, 96.0f});
    user.badgeImage->SetPreserveAspect(true);
    user.nameLabel = &Ink(card, "ProfileName", "", {645.0f, 285.0f}, {530.0f, 72.0f}, 56);
    user.nameLabel->SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    ui::AddImage(card, "RankIcon", "ui/star", {410.0f, 372.0f}, {56.0f, 56.0f});
    Text& rankCaption =
        Ink(card, "RankCaption", "Rank", {500.0f, 372.0f}, {110.0f, 50.0f}, 40, kMuted);
    rankCaption.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    user.rankLabel = &Ink(card, "ProfileRank", "1", {630.0f, 372.0f}, {110.0f, 56.0f}, 48);
    user.rankLabel->SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    Button& edit = ui::AddButton(card, "EditNameButton", "ui/button_blue", "Edit Name",
                                 {825.0f, 372.0f}, {250.0f, 90.0f}, 38);
    BindShow(edit, *launcher.namePanel);
    Button& change = ui::AddButton(card, "ChangeAvatarButton", "ui/button_purple_wide",
                                   "Change Avatar", {510.0f, 545.0f}, {700.0f, 130.0f}, 50);
    change.GetNode().GetComponent<Image>()->SetSliced(56.0f);
    BindShow(change, *launcher.AvatarPanel);

    // Figures stand in two columns centred at 285 and 735, with rows 170 apart; tiles of 420 by
    // 150 leave gaps of 30 across and 20 down.
    user.totalCoinsLabel =
        &AddFigure(card, "ProfileTotalCoins", "Total Coins", "ui/coin", {285.0f, 725.0f});
    user.coinsLabel = &AddFigure(card, "ProfileCoins", "Coins", "ui/coin", {735.0f, 725.0f});
    user.gamesPlayedLabel =
        &AddFigure(card, "ProfileGamesPlayed", "Games Played", "", {285.0f, 895.0f});
    user.gamesWonLabel = &AddFigure(card, "ProfileGamesWon", "Games Won", "", {735.0f, 895.0f});
    user.winRateLabel = &AddFigure(card, "ProfileWinRate", "Win Rate", "", {285.0f, 1065.0f});
    launcher.PlayerGemsProfile =
        &AddFigure(card, "ProfileGems", "Gems", "ui/gem", {735.0f, 1065.0f});
    // AddFigure names each value label "Value"; this one gets a name of its own, while its tile
    // stays "ProfileGems".
    launcher.PlayerGemsProfile->GetNode().SetName("PlayerGemsProfile");
    BindNumberLabel(*launcher.PlayerGemsProfile, keys::kGems, Gems, NumberForm::kShort);
    if (launcher.DiceStatsPanel != nullptr) {
        Button& dice = ui::AddButton(card, "DiceStatsButton", "ui/button_blue_wide",
                                     "Dice Statistics", {510.0f, 1222.0f}, {700.0f, 110.0f}, 46);
        dice.GetNode().GetComponent<Image>()->SetSliced(50.0f);
        BindShow(dice, *launcher.DiceStatsPanel);
    }
    launcher.UserProfilePanel = profile.page;
    launcher.userProfile = &user;
}

}  // namespace korvallo::menu
