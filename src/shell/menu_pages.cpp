/*
 * Builds the shop, rewards, events and profile pages under one parent and records in the
 * Launcher's fields what the menu needs later. Handlers keep a reference to the launcher, so it
 * must outlive the pages. The rewards page also dereferences SpinWheelPanel and piggyBankPanel
 * while it is being built, so both must be set before BuildTabPages runs.
 */
#include <array>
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
#include "shell/bottom_tabs.h"
#include "shell/launcher.h"
#include "shell/marquee.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"
#include "shop/shop_handler.h"
#include "shop/shop_screen.h"
#include "shop/sticker_unlock.h"

namespace korvallo::menu {

namespace {

// Gives the pages built here one shared callback, MenuBtnSetter, passed together with the text
// that names it; keep the two in step.
Page AddTabPage(Node& pages, Launcher& launcher, const std::string& name, const std::string& title,
                float height) {
    return AddPage(
        pages, name, title, height, [&launcher] { launcher.MenuBtnSetter(); }, "MenuBtnSetter()");
}

// A square tile with a picture and a label.
Button& AddTile(Node& card, const std::string& name, const std::string& picture,
                const std::string& label, Vec2 centre) {
    // The children are placed in the tile's own 400 by 400 space, so x = 200 is its middle. The
    // button sits on the tile node itself, which lets callers reach and scale the whole tile
    // through the returned button.
    Node& tile = ui::Child(card, name, centre, {400.0f, 400.0f});
    tile.AddComponent<Image>("ui/card").SetSliced(40.0f);
    ui::AddImage(tile, "Picture", picture, {200.0f, 170.0f}, {220.0f, 220.0f})
        .SetPreserveAspect(true);
    ui::AddText(tile, "Label", label, {200.0f, 335.0f}, {360.0f, 60.0f}, 44);
    return tile.AddComponent<Button>();
}

void BuildShopPage(Node& pages, Launcher& launcher) {
    Page shop = AddTabPage(pages, launcher, "shoppanel", "Shop", 1400.0f);
    ShopKit kit;
    // The shop receives only the card of each modal it asks for; the rest of what AddModal returns
    // is dropped here.
    kit.addModal = [](Node& parent, const std::string& name, Vec2 size,
                      const std::string& title) -> Node& {
        return *AddModal(parent, name, size, title).card;
    };
    kit.updateCoins = [&launcher] { launcher.UpdateCoins(); };
    ShopHandler& handler = BuildShop(*shop.page, *shop.card, kit);
    launcher.shopHandler = &handler;
    // Searched by name only after BuildShop has had the card to fill.
    launcher.shopDPB = shop.card->FindDeep("shopDPB");
    launcher.shoppanel = shop.page;
    // Stickers are not bought: videos unlock them, on their own panel over the shop.
    Node& stickers = BuildStickerUnlockPanel(*shop.page);
    // Inside the right end of the current-item strip, clear of its name.
    Button& open = ui::AddButton(*shop.card, "StickersButton", "ui/button_green", "Stickers",
                                 {842.0f, 385.0f}, {168.0f, 96.0f}, 34);
    BindShow(open, stickers);
}

// A fortune wheel missing from the overlay leaves its tile in place but without an action; the
// spin wheel and piggy bank panels have no such fallback.
void BuildRewardsPage(Node& pages, Node& overlay, Launcher& launcher) {
    Page rewards = AddTabPage(pages, launcher, "rewardPanel", "Rewards", 920.0f);
    Node& card = *rewards.card;
    // Three tiles over two, a little smaller than the shop's four, right under the title and
    // a clear margin inside the card's body.
    constexpr float kTileScale = 0.68f;
    // At 0.68 a 400 tile measures 272. The top row then spans 194 to 466 and the bottom row 534 to
    // 806, 68 apart. Columns 300 apart leave gaps of 28, and the lower two tiles sit midway
    // between the upper three.
    constexpr float kTop = 330.0f;
    constexpr float kBottom = 670.0f;
    Button& daily = AddTile(card, "DailyTile", "ui/calendar", "Daily Reward", {210.0f, kTop});
    Bind(daily, "OpenDailyRewards()", [&launcher] { launcher.OpenDailyRewards(); });
    Button& wheel = AddTile(card, "WheelTile", "ui/wheel", "Fortune Wheel", {510.0f, kTop});
    if (Node* panel = overlay.Find("FortuneWheelPanel")) {
        BindShow(wheel, *panel);
    }
    Button& spin = AddTile(card, "SpinTile", "Wheels/spin", "Spin Wheel", {810.0f, kTop});
    BindShow(spin, *launcher.SpinWheelPanel);
    Button& video = AddTile(card, "VideoTile", "ui/buttons/video", "Free Coins", {360.0f, kBottom});
    // Unlike the other tiles, this one also hides the rewards page when it opens its panel.
    BindShowHide(video, {launcher.watchVideoPanel}, {rewards.page});
    Button& piggy = AddTile(card, "PiggyTile", "ui/piggy", "Piggy Bank", {660.0f, kBottom});
    BindShow(piggy, *launcher.piggyBankPanel);
    // Scaling the node shrinks picture and label with it, so AddTile keeps a single layout.
    for (Button* tile : {&daily, &wheel, &spin, &video, &piggy}) {
        tile->GetNode().SetScale(kTileScale);
    }
    launcher.rewardPanel = rewards.page;
}

// What else is on its way, running along a strip under the page's title.
void BuildComingEventsMarquee(Node& card) {
    constexpr float kMarqueeInset = 30.0f;
    Node& strip = ui::Child(card, "Marquee", {510.0f, 200.0f}, {820.0f, 84.0f});
    strip.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x5A, 0xFF}, Color{0x14, 0x17, 0x30, 0xFF},
                                    42.0f);
    // Inset from the rounded ends, so a piece comes and goes inside the strip.
    Node& view = strip.CreateChild("View");
    view.Stretch();
    // On a stretched node the size is an offset from the parent: -60 leaves 760 of the strip's
    // 820.
    view.GetLayout().size = {-2.0f * kMarqueeInset, 0.0f};
    view.AddComponent<Mask>();
    Node& line = view.CreateChild("Line");
    // Full height, held at the left edge with a left pivot, so the line grows to the right when
    // Marquee::FitContent replaces the 820 width with the measured one.
    line.GetLayout().anchorMin = {0.0f, 0.0f};
    line.GetLayout().anchorMax = {0.0f, 1.0f};
    line.GetLayout().pivot = {0.0f, 0.5f};
    line.GetLayout().size = {820.0f, 0.0f};
    Text& text = line.AddComponent<Text>();
    text.SetSize(40);
    text.SetColor(ui::kGold);
    text.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    text.SetOutline(0.0f);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(line);
    scroll.SetVertical(false);
    Marquee& marquee = view.AddComponent<Marquee>();
    // Marquee::OnEnable writes and measures the line through these pointers, so they must be set
    // by the time it is enabled. At the speed set below, one pass takes about 2000 frames, some 33
    // s at 60 frames a second.
    marquee.text = &text;
    marquee.scroll = &scroll;
    // A slow drift of a couple of pieces a second, readable as it passes.
    marquee.speed = 0.0005f;
    marquee.refreshdelay = 1.0;
}

void BuildEventsPage(Node& pages, Launcher& launcher) {
    Page events = AddTabPage(pages, launcher, "eventPanel", "Events", 1260.0f);
    Node& card = *events.card;
    BuildComingEventsMarquee(card);
    ui::AddImage(card, "Cup", "ui/tournament_cup", {510.0f, 470.0f}, {360.0f, 360.0f});
    AddCaption(card, "Message", "Play tournaments against seven players for a big prize.",
               {510.0f, 760.0f}, {800.0f, 130.0f}, 42);
    Button& open = ui::AddButton(card, "TournamentsButton", "ui/button_purple_wide", "Tournaments",
                                 {510.0f, 990.0f}, {700.0f, 170.0f}, 60);
    open.GetNode().GetComponent<Image>()->SetSliced(56.0f);
    // The mode panel is hidden after MenuBtnSetter, so it ends up hidden whatever that call leaves
    // showing. Both panels are read at the press, so they may be built after this page.
    Bind(open, "OpenTournaments()", [&launcher] {
        launcher.MenuBtnSetter();
        if (launcher.Modeselectpanel != nullptr) {
            launcher.Modeselectpanel->SetActive(false);
        }
        if (launcher.TournamentSelectionPanel != nullptr) {
            launcher.TournamentSelectionPanel->SetActive(true);
        }
    });
    launcher.eventPanel = events.page;
}

}  // namespace

void BuildTabPages(Node& pages, Node& overlay, Launcher& launcher) {
    BuildShopPage(pages, launcher);
    BuildRewardsPage(pages, overlay, launcher);
    BuildEventsPage(pages, launcher);
    // This page does not go through AddTabPage here, so it is handed the same callback directly.
    BuildProfileTab(pages, launcher, [&launcher] { launcher.MenuBtnSetter(); });
}

}  // namespace korvallo::menu
