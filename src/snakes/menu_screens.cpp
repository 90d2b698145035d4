/*
 * Builds the node trees of the game's menu, the bet screen and the opponent search, and wires
 * their buttons to SceneChanger, CoinManager, BoardSelection, PlayerNames and OnlineMatchMaking.
 * Each builder starts from BuildFrame, adds its widgets under the safe area, hands the components
 * pointers to what they must update, and switches the changer on at the end. From then on the
 * components do the work, and the screens pass data to each other through the settings store. The
 * callbacks hold references to components in the tree under root, so those must live as long as
 * the buttons do.
 */
#include "snakes/menu_screens.h"

#include <string>

#include "core/number_label.h"
#include "core/opponent_roster.h"
#include "core/player_picture.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/motion/camera_shake.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "shell/loading_panel.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"
#include "shell/safe_area_fit.h"
#include "shell/screen_loading.h"
#include "snakes/back_key.h"
#include "snakes/board_skins.h"
#include "snakes/menu_components.h"
#include "snakes/online_match_making.h"
#include "snakes/scene_changer.h"

namespace korvallo::snakes {

namespace {

using menu::Bind;
constexpr const char* kChanger = "SceneChanger";

// Plain pointers into the tree under root; the struct owns nothing and may go once the builder
// returns.
struct Frame {
    Node* safe = nullptr;
    SceneChanger* changer = nullptr;
};

// Background, safe area, the screen's SceneChanger and its no-connection banner.
Frame BuildFrame(Node& root) {
    App& app = root.GetApp();
    Image& background = root.AddComponent<Image>("Backgrounds/0");
    background.SetRaycastTarget(true);
    ApplyThemePicture(app, background);
    Frame frame;
    Node& safe = root.CreateChild("SafeArea");
    safe.AddComponent<SafeAreaPanel>();
    frame.safe = &safe;
    Node& banner = menu::AddNetworkBanner(safe, "NoConnectionImage", {540.0f, 1840.0f});
    // Hidden while it is set up, so its opening runs once everything it shows exists.
    Node& changerNode = root.CreateChild("SceneChanger");
    changerNode.SetActive(false);
    frame.changer = &changerNode.AddComponent<SceneChanger>();
    // SceneChanger shows and hides this banner as the connection goes and comes back.
    frame.changer->noConnectionImage = &banner;
    return frame;
}

// Coin and gem counters at the top right (no shop here, so no "+" buttons); they follow
// every change of the balances.
void AddBalances(Node& safe) {
    // AddBalancePill hands its "+" button back through this pointer. The second call overwrites
    // it, so the coin button has to be hidden before the gem pill is built.
    Button* plus = nullptr;
    Text& coins = menu::AddBalancePill(safe, "CoinPill", "ui/coin", "CoinsText", {600.0f, 90.0f},
                                       280.0f, &plus);
    coins.SetColor(ui::kGold);
    plus->GetNode().SetActive(false);
    BindNumberLabel(coins, keys::kCoins, Coins, NumberForm::kShort);
    Text& gems =
        menu::AddBalancePill(safe, "GemPill", "ui/gem", "GemsText", {900.0f, 90.0f}, 260.0f, &plus);
    plus->GetNode().SetActive(false);
    BindNumberLabel(gems, keys::kGems, Gems, NumberForm::kShort);
}

// Makes an empty field with no callbacks; the caller connects it. The placeholder is what the
// player sees while the text is empty, and it is not stored as a name.
InputField& AddNameField(Node& card, const std::string& name, const std::string& placeholder,
                         Vec2 centre) {
    Node& node = ui::Child(card, name, centre, {680.0f, 120.0f});
    // The radius of 60 is half the height of 120, which makes the ends fully round.
    node.AddComponent<RoundedRect>(Color{0xE4, 0xE8, 0xF2, 0xFF}, Color{0xD4, 0xD9, 0xE8, 0xFF},
                                   60.0f);
    InputField& field = node.AddComponent<InputField>();
    field.SetCharacterLimit(16);
    field.SetPlaceholderText(placeholder);
    field.SetFontSize(44);
    field.SetTextColor(ui::kInk);
    return field;
}

Node& BuildNamesPanel(Node& root, SceneChanger& changer) {
    menu::Modal modal = menu::AddModal(root, "PlayerNamesPanel", {900.0f, 900.0f}, "Player Names");
    Node& card = *modal.card;
    menu::AddCaption(card, "Message", "Two players take turns on this device", {450.0f, 230.0f},
                     {740.0f, 60.0f}, 36);
    // Sits on the panel node itself, so switching the panel on runs its OnEnable and resets both
    // names. Text typed before the panel was closed does not survive the next opening.
    PlayerNames& names = modal.panel->AddComponent<PlayerNames>();
    InputField& one = AddNameField(card, "PlayerOneField", "Player 1", {450.0f, 360.0f});
    InputField& two = AddNameField(card, "PlayerTwoField", "Player 2", {450.0f, 520.0f});
    // The handler and the value-change callback of a field call the same setter. A second call
    // with the same text just stores it again, and Play needs no step of its own to collect the
    // names.
    one.SetHandler(
        "SetPlayerOneName", [&names](const std::string& s) { names.SetPlayerOneName(s); },
        "PlayerNames");
    two.SetHandler(
        "SetPlayerTwoName", [&names](const std::string& s) { names.SetPlayerTwoName(s); },
        "PlayerNames");
    one.SetOnValueChanged([&names](const std::string& s) { names.SetPlayerOneName(s); });
    two.SetOnValueChanged([&names](const std::string& s) { names.SetPlayerTwoName(s); });
    names.playerOneField = &one;
    names.playerTwoField = &two;
    Button& play = ui::AddButton(card, "PlayButton", "ui/button_green", "Play", {450.0f, 730.0f},
                                 {420.0f, 140.0f}, 56);
    // OfflinePlay writes the match mode and loads the two-player match; the names are in the store
    // by then.
    Bind(
        play, "OfflinePlay()", [&changer] { changer.OfflinePlay(); }, kChanger);
    return *modal.panel;
}

// Builds one thumbnail per skin, each a button that stores its skin number and moves the check
// mark. The choice takes effect at once and needs no confirmation.
void BuildBoardChoice(Node& safe) {
    Node& row = ui::Child(safe, "BoardSelection", {540.0f, 1445.0f}, {1000.0f, 400.0f});
    row.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    row.GetComponent<Image>()->SetRaycastTarget(false);
    // Below the card's top edge (its picture's shadow margin), not on it.
    ui::AddText(row, "Title", "Choose Your Board", {500.0f, 92.0f}, {700.0f, 64.0f}, 44, ui::kInk)
        .SetOutline(0.0f);
    BoardSelection& selection = row.AddComponent<BoardSelection>();
    // Thumbnails are 180 wide and 230 apart, which leaves gaps of 50. Skin 0 is centred at 155 and
    // skin 2 at 155 + 460 = 615. Another skin needs room in the row's width of 1000.
    for (int skin = 0; skin < kBoardSkins; ++skin) {
        // Inside the card's body, which the picture's shadow margin keeps off its edges.
        const float x = 155.0f + 230.0f * static_cast<float>(skin);
        Node& thumb = ui::Child(row, "Board" + std::to_string(skin), {x, 230.0f}, {180.0f, 180.0f});
        thumb.AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0x30}, 24.0f);
        // Positions count from the parent's top left corner, so (90, 90) is the middle of the 180
        // by 180 thumbnail.
        ui::AddImage(thumb, "Picture", BoardThumb(skin), {90.0f, 90.0f}, {160.0f, 160.0f});
        // At 66 wide and centred on (152, 28), the mark spans 119 to 185 across and -5 to 61 down,
        // so it sticks out 5 past the top right corner.
        Node& check = ui::Child(thumb, "Check", {152.0f, 28.0f}, {66.0f, 66.0f});
        check.AddComponent<Image>("ui/buttons/check").SetRaycastTarget(false);
        check.SetActive(false);
        // The order matters: ShowCheck compares the position in this list with the skin number, so
        // each skin must add exactly one entry, in turn.
        selection.checkImage.push_back(&check);
        Button& button = thumb.AddComponent<Button>();
        // The skin is captured by value because the loop variable changes and is gone when the
        // button is pressed. The selection is a component in the tree and can be held by
        // reference.
        Bind(
            button, "SelecterImageEnabled(" + std::to_string(skin) + ")",
            [&selection, skin] { selection.SelecterImageEnabled(skin); }, "BoardSelection");
    }
}

}  // namespace

void BuildSnakesMenuScreen(Node& root) {
    App& app = root.GetApp();
    Frame frame = BuildFrame(root);
    Node& safe = *frame.safe;
    // Callbacks may capture this reference, since it names a component under root. Capturing the
    // local frame by reference instead would leave them dangling once the builder returns.
    SceneChanger& changer = *frame.changer;
    Button& back = ui::AddIconButton(safe, "BackButton", "ui/buttons/back", {90.0f, 90.0f}, 120.0f);
    Bind(
        back, "Ludo()", [&changer] { changer.Ludo(); }, kChanger);
    AddBalances(safe);

    ui::AddImage(safe, "Tile", "ui/tile_snakes", {540.0f, 370.0f}, {300.0f, 300.0f})
        .SetPreserveAspect(true);
    ui::AddText(safe, "Title", "Snakes & Ladders", {540.0f, 590.0f}, {900.0f, 110.0f}, 80);

    Button& online = menu::AddModeButton(safe, "OnlineButton", "ui/button_orange_wide",
                                         "ui/glyph/online", "Play Online", "Bet coins, win double",
                                         {540.0f, 760.0f}, {860.0f, 180.0f});
    Bind(
        online, "OnlineScene()", [&changer] { changer.OnlineScene(); }, kChanger);
    Button& computer =
        menu::AddModeButton(safe, "ComputerButton", "ui/button_green_wide", "ui/glyph/computer",
                            "Vs Computer", "Free to play", {540.0f, 960.0f}, {860.0f, 180.0f});
    Bind(
        computer, "ComputerScene()", [&changer] { changer.ComputerScene(); }, kChanger);
    // Created here with the other mode buttons but bound further down, because its action needs
    // the names panel.
    Button& friends = menu::AddModeButton(
        safe, "FriendButton", "ui/button_blue_wide", "ui/glyph/pass_and_play", "Pass & Play",
        "Two players, one device", {540.0f, 1160.0f}, {860.0f, 180.0f});
    BuildBoardChoice(safe);
    // The button exists just in an app that has the Lucky Seven scene; elsewhere its place stays
    // empty.
    if (app.Scenes().Has(kLuckyScene)) {
        Button& lucky = ui::AddButton(safe, "LuckySevenButton", "ui/button_purple", "",
                                      {540.0f, 1730.0f}, {560.0f, 150.0f});
        ui::AddImage(lucky.GetNode(), "Tile", "ui/tile_lucky", {80.0f, 75.0f}, {120.0f, 120.0f});
        ui::AddText(lucky.GetNode(), "Label", "Lucky Seven", {330.0f, 75.0f}, {360.0f, 90.0f}, 50);
        Bind(
            lucky, "LuckySeven()", [&changer] { changer.LuckySeven(); }, kChanger);
    }

    Node& names = BuildNamesPanel(root, changer);
    // PlaywithFriendScene sets the mode switches but loads nothing. The panel then asks for the
    // names, and its own Play button starts the match.
    Bind(
        friends, "PlaywithFriendScene()",
        [&changer, &names] {
            changer.PlaywithFriendScene();
            names.SetActive(true);
        },
        kChanger);
    // Back to the Ludo menu: the cover stays until that menu shows, with an interstitial.
    Node& cover = menu::AddLoadingCover(root, "LoadingPanel");
    cover.AddComponent<LoadingPanel>();
    changer.loadingPanel = &cover;
    // The order of the checks is the rule here. With the cover up the key is ignored, so a running
    // load is not disturbed; an open names panel is closed next; only with neither showing does
    // the key leave for the Ludo menu.
    root.CreateChild("BackKey").AddComponent<BackKey>().action = [&changer, &names, &cover] {
        if (cover.ActiveSelf()) {
            return;
        }
        if (names.ActiveSelf()) {
            names.SetActive(false);
        } else {
            changer.Ludo();
        }
    };
    // BuildFrame leaves the changer off, so this must come after its last pointer, here
    // loadingPanel, is set. Without it OnEnable would not run and the connection would not be
    // checked on opening.
    changer.GetNode().SetActive(true);
}

// The stepper and the Play button share no pointer. CoinManager writes the bet to the store, and
// OnlineLobby reads it back from there and takes the stake.
void BuildCoinSelectionLobbyScreen(Node& root) {
    Frame frame = BuildFrame(root);
    Node& safe = *frame.safe;
    SceneChanger& changer = *frame.changer;
    Button& back = ui::AddIconButton(safe, "BackButton", "ui/buttons/back", {90.0f, 90.0f}, 120.0f);
    Bind(
        back, "BackToMenu()", [&changer] { changer.BackToMenu(); }, kChanger);
    AddBalances(safe);

    Node& card = ui::Child(safe, "BetCard", {540.0f, 960.0f}, {940.0f, 1180.0f});
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    Node& ribbon = ui::Child(card, "Title", {470.0f, 70.0f}, {720.0f, 130.0f});
    ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    ui::AddText(ribbon, "Label", "Place Your Bet", {360.0f, 57.0f}, {640.0f, 90.0f}, 56);
    ui::AddImage(card, "Tile", "ui/tile_snakes", {470.0f, 300.0f}, {220.0f, 220.0f})
        .SetPreserveAspect(true);

    // Carries CoinManager and nothing visible; the buttons and labels it serves are children of
    // the card.
    Node& stepper = card.CreateChild("Stepper");
    stepper.Stretch();
    CoinManager& coins = stepper.AddComponent<CoinManager>();
    menu::AddCaption(card, "EntryCaption", "Entry Fee", {470.0f, 480.0f}, {600.0f, 60.0f}, 44);
    Button& minus =
        ui::AddIconButton(card, "MinusButton", "ui/buttons/minus", {150.0f, 590.0f}, 130.0f);
    Bind(
        minus, "OnMinusButtonClick()", [&coins] { coins.OnMinusButtonClick(); }, "CoinManager");
    Node& fee = ui::Child(card, "EntryFee", {470.0f, 590.0f}, {420.0f, 120.0f});
    fee.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x55, 0xFF}, Color{0x1F, 0x23, 0x40, 0xFF},
                                  60.0f);
    ui::AddImage(fee, "Coin", "ui/coin", {60.0f, 60.0f}, {90.0f, 90.0f});
    // The texts "250" and "500.0" stand for the opening bet and its double. They keep the labels
    // filled even if CoinManager was enabled before these two pointers were set.
    coins.entryFeeTxt =
        &ui::AddText(fee, "entryFeeTxt", "250", {240.0f, 60.0f}, {280.0f, 90.0f}, 60, ui::kGold);
    Button& plus =
        ui::AddIconButton(card, "PlusButton", "ui/buttons/plus", {790.0f, 590.0f}, 130.0f);
    Bind(
        plus, "OnPlusButtonClick()", [&coins] { coins.OnPlusButtonClick(); }, "CoinManager");
    menu::AddCaption(card, "RewardCaption", "You Win", {470.0f, 730.0f}, {600.0f, 60.0f}, 44);
    Node& prize = ui::Child(card, "Reward", {470.0f, 830.0f}, {420.0f, 120.0f});
    prize.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x55, 0xFF}, Color{0x1F, 0x23, 0x40, 0xFF},
                                    60.0f);
    ui::AddImage(prize, "Coin", "ui/coin", {60.0f, 60.0f}, {90.0f, 90.0f});
    coins.rewardTxt =
        &ui::AddText(prize, "rewardTxt", "500.0", {240.0f, 60.0f}, {280.0f, 90.0f}, 60, ui::kGold);
    Button& play = ui::AddButton(card, "PlayButton", "ui/button_green", "Play", {470.0f, 990.0f},
                                 {480.0f, 140.0f}, 60);
    // OnlineLobby may refuse, offline or without enough coins, and then this screen stays open for
    // another try.
    Bind(
        play, "OnlineLobby()", [&changer] { changer.OnlineLobby(); }, kChanger);
    // Does the same as the back button. There is no panel or cover here to close first, and no
    // stake has been taken before Play succeeds.
    root.CreateChild("BackKey").AddComponent<BackKey>().action = [&changer] {
        changer.BackToMenu();
    };
    changer.GetNode().SetActive(true);
}

void BuildOnlineJoiningLobbyScreen(Node& root) {
    App& app = root.GetApp();
    Frame frame = BuildFrame(root);
    Node& safe = *frame.safe;
    SceneChanger& changer = *frame.changer;
    // Holds the widgets of the search and carries the CameraShake. The background and the
    // connection banner lie outside it.
    Node& content = safe.CreateChild("Content");
    content.Stretch();
    Node& searchNode = root.CreateChild("OnlineMatchMaking");
    // Kept off while the pointers below are filled in, because OnEnable writes the player's name,
    // picture and prize through them and starts the search clock.
    searchNode.SetActive(false);
    OnlineMatchMaking& search = searchNode.AddComponent<OnlineMatchMaking>();
    // The drawn index is used for both this list and OpponentPicture, so the names must stay in
    // roster order or a name would appear beside another opponent's picture.
    search.names = OpponentRosterNames();
    search.shake = &content.AddComponent<CameraShake>(app.Rand());

    Button& back =
        ui::AddIconButton(content, "BackButton", "ui/buttons/back", {90.0f, 90.0f}, 120.0f);
    // Leaving the search by its button gives up the stake, as the bet rules have it; only a
    // search cut short by a kill or quit is refunded at the next start.
    Bind(
        back, "LeaveSearch()", [&search] { search.LeaveSearch(); }, "OnlineMatchMaking");
    // The search hides this button once an opponent is drawn, and the back key below looks at the
    // same node, so both ways out close together.
    search.backButton = &back.GetNode();

    Node& card = ui::Child(content, "Card", {540.0f, 960.0f}, {980.0f, 1080.0f});
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    card.GetComponent<Image>()->SetRaycastTarget(false);
    Node& ribbon = ui::Child(content, "Title", {540.0f, 440.0f}, {720.0f, 130.0f});
    ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    ui::AddText(ribbon, "Label", "Online Match", {360.0f, 57.0f}, {640.0f, 90.0f}, 56);

    Node& pot = ui::Child(content, "Prize", {540.0f, 610.0f}, {440.0f, 110.0f});
    pot.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x55, 0xFF}, Color{0x1F, 0x23, 0x40, 0xFF},
                                  55.0f);
    ui::AddImage(pot, "Coin", "ui/coin", {70.0f, 55.0f}, {86.0f, 86.0f});
    // Shows "0" until the search is enabled and puts in the doubled stake from the store.
    search.prize =
        &ui::AddText(pot, "PrizeText", "0", {255.0f, 55.0f}, {310.0f, 90.0f}, 56, ui::kGold);

    // The two frames mirror each other around x = 540, each 270 from the middle, with "Vs" between
    // them and the names 200 below their centres.
    const Vec2 mine{270.0f, 900.0f};
    const Vec2 other{810.0f, 900.0f};
    search.myPicture = &menu::AddAvatar(content, "MyPicture", mine, 280.0f);
    search.myName =
        &menu::AddCaption(content, "MyName", "", {mine.x, mine.y + 200.0f}, {400.0f, 70.0f}, 44);
    search.myName->SetBold(true);
    ui::AddImage(content, "Vs", "ui/vs", {540.0f, mine.y}, {170.0f, 170.0f})
        .SetPreserveAspect(true);
    search.otherPicture = &menu::AddAvatar(content, "OtherPicture", other, 280.0f);
    // While searching, pictures of possible opponents flick past in the opponent's frame.
    Node& scroll = ui::Child(content, "ScrollAnimation", other, {230.0f, 230.0f});
    // Starts on picture 0, which is also the first frame of the animation, so the first frame
    // brings no jump.
    Image& flick = scroll.AddComponent<Image>(OpponentPicture(0));
    flick.SetRaycastTarget(false);
    // Round like the frame it flicks in, not a square over the ring.
    flick.SetRoundMask(true);
    Animator& animator =
        scroll.AddComponent<Animator>([&flick](const std::string& s) { flick.SetSprite(s); });
    AnimationState flicking;
    flicking.name = "Search";
    // At 8 frames per second, 24 frames take 3 seconds, less than the 5 seconds of searching.
    // Steps of 37 avoid simply showing the first 24 in order, and the remainder keeps each index
    // below kRosterSize.
    for (int i = 0; i < 24; ++i) {
        flicking.frames.push_back(OpponentPicture((i * 37) % kRosterSize));
    }
    flicking.framesPerSecond = 8.0f;
    animator.AddState(flicking);
    // Lies over the middle of the opponent's frame, 230 wide against 280. Search hides this node
    // to uncover the drawn picture.
    search.ScrollAnimation = &scroll;
    search.otherName = &menu::AddCaption(content, "OtherName", "Searching...",
                                         {other.x, other.y + 200.0f}, {400.0f, 70.0f}, 44);
    search.otherName->SetBold(true);
    menu::AddCaption(content, "Hint", "Finding an opponent for your bet", {540.0f, 1330.0f},
                     {800.0f, 60.0f}, 38);
    // Once the button is hidden the key does nothing, so a found match cannot be left in the
    // moment before it loads.
    root.CreateChild("BackKey").AddComponent<BackKey>().action = [&search, &back] {
        if (back.GetNode().ActiveSelf()) {
            search.LeaveSearch();
        }
    };
    changer.GetNode().SetActive(true);
    // Comes last because the search clock starts here; by now every widget that Search touches is
    // set.
    searchNode.SetActive(true);
}

}  // namespace korvallo::snakes
