/*
 * Builds the menu's modals for starting a match, for the refusal when coins run short and for
 * leaving, plus the loading covers. Each builder adds its nodes to the overlay, binds the buttons
 * to Launcher calls and stores the panel in a Launcher field, through which other code can show
 * it. The launcher must outlive the handlers, which hold it by reference. Modeselectpanel is read
 * while several modals are built, and midPanel while the loading cover is, so both should be set
 * beforehand.
 */
#include "shell/menu_panels.h"

#include <array>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/number_label.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/store_watch_holder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "shell/bottom_tabs.h"
#include "shell/launcher.h"
#include "shell/loading_panel.h"
#include "shell/loading_text.h"
#include "shell/menu_rules.h"
#include "shell/menu_widgets.h"

namespace korvallo::menu {

namespace {

// The label is shown on the slot and also ends its node name, as in "PersonaEasy", so renaming a
// persona renames its node.
struct Persona {
    const char* label;
    const char* picture;
};
// The match screen names and pictures the computer by the same three personas.
constexpr std::array<Persona, 3> kPersonas{{
    {"Easy", "Avatars/1"},
    {"Hard", "Avatars/5"},
    {"Pro", "Avatars/9"},
}};

// The computer panel opens on the first persona every time and marks the chosen one.
class ComputerPersonaPicker : public Component {
  public:
    // One highlight per persona, at index persona - 1. BuildComputerPanel fills them in; null
    // entries are skipped.
    std::array<Node*, 3> marks{};

    // Personas count from 1. Choosing 2 stores it in the game context, then turns on marks[1] and
    // turns off the other two. A number outside 1 to 3 would leave no mark on.
    void Choose(int persona) {
        ChooseComputerPersona(EnsureAdsManager(GetApp()).Context(), persona);
        for (size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] != nullptr) {
                marks[i]->SetActive(static_cast<int>(i) + 1 == persona);
            }
        }
    }
    const char* TypeName() const override { return "ComputerPersonaPicker"; }

  protected:
    // The choice comes after OpenComputerPanel, so persona 1 is the last value set and the
    // highlight agrees with it, whatever was picked at an earlier showing.
    void OnEnable() override {
        OpenComputerPanel(EnsureAdsManager(GetApp()).Context());
        Choose(1);
    }
};

void BuildComputerPanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "computerpanel", {940.0f, 1100.0f}, "Computer",
                           {launcher.Modeselectpanel});
    Node& card = *modal.card;
    // The picker sits on the panel node, not the card, so showing the panel enables it and resets
    // the choice.
    ComputerPersonaPicker& picker = modal.panel->AddComponent<ComputerPersonaPicker>();
    AddCaption(card, "Choose", "Choose your opponent", {470.0f, 230.0f}, {760.0f, 60.0f}, 40);
    for (size_t i = 0; i < kPersonas.size(); ++i) {
        // Gives 200, 470 and 740: the row is centred on 470, half the card's 940 width.
        const float x = 200.0f + 270.0f * static_cast<float>(i);
        Node& slot = ui::Child(card, std::string("Persona") + kPersonas[i].label, {x, 440.0f},
                               {240.0f, 300.0f});
        slot.AddComponent<Image>("ui/card").SetSliced(40.0f);
        // Ten units larger than the slot on each side, so it shows as a rim. It is no raycast
        // target, so taps are left to the slot's button.
        Node& mark = ui::Child(slot, "Selected", {120.0f, 150.0f}, {260.0f, 320.0f});
        mark.AddComponent<Image>("ui/glow").SetRaycastTarget(false);
        picker.marks[i] = &mark;
        AddAvatar(slot, "Picture", {120.0f, 120.0f}, 170.0f);
        slot.Find("Picture")->GetComponent<Image>()->SetSprite(kPersonas[i].picture);
        ui::AddText(slot, "Label", kPersonas[i].label, {120.0f, 250.0f}, {200.0f, 60.0f}, 44);
        Button& choose = slot.AddComponent<Button>();
        // Copied into the handler, since each button needs its own number after the loop has moved
        // on. The picker is captured by reference and lives on the same panel as the buttons.
        const int persona = static_cast<int>(i) + 1;
        Bind(
            choose, "ChooseComputerPersona(" + std::to_string(persona) + ")",
            [&picker, persona] { picker.Choose(persona); }, "ComputerPersonaPicker");
        launcher.ComputerButtons.push_back(&choose);
    }
    Node& fee = ui::Child(card, "Fee", {470.0f, 700.0f}, {460.0f, 90.0f});
    fee.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(fee, "Coin", "ui/coin", {50.0f, 45.0f}, {80.0f, 80.0f});
    // Fixed text, as is the 500 in the not-enough-coins message; a change of the fee has to reach
    // both.
    ui::AddText(fee, "Amount", "Entry 500", {260.0f, 45.0f}, {320.0f, 64.0f}, 44, ui::kGold);
    Button& play = ui::AddButton(card, "PlayButton", "ui/button_green_wide", "Play",
                                 {470.0f, 880.0f}, {640.0f, 170.0f}, 64);
    play.GetNode().GetComponent<Image>()->SetSliced(56.0f);
    Bind(play, "PlayerSelectorComputer()", [&launcher] { launcher.PlayerSelectorComputer(); });
    // Play joins the list after the three persona buttons, so code that walks ComputerButtons
    // meets it too.
    launcher.ComputerButtons.push_back(&play);
    launcher.computerpanel = modal.panel;
}

void BuildPlayerCountPanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "PlayerSelectorpanel", {940.0f, 1100.0f}, "Pass & Play",
                           {launcher.Modeselectpanel});
    Node& card = *modal.card;
    AddCaption(card, "Choose", "How many players?", {470.0f, 230.0f}, {760.0f, 60.0f}, 40);
    const std::array<const char*, 3> sprites{"ui/button_green_wide", "ui/button_blue_wide",
                                             "ui/button_purple_wide"};
    // The count of sides drives everything here: 2, 3 and 4 give y = 400, 600 and 800 and sprite
    // indexes 0, 1 and 2. A fifth choice would need a fourth sprite and more room, as the caption
    // sits at 960.
    for (int sides = 2; sides <= 4; ++sides) {
        const float y = 400.0f + 200.0f * static_cast<float>(sides - 2);
        Button& button = AddModeButton(card, "Players" + std::to_string(sides),
                                       sprites[static_cast<size_t>(sides - 2)], "ui/glyph/friends",
                                       std::to_string(sides) + " Players", "On this device",
                                       {470.0f, y}, {760.0f, 170.0f});
        Bind(button, "PlayerSelectorOffline(" + std::to_string(sides) + ")",
             [&launcher, sides] { launcher.PlayerSelectorOffline(sides); });
        launcher.OffineButtons.push_back(&button);
    }
    AddCaption(card, "Free", "Free to play, no entry fee", {470.0f, 960.0f}, {760.0f, 60.0f}, 36);
    launcher.PlayerSelectorpanel = modal.panel;
}

namespace {

// What a repaint needs for one table. The references point at widgets under the bet card, so a
// tile must not be used after that card is gone. The sprite is the coloured face to return to, and
// the stake is compared with the balance.
struct AffordableTile {
    Image& face;
    Image& coin;
    Text& pot;
    Text& entry;
    const char* sprite;
    int stake;
};

// A table the balance cannot cover reads as switched off but stays easy to read: dark slate
// letters on the light grey face (about 5:1) with a faint light rim in place of the dark
// outline the coloured tiles carry, and a faded coin.
constexpr Color kGreyedInk{0x3A, 0x40, 0x52, 0xFF};
constexpr Color kGreyedRim{0xFF, 0xFF, 0xFF, 0x66};
// Alpha 200 of 255 keeps the coin about 78 percent opaque.
constexpr Color kGreyedCoin{150, 150, 150, 200};

// Both states set the colour and the outline in full, so a label can switch back and forth as the
// balance moves without keeping anything from the other state.
void ShowText(Text& text, bool affordable, float outline, Color outlineColour) {
    text.SetColor(affordable ? Color{} : kGreyedInk);
    text.SetOutline(affordable ? outline : 2.0f, affordable ? outlineColour : kGreyedRim);
}

// Paints the tiles for the current balance and again when the coins change. The first tile's
// outlines stand for all of them, which holds because BuildBetPanel makes every label alike; a
// tile with its own outline would lose it here. With no tiles the zero defaults are never applied.
void ShowAffordableTables(Node& card, std::vector<AffordableTile> tiles) {
    // The coloured look each label had when built, to give back when the table is affordable.
    const float outline = tiles.empty() ? 0.0f : tiles.front().pot.OutlineWidth();
    // This has to be read before the first repaint, which may replace the outline with the grey
    // rim, and before the list is moved into the closure.
    const Color outlineColour = tiles.empty() ? Color{} : tiles.front().pot.OutlineColor();
    const float entryOutline = tiles.empty() ? 0.0f : tiles.front().entry.OutlineWidth();
    // The outline's colour, not that of the letters.
    const Color entryColour = tiles.empty() ? Color{} : tiles.front().entry.OutlineColor();
    auto refresh = [&card, tiles = std::move(tiles), outline, outlineColour, entryOutline,
                    entryColour] {
        const int coins = Coins(card.GetApp().Store());
        for (const AffordableTile& tile : tiles) {
            // An exact match is enough: a stake of 500 lights up at 500 coins and greys out at
            // 499.
            const bool affordable = coins >= tile.stake;
            tile.face.SetSprite(affordable ? tile.sprite : "ui/button_grey");
            tile.coin.SetColor(affordable ? Color{} : kGreyedCoin);
            ShowText(tile.pot, affordable, outline, outlineColour);
            ShowText(tile.entry, affordable, entryOutline, entryColour);
        }
    };
    // The direct call paints the present balance. It must come before the move, because the
    // moved-from closure can no longer be relied on to hold its tiles.
    refresh();
    WatchStoreKey(card, keys::kCoins, std::move(refresh));
}

}  // namespace

// The tile's label does three jobs: it is the pot shown, the argument of BetPlacedNFindPlayerPanel
// and the key that BetStakeForLabel turns into a number.
void BuildBetPanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "OnlinePlaceBetPanel", {1000.0f, 1320.0f}, "Play Online",
                           {launcher.Modeselectpanel});
    Node& card = *modal.card;
    Node& balance = ui::Child(card, "Balance", {500.0f, 230.0f}, {420.0f, 90.0f});
    balance.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(balance, "Coin", "ui/coin", {50.0f, 45.0f}, {84.0f, 84.0f});
    launcher.PlayerCoinsBetPanel = &ui::AddText(balance, "PlayerCoinsBetPanel", "0",
                                                {230.0f, 45.0f}, {260.0f, 64.0f}, 46, ui::kGold);
    // The label is bound to the same key that repaints the tiles, so the number shown and the
    // greyed tables follow one balance.
    BindNumberLabel(*launcher.PlayerCoinsBetPanel, keys::kCoins, Coins, NumberForm::kShort);
    AddCaption(card, "Choose", "Pick a table: the winner takes the pot", {500.0f, 320.0f},
               {860.0f, 60.0f}, 36);
    const std::array<const char*, 11> labels{"500",  "1K", "5K", "10K", "50K", "100K",
                                             "500K", "1M", "5M", "10M", "50M"};
    // Runs parallel to the labels, each entry half its pot: index 2 pairs a pot of 5K with 2.5K.
    // These strings are only displayed, so they must be kept in agreement with what
    // BetStakeForLabel returns.
    const std::array<const char*, 11> stakes{"250",  "500",  "2.5K", "5K", "25K", "50K",
                                             "250K", "500K", "2.5M", "5M", "25M"};
    // One colour per row of three, picked by i / 3. Eleven tiles use indexes 0 to 3, and a twelfth
    // would still fit, but a thirteenth would give 4 and read past the end.
    const std::array<const char*, 4> rows{"ui/button_green", "ui/button_blue", "ui/button_purple",
                                          "ui/button_orange"};
    // Tiles sit well inside the card's rim; a table the balance cannot cover is greyed out
    // but still takes a tap, which answers with the not-enough-coins refusal.
    std::vector<AffordableTile> tiles;
    // The three columns must match the i / 3 that picks the row colour. Steps of 292 by 210 around
    // tiles of 264 by 180 leave gaps of 28 and 30.
    const ui::Grid grid{static_cast<int>(labels.size()), 3, 500.0f, 470.0f, {292.0f, 210.0f}};
    for (size_t i = 0; i < labels.size(); ++i) {
        Button& tile = ui::AddButton(card, std::string("Bet") + labels[i], rows[i / 3], "",
                                     grid.Cell(static_cast<int>(i)), {264.0f, 180.0f});
        tile.GetNode().GetComponent<Image>()->SetSliced(44.0f);
        Node& node = tile.GetNode();
        Image& coin = ui::AddImage(node, "Coin", "ui/coin", {48.0f, 68.0f}, {60.0f, 60.0f});
        // Four-character pots ("100K", "500K") shrink to stay clear of the coin.
        Text& pot = ui::AddText(node, "Pot", labels[i], {162.0f, 68.0f}, {140.0f, 70.0f}, 56);
        pot.SetBestFit(true, 40);
        Text& entry = ui::AddText(node, "Entry", std::string("Entry ") + stakes[i],
                                  {132.0f, 132.0f}, {228.0f, 40.0f}, 30);
        entry.SetBold(false);
        const std::string label = labels[i];
        Bind(tile, "BetPlacedNFindPlayerPanel(" + label + ")",
             [&launcher, label] { launcher.BetPlacedNFindPlayerPanel(label); });
        launcher.OnilneButtons.push_back(&tile);
        // The values follow the member order of AffordableTile. A label without a stake counts as
        // 0, so its tile stays coloured at any balance of zero or more.
        tiles.push_back({*node.GetComponent<Image>(), coin, pot, entry, rows[i / 3],
                         BetStakeForLabel(label).value_or(0)});
    }
    ShowAffordableTables(card, std::move(tiles));
    // The stake stepper of the rule panel; the menu only sets its starting state.
    Node& stepper = ui::Child(card, "BetStepper", {500.0f, 1180.0f}, {600.0f, 100.0f});
    launcher.BetMinusbtn =
        &ui::AddIconButton(stepper, "BetMinusbtn", "ui/buttons/minus", {60.0f, 50.0f}, 90.0f);
    launcher.Bettext =
        &ui::AddText(stepper, "Bettext", "500", {300.0f, 50.0f}, {300.0f, 70.0f}, 48, ui::kInk);
    launcher.BetPlusbtn =
        &ui::AddIconButton(stepper, "BetPlusbtn", "ui/buttons/plus", {540.0f, 50.0f}, 90.0f);
    // Hidden but still built, since the launcher's three stepper fields point into it.
    stepper.SetActive(false);
    launcher.OnlinePlaceBetPanel = modal.panel;
}

void BuildNotEnoughCoinsPanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "NotenoughcoinsPanel", {860.0f, 760.0f}, "Not Enough Coins");
    Node& card = *modal.card;
    ui::AddImage(card, "Coins", "shop/Coins", {430.0f, 300.0f}, {220.0f, 220.0f})
        .SetPreserveAspect(true);
    AddCaption(card, "Message", "You need 500 coins to play against the computer.",
               {430.0f, 470.0f}, {700.0f, 110.0f}, 38);
    Button& shop = ui::AddButton(card, "ShopButton", "ui/button_orange", "Get Coins",
                                 {430.0f, 630.0f}, {460.0f, 130.0f}, 50);
    // The handler outlives the local modal, so it keeps a copy of the panel pointer instead.
    Node* panel = modal.panel;
    Bind(shop, "OpenShop()", [&launcher, panel] {
        panel->SetActive(false);
        if (launcher.computerpanel != nullptr) {
            launcher.computerpanel->SetActive(false);
        }
        // The computer button hid the mode panel; put it back on the home page, or coming
        // home from the shop would show no play buttons at all.
        if (launcher.Modeselectpanel != nullptr) {
            launcher.Modeselectpanel->SetActive(true);
        }
        // The tab changes last, once both modals are down and the mode panel is back.
        if (launcher.botSetter != nullptr) {
            launcher.botSetter->SelectTab(3);
        }
    });
    launcher.NotenoughcoinsPanel = modal.panel;
}

void BuildColourPanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "SelectColorPanel", {860.0f, 800.0f}, "Choose Colour");
    const std::array<const char*, 4> colours{"red", "green", "yellow", "blue"};
    for (size_t i = 0; i < colours.size(); ++i) {
        // Gives 160, 340, 520 and 700, centred on 430, half the card's width. Each colour word
        // also completes a sprite name, such as "ui/avatar_frame_red", so it cannot be reworded
        // freely.
        const float x = 160.0f + 180.0f * static_cast<float>(i);
        ui::AddImage(*modal.card, std::string("Colour") + colours[i],
                     std::string("ui/avatar_frame_") + colours[i], {x, 420.0f}, {150.0f, 150.0f});
    }
    launcher.SelectColorPanel = modal.panel;
}

void BuildIntermediatePanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "FishPanel", {820.0f, 640.0f}, "Get Ready!");
    modal.close->GetNode().SetActive(false);  // a start always ends in the match
    ui::AddImage(*modal.card, "Dice", "ui/dice", {410.0f, 320.0f}, {200.0f, 200.0f});
    AddCaption(*modal.card, "Message", "Setting up the board...", {410.0f, 500.0f}, {680.0f, 70.0f},
               40);
    launcher.FishPanel = modal.panel;
}

void BuildLogoutPanel(Node& overlay, Launcher& launcher) {
    Modal modal =
        AddModal(overlay, "LogoutPanel", {880.0f, 820.0f}, "Leaving?", {launcher.Modeselectpanel});
    Node& card = *modal.card;
    AddCaption(card, "Message", "Log out of this device or close the game?", {440.0f, 290.0f},
               {720.0f, 130.0f}, 40);
    Button& logout = ui::AddButton(card, "LogOutButton", "ui/button_blue", "Log Out",
                                   {440.0f, 480.0f}, {560.0f, 130.0f}, 50);
    Bind(logout, "LogOut()", [&launcher] { launcher.LogOut(); });
    Button& quit = ui::AddButton(card, "QuitButton", "ui/button_red", "Exit Game", {440.0f, 640.0f},
                                 {560.0f, 130.0f}, 50);
    Bind(quit, "Quit()", [&launcher] { launcher.Quit(); });
    launcher.LogoutPanel = modal.panel;
}

}  // namespace

// The order here is the order of the overlay's children: the refusal panel follows the computer
// and bet panels, and the get-ready panel comes last. The refusal's handler looks up the computer
// panel when pressed, so the pointers do not depend on this order.
void BuildMatchPanels(Node& overlay, Launcher& launcher) {
    BuildComputerPanel(overlay, launcher);
    BuildPlayerCountPanel(overlay, launcher);
    BuildBetPanel(overlay, launcher);
    BuildColourPanel(overlay, launcher);
    BuildNotEnoughCoinsPanel(overlay, launcher);
    BuildLogoutPanel(overlay, launcher);
    BuildIntermediatePanel(overlay, launcher);
}

void BuildLoadingCover(Node& overlay, Launcher& launcher) {
    // Built first because AddPreMatchCover takes it as its cover. Without midPanel, or without the
    // dice button in it, dice stays null, which LoadingPanel accepts.
    launcher.splashscreen = &AddLoadingCover(overlay, "splashscreen");
    Node* dice =
        launcher.midPanel != nullptr ? launcher.midPanel->Find("GoldenDiceButton") : nullptr;
    launcher.loadingPanel = &AddPreMatchCover(overlay, launcher.splashscreen, dice);
}

// Returns a hidden holder; showing it is what sets the panel going, so callers activate the holder
// and not the cover. Both pointers are in place before anyone can do so.
Node& AddPreMatchCover(Node& parent, Node* cover, Node* dice) {
    Node& holder = parent.CreateChild("LoadingPanel");
    LoadingPanel& panel = holder.AddComponent<LoadingPanel>();
    panel.cover = cover;
    panel.dice = dice;
    holder.SetActive(false);
    return holder;
}

Node& AddLoadingCover(Node& parent, const char* name) {
    Node& cover = parent.CreateChild(name);
    cover.Stretch();
    // The picture catches taps and the node blocks input, so the menu underneath cannot be used
    // while the cover shows.
    cover.AddComponent<Image>("Loading/0").SetRaycastTarget(true);
    cover.SetBlocksInput(true);
    Node& dots = ui::Child(cover, "LoadingText", {540.0f, 1540.0f}, {800.0f, 80.0f});
    Text& dotsText = dots.AddComponent<Text>();
    dotsText.SetSize(48);
    dotsText.SetOutline(3.0f);
    // Text and animation share one node, so the pointer stays valid as long as the animation does.
    dots.AddComponent<LoadingTextAnim>().text = &dotsText;
    Node& tip = ui::Child(cover, "SplashTips", {540.0f, 1700.0f}, {900.0f, 140.0f});
    Text& tipText = tip.AddComponent<Text>();
    tipText.SetSize(36);
    tipText.SetWrap(true);
    tipText.SetBold(false);
    tipText.SetOutline(2.0f);
    SplashTips& tips = tip.AddComponent<SplashTips>();
    tips.text = &tipText;
    // Copies the shared list, so changing one cover's tips leaves the others alone.
    tips.tips = DefaultLoadingTips();
    // Handed back hidden; each showing then restarts the dots and draws a new tip.
    cover.SetActive(false);
    return cover;
}

}  // namespace korvallo::menu
