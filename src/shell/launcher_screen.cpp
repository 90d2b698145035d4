/*
 * Builds the menu's node tree in code and hands the controller pointers to the parts it drives.
 * The order matters: the safe area with home, pages and bars comes first, then the overlay panels,
 * and only then are the buttons that open those panels bound. A press runs a small handler that
 * calls the controller or the tab bar, or shows and hides panels directly. Those handlers keep
 * references to the controller and the tab bar, which therefore live in the same tree as the
 * buttons. Children are placed by centre and size within their parent.
 */
#include "shell/launcher_screen.h"
#include "core/player_name.h"

#include <array>
#include <string>

#include "core/counters.h"
#include "core/number_label.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "ludo/screen/opponent_finder.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "rewards/fortune_wheel_manager.h"
#include "rewards/golden_dice_panel.h"
#include "rewards/timed_rewards.h"
#include "services/ads_manager.h"
#include "shell/bottom_tabs.h"
#include "shell/launcher.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"
#include "shell/resume_offer.h"
#include "shell/safe_area_fit.h"
#include "shop/shop_handler.h"

namespace korvallo {

namespace {

using menu::Bind;

// Needs the finished tab bar, because the card and both plus buttons capture it by reference and
// switch tabs long after this function has returned.
void BuildTopBar(Node& safe, Launcher& launcher, BottomTabs& tabs) {
    Node& bar = ui::Child(safe, "TopBar", {540.0f, 90.0f}, {1080.0f, 180.0f});
    bar.AddComponent<Image>("ui/top_bar").SetRaycastTarget(true);

    Node& card = ui::Child(bar, "PlayerCard", {205.0f, 90.0f}, {390.0f, 150.0f});
    Button& openProfile = card.AddComponent<Button>();
    Bind(
        openProfile, "SelectTab(4)", [&tabs] { tabs.SelectTab(4); }, "BottomTabs");
    launcher.MenuprofilePic = &menu::AddAvatar(card, "MenuprofilePic", {72.0f, 75.0f}, 136.0f);
    // The name is a lookup key: BuildLauncherScreen searches for "MenuBadge" to register this
    // image with the shop handler. A renamed badge would be skipped there without an error and
    // stay at its first picture.
    ui::AddImage(card, "MenuBadge", "shop/Badges/0", {124.0f, 122.0f}, {58.0f, 58.0f})
        .SetPreserveAspect(true);
    Text& name = ui::AddText(card, "playerName", kGuestName, {262.0f, 48.0f}, {240.0f, 56.0f}, 40);
    name.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    ui::AddImage(card, "RankIcon", "ui/star", {166.0f, 108.0f}, {48.0f, 48.0f});
    Text& rankCaption =
        ui::AddText(card, "RankCaption", "Rank", {236.0f, 108.0f}, {84.0f, 44.0f}, 32, ui::kGold);
    rankCaption.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    Text& rank = ui::AddText(card, "PlayerRank", "1", {340.0f, 108.0f}, {100.0f, 48.0f}, 36);
    rank.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    launcher.playerName = &name;
    launcher.PlayerRank = &rank;
    // The profile works the rank out from the wins; the card follows it.
    BindNumberLabel(
        rank, keys::kRank,
        [](const SettingsStore& store) {
            return ReadCount(store, keys::kRank, keys::kRankDefault);
        },
        NumberForm::kPlain);

    // The pill builder returns the balance text and passes its plus button back through the last
    // argument, which is dereferenced straight away to bind it.
    Button* coinPlus = nullptr;
    launcher.PlayerCoins = &menu::AddBalancePill(bar, "CoinPill", "ui/coin", "PlayerCoins",
                                                 {560.0f, 90.0f}, 280.0f, &coinPlus);
    Bind(
        *coinPlus, "SelectTab(3)", [&tabs] { tabs.SelectTab(3); }, "BottomTabs");
    Button* gemPlus = nullptr;
    launcher.PlayerGemsMenu = &menu::AddBalancePill(bar, "GemPill", "ui/gem", "PlayerGemsMenu",
                                                    {835.0f, 90.0f}, 250.0f, &gemPlus);
    Bind(
        *gemPlus, "SelectTab(3)", [&tabs] { tabs.SelectTab(3); }, "BottomTabs");
    launcher.PlayerCoins->SetColor(ui::kGold);
    BindNumberLabel(*launcher.PlayerCoins, keys::kCoins, Coins, NumberForm::kShort);
    BindNumberLabel(*launcher.PlayerGemsMenu, keys::kGems, Gems, NumberForm::kShort);
    // Created without a handler. BindHome finds it by the path "TopBar/SettingsButton" once the
    // settings panel exists, so both names must stay in step.
    ui::AddIconButton(bar, "SettingsButton", "ui/buttons/settings", {1022.0f, 90.0f}, 100.0f);
}

// The home area: logo, reward buttons at the sides and the mode selection.
Node& BuildHome(Node& safe, Launcher& launcher) {
    Node& home = safe.CreateChild("midPanel");
    home.Stretch();
    ui::AddImage(home, "Logo", "ui/logo", {540.0f, 420.0f}, {640.0f, 285.0f})
        .SetPreserveAspect(true);

    // Centre 1165 and height 1060 make the panel span 635 to 1695, which clears the bottom bar,
    // whose top edge is at 1810 - 110 = 1700.
    Node& modes = ui::Child(home, "Modeselectpanel", {540.0f, 1165.0f}, {1080.0f, 1060.0f});
    // The four wide buttons are 190 high and 210 apart, leaving gaps of 20. The two game tiles
    // below share one row: 115 to 535 and 545 to 965.
    Button& online = menu::AddModeButton(modes, "PlayOnlineButton", "ui/button_orange_wide",
                                         "ui/glyph/online", "Play Online", "Bet coins, win the pot",
                                         {540.0f, 100.0f}, {860.0f, 190.0f});
    Bind(online, "OnlinePlaybtnpressed()", [&launcher] { launcher.OnlinePlaybtnpressed(); });
    Button& computer =
        menu::AddModeButton(modes, "ComputerButton", "ui/button_green_wide", "ui/glyph/computer",
                            "Computer", "Entry 500 coins", {540.0f, 310.0f}, {860.0f, 190.0f});
    Button& pass = menu::AddModeButton(
        modes, "PassAndPlayButton", "ui/button_blue_wide", "ui/glyph/pass_and_play", "Pass & Play",
        "2 to 4 friends, one device", {540.0f, 520.0f}, {860.0f, 190.0f});
    Button& tournaments = menu::AddModeButton(
        modes, "TournamentsButton", "ui/button_purple_wide", "ui/glyph/tournament", "Tournaments",
        "Eight players, one champion", {540.0f, 730.0f}, {860.0f, 190.0f});

    Button& snakes = ui::AddButton(modes, "SnakesButton", "ui/button_blue", "", {325.0f, 950.0f},
                                   {420.0f, 170.0f});
    snakes.GetNode().GetComponent<Image>()->SetSliced(44.0f);
    ui::AddImage(snakes.GetNode(), "Tile", "ui/tile_snakes", {80.0f, 80.0f}, {130.0f, 130.0f});
    Text& snakesLabel = ui::AddText(snakes.GetNode(), "Label", "Snakes & Ladders", {280.0f, 80.0f},
                                    {240.0f, 110.0f}, 40);
    snakesLabel.SetWrap(true);
    Button& lucky = ui::AddButton(modes, "LuckyButton", "ui/button_orange", "", {755.0f, 950.0f},
                                  {420.0f, 170.0f});
    lucky.GetNode().GetComponent<Image>()->SetSliced(44.0f);
    ui::AddImage(lucky.GetNode(), "Tile", "ui/tile_lucky", {80.0f, 80.0f}, {130.0f, 130.0f});
    Text& luckyLabel =
        ui::AddText(lucky.GetNode(), "Label", "Lucky Seven", {280.0f, 80.0f}, {240.0f, 110.0f}, 40);
    luckyLabel.SetWrap(true);
    Bind(snakes, "SnakeAndLadder()", [&launcher] { launcher.SnakeAndLadder(); });
    Bind(lucky, "LoadGameScreen(LuckyDiceRoll)",
         [&launcher] { launcher.LoadGameScreen("LuckyDiceRoll"); });
    // Starts hidden, and nothing in the building of this screen shows it. The buttons bound in
    // BindHome hide it again when they open their own panel.
    modes.SetActive(false);
    launcher.Modeselectpanel = &modes;
    launcher.midPanel = &home;
    // The buttons that only open panels are bound once those panels exist.
    (void)computer;
    (void)pass;
    (void)tournaments;
    return home;
}

// The button sits on the outer node, so callers can reach the parts through GetNode(); the child
// name "Icon" is used that way for the wheel. A disc of 130 with radius 65 is a full circle.
Button& AddSideButton(Node& home, const std::string& name, const std::string& picture,
                      const std::string& label, Vec2 centre) {
    Node& node = ui::Child(home, name, centre, {150.0f, 150.0f});
    Node& disc = ui::Child(node, "Disc", {75.0f, 65.0f}, {130.0f, 130.0f});
    disc.AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0x70}, 65.0f);
    ui::AddImage(node, "Icon", picture, {75.0f, 65.0f}, {110.0f, 110.0f}).SetPreserveAspect(true);
    ui::AddText(node, "Label", label, {75.0f, 140.0f}, {170.0f, 44.0f}, 30);
    return node.AddComponent<Button>();
}

// Second wiring pass for home. The panel pointers are read here, at binding time, so the panel
// builders must have filled them before this runs. Buttons are found by node name and used at
// once, so a renamed node must be renamed here too.
void BindHome(Node& home, Node& overlay, Launcher& launcher) {
    Node& modes = *launcher.Modeselectpanel;
    BindShowHide(*modes.Find("ComputerButton")->GetComponent<Button>(), {launcher.computerpanel},
                 {&modes});
    BindShowHide(*modes.Find("PassAndPlayButton")->GetComponent<Button>(),
                 {launcher.PlayerSelectorpanel}, {&modes});
    BindShowHide(*modes.Find("TournamentsButton")->GetComponent<Button>(),
                 {launcher.TournamentSelectionPanel}, {&modes});

    // Goes up from home to the safe area and down into the top bar, so home must still be a direct
    // child of the safe area and the top bar must already be built.
    Node& gear = *home.Parent()->Find("TopBar/SettingsButton");
    BindShowHide(*gear.GetComponent<Button>(), {launcher.settingpanel}, {&modes});

    Button& wheel = AddSideButton(home, "WheelButton", "ui/wheel", "Spin", {95.0f, 330.0f});
    wheel.GetNode().Find("Icon")->AddComponent<SpinWheelChecker>();
    // This pointer is filled here by a lookup in the overlay and used on the next line, so a panel
    // of that name must already be there.
    launcher.FortuneWheelPanel = overlay.Find("FortuneWheelPanel");
    BindShow(wheel, *launcher.FortuneWheelPanel);
    Button& daily = AddSideButton(home, "DailyButton", "ui/calendar", "Daily", {95.0f, 500.0f});
    Bind(daily, "OpenDailyRewards()", [&launcher] { launcher.OpenDailyRewards(); });
    Button& piggy = AddSideButton(home, "PiggyButton", "ui/piggy", "Piggy", {985.0f, 330.0f});
    BindShowHide(piggy, {launcher.piggyBankPanel}, {&modes});
    Button& golden =
        AddSideButton(home, "GoldenDiceButton", "ui/golden_dice", "Golden", {985.0f, 500.0f});
    AddGoldenDiceBadge(golden.GetNode());
    // Shown once per installation: a hand bobbing towards the golden dice.
    Node& hint = ui::Child(home, "DiceAnimation", {860.0f, 560.0f}, {150.0f, 110.0f});
    hint.AddComponent<OneTimeAnimation>();
    Node& hand = ui::Child(hint, "Hand", {75.0f, 55.0f}, {96.0f, 96.0f});
    hand.SetRotation(-60.0f);
    hand.AddComponent<Image>("ui/glyph/hand").SetRaycastTarget(false);
    AnimationState bob;
    bob.name = "Bob";
    // Starts and ends at the same offset, so a repeat joins without a jump. Halfway, at 0.4 s, the
    // hand is 18 right and 12 up, which is the direction of the golden dice button from here.
    bob.offset = {{0.0f, {0.0f, 0.0f}}, {0.4f, {18.0f, -12.0f}}, {0.8f, {0.0f, 0.0f}}};
    hand.AddComponent<Animator>().AddState(bob);
    // Records what the platform's timed-rewards facility pays out while the menu is open.
    home.CreateChild("IntegrationTimedRewards").AddComponent<IntegrationTimedRewards>();
    // Looked up once and captured as a plain pointer. The controller's handler runs first on a
    // press, then the panel is shown.
    Node* goldenPanel = overlay.Find("GoldenDicePanel");
    Bind(golden, "GoldenDiceBTN()", [&launcher, goldenPanel] {
        launcher.GoldenDiceBTN();
        goldenPanel->SetActive(true);
    });
}

BottomTabs& BuildBottomBar(Node& safe) {
    Node& bar = ui::Child(safe, "BottomBar", {540.0f, 1810.0f}, {1080.0f, 220.0f});
    bar.AddComponent<Image>("ui/tab_bar").SetRaycastTarget(true);
    BottomTabs& tabs = bar.AddComponent<BottomTabs>();
    struct TabLook {
        const char* glyph;
        const char* label;
    };
    // The position in this list is the tab's index. SelectTab(3) for the shop, SelectTab(4) for
    // the profile and the page assignments in BuildLauncherScreen depend on this order, so a moved
    // entry means changing them as well.
    const std::array<TabLook, 5> looks{{
        {"ui/glyph/gift", "Rewards"},
        {"ui/glyph/calendar", "Events"},
        {"ui/glyph/home", "Home"},
        {"ui/glyph/cart", "Shop"},
        {"ui/glyph/profile", "Profile"},
    }};
    for (size_t i = 0; i < looks.size(); ++i) {
        // Five tabs of 216 fill the width of 1080, with centres at 108, 324, 540, 756 and 972.
        const float x = 108.0f + 216.0f * static_cast<float>(i);
        Node& tab =
            ui::Child(bar, std::string("Tab") + looks[i].label, {x, 120.0f}, {216.0f, 200.0f});
        Node& selected = ui::Child(tab, "Selected", {108.0f, 90.0f}, {216.0f, 200.0f});
        selected.AddComponent<Image>("ui/tab_selected").SetRaycastTarget(false);
        ui::AddImage(tab, "Icon", looks[i].glyph, {108.0f, 70.0f}, {96.0f, 96.0f})
            .SetPreserveAspect(true);
        ui::AddText(tab, "Label", looks[i].label, {108.0f, 150.0f}, {200.0f, 44.0f}, 32);
        Button& button = tab.AddComponent<Button>();
        // Copied per tab and captured by value, because the loop counter is gone by the time the
        // button is pressed.
        const int index = static_cast<int>(i);
        Bind(
            button, "SelectTab(" + std::to_string(index) + ")",
            [&tabs, index] { tabs.SelectTab(index); }, "BottomTabs");
        // The page stays null until BuildLauncherScreen assigns it, since most pages do not exist
        // yet. No tab may be selected before then.
        tabs.tabs.push_back({nullptr, &selected});
    }
    return tabs;
}

void BuildNetworkBanner(Node& safe, Launcher& launcher) {
    launcher.internetnotconnectedImage =
        &menu::AddNetworkBanner(safe, "internetnotconnectedImage", {540.0f, 230.0f});
}

}  // namespace

void BuildLauncherScreen(Node& root) {
    App& app = root.GetApp();
    // Comes before the components that look the manager up, such as the loading cover when it asks
    // for an interstitial.
    EnsureAdsManager(app);
    Image& background = root.AddComponent<Image>("Backgrounds/0");
    background.SetRaycastTarget(true);
    root.AddComponent<SafeAreaDetection>();

    AudioMangerOverall& sound = root.CreateChild("AudioManager").AddComponent<AudioMangerOverall>();
    Launcher& launcher = root.CreateChild("Launcher").AddComponent<Launcher>();
    launcher.audiomanager = &sound;
    launcher.BgImage = &background;

    Node& safe = root.CreateChild("SafeArea");
    safe.AddComponent<SafeAreaPanel>();
    Node& home = BuildHome(safe, launcher);
    // Created empty now to fix its place among the siblings: above home, but below the network
    // banner and both bars. BuildTabPages fills it later.
    Node& pages = safe.CreateChild("Pages");
    pages.Stretch();
    BuildNetworkBanner(safe, launcher);
    BottomTabs& tabs = BuildBottomBar(safe);
    BuildTopBar(safe, launcher, tabs);
    launcher.botSetter = &tabs;

    // A sibling created after the safe area, so its panels cover the whole menu, bars included.
    Node& overlay = root.CreateChild("Overlay");
    overlay.Stretch();
    menu::BuildMatchPanels(overlay, launcher);
    menu::BuildSettingsPanel(overlay, launcher, root.CreateChild("RadioPlayer"));
    menu::BuildServicePanels(overlay, launcher);
    menu::BuildTabPages(pages, overlay, launcher);
    // The greeting goes under the tab pages too: a page opened while it shows covers it,
    // instead of the greeting hiding the page's title and close button.
    if (Node* greeting = overlay.Find("WelcomeScreen")) {
        // The parent is changed first because a sibling index counts within the current parent.
        // With home at 0 and pages at 1, the greeting takes 1 and pages moves to 2.
        greeting->SetParent(safe);
        greeting->SetSiblingIndex(pages.SiblingIndex());
    }
    BindHome(home, overlay, launcher);

    tabs.tabs[0].page = launcher.rewardPanel;
    tabs.tabs[1].page = launcher.eventPanel;
    tabs.tabs[2].page = &home;
    tabs.tabs[3].page = launcher.shoppanel;
    tabs.tabs[4].page = launcher.UserProfilePanel;
    // Selected only after the five pages are assigned, so the first switch already finds them all.
    tabs.SelectTab(BottomTabs::kHomeTab);

    Node& finder = BuildOpponentFinderPanel(overlay, launcher);
    launcher.OnlinePlayerFinderPanel = &finder;
    if (Node* picture = finder.FindDeep("playerfinderpic")) {
        launcher.playerfinderpic = picture->GetComponent<Image>();
    }
    // The applied badge shows wherever the player's own card does.
    if (launcher.shopHandler != nullptr) {
        // The search covers the whole tree, so it runs after the top bar and the panels are built.
        // A name that is not found is skipped, and the badges are loaded once the list is filled.
        for (const char* name : {"MenuBadge", "ProfileBadge", "MyProfileBadge"}) {
            if (Node* badge = root.FindDeep(name)) {
                launcher.shopHandler->badgeImages.push_back(badge->GetComponent<Image>());
            }
        }
        launcher.shopHandler->LoadBadgesforAvatars();
    }
    BuildResumeOffer(overlay);
    // Added to the overlay after the panels and the resume offer, so the cover lies over them
    // while a match loads.
    menu::BuildLoadingCover(overlay, launcher);
    menu::BuildMenuBanner(overlay, launcher);
}

}  // namespace korvallo
