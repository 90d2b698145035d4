// The menu's tournament panels: the list of tournaments, the join panel and the bracket.
#include <array>
#include <string>

#include "core/number_label.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "ludo/screen/tournament_button.h"
#include "ludo/screen/tournament_join_panel.h"
#include "ludo/screen/tournament_player_data.h"
#include "ludo/screen/tournament_users.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "shell/launcher.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"

namespace korvallo::menu {

namespace {

constexpr Color kLine{0x8A, 0x7F, 0xD0, 0xFF};

// One row of the tournament list. totalPrize also serves as the key: it goes into the node name,
// the handler text and the call to OpenTournamentScreen, so no two rows should share a value. The
// open flag picks the icon and decides what a press does.
struct TournamentLook {
    int totalPrize;
    int minPlayers;
    int maxPlayers;
    const char* sprite;
    bool open;
};
// The card is 1260 high and has room for four rows: the last is centred at 300 + 3 * 245 = 1035
// and ends at 1145. A fifth would end at 1390, so adding one means a taller card or a smaller
// pitch.
constexpr std::array<TournamentLook, 4> kTournaments{{
    {1'000, 120, 480, "ui/button_green_wide", true},
    {10'000, 60, 240, "ui/button_blue_wide", true},
    {100'000, 20, 90, "ui/button_purple_wide", true},
    {1'000'000, 5, 30, "ui/button_orange_wide", false},
}};

// The centre is the middle of the box, not where the text starts; that is centre.x - size.x / 2.
// The prize label at 510 with width 260 and the entry label at 495 with width 230 therefore both
// start at 380.
Text& AddLeftText(Node& parent, const std::string& name, const std::string& text, Vec2 centre,
                  Vec2 size, int fontSize, Color color = ui::kWhite) {
    Text& label = ui::AddText(parent, name, text, centre, size, fontSize, color);
    label.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    return label;
}

// Makes the button without a label and places its own texts on it. The Prize, EntryFees and
// Players labels are created empty and handed to TournamentButton together with the prize and the
// player range, so no numbers are formatted here.
Button& AddTournamentButton(Node& card, const TournamentLook& look, float y) {
    const Vec2 size{820.0f, 220.0f};
    Button& button = ui::AddButton(card, "Tournament" + std::to_string(look.totalPrize),
                                   look.sprite, "", {470.0f, y}, size);
    Node& node = button.GetNode();
    node.GetComponent<Image>()->SetSliced(56.0f);
    TournamentButton& data = node.AddComponent<TournamentButton>();
    data.TotalPrize = look.totalPrize;
    data.MinPlayers = look.minPlayers;
    data.MaxPlayrs = look.maxPlayers;
    // A closed tournament shows the lock in place of the cup. The caller chooses the press handler
    // from the same flag, so picture and behaviour agree.
    ui::AddImage(node, "Icon", look.open ? "ui/tournament_cup" : "ui/glyph/lock", {110.0f, 100.0f},
                 {130.0f, 130.0f})
        .SetPreserveAspect(true);
    AddLeftText(node, "PrizeCaption", "Prize", {250.0f, 68.0f}, {120.0f, 50.0f}, 34);
    ui::AddImage(node, "PrizeCoin", "ui/coin", {342.0f, 68.0f}, {58.0f, 58.0f});
    data.Prize = &AddLeftText(node, "Prize", "", {510.0f, 68.0f}, {260.0f, 70.0f}, 56, ui::kGold);
    AddLeftText(node, "EntryCaption", "Entry", {250.0f, 146.0f}, {120.0f, 50.0f}, 34);
    ui::AddImage(node, "EntryCoin", "ui/coin", {342.0f, 146.0f}, {50.0f, 50.0f});
    data.EntryFees = &AddLeftText(node, "EntryFees", "", {495.0f, 146.0f}, {230.0f, 56.0f}, 42);
    ui::AddImage(node, "PlayersIcon", "ui/glyph/friends", {700.0f, 62.0f}, {72.0f, 72.0f});
    data.Players = &ui::AddText(node, "Players", "", {700.0f, 122.0f}, {160.0f, 50.0f}, 40);
    ui::AddText(node, "PlayersCaption", "online", {700.0f, 166.0f}, {160.0f, 40.0f}, 30);
    return button;
}

// Builds one player's place around the height y and returns pointers to its parts, while the nodes
// themselves hang under the card. The prefix keeps the names of the two slots on one card apart.
// Rank and crown start hidden.
TournamentPlayerData::SlotView AddSlot(Node& card, const std::string& prefix, float y,
                                       bool quarterFinal) {
    TournamentPlayerData::SlotView view;
    view.profile = &AddAvatar(card, prefix + "Profile", {58.0f, y}, 92.0f);
    view.name = &AddLeftText(card, prefix + "Name", "", {160.0f, y - 20.0f}, {118.0f, 44.0f}, 32);
    Node& rank = ui::Child(card, prefix + "Rank", {172.0f, y + 24.0f}, {96.0f, 40.0f});
    AddLeftText(rank, "RankText", "", {60.0f, 20.0f}, {64.0f, 40.0f}, 28, ui::kGold);
    view.badge =
        &ui::AddImage(rank, prefix + "Badge", "shop/Badges/0", {14.0f, 20.0f}, {40.0f, 40.0f});
    rank.SetActive(false);
    view.rank = &rank;
    Node& won = ui::Child(card, prefix + "Won", {30.0f, y - 44.0f}, {52.0f, 52.0f});
    won.AddComponent<Image>("ui/crown").SetRaycastTarget(false);
    won.SetRotation(-20.0f);
    won.SetActive(false);
    view.won = &won;
    // Only quarter-final slots get the searching cover, a partly transparent disk 88 wide over the
    // 92 wide avatar. Unlike the rank and the crown it starts visible. In later rounds
    // view.searching keeps its default value, so code using the view has to allow for that.
    if (quarterFinal) {
        Node& searching = ui::Child(card, prefix + "Searching", {58.0f, y}, {88.0f, 88.0f});
        searching.AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0xC0}, 44.0f)
            .SetRaycastTarget(false);
        ui::AddImage(searching, "Icon", "ui/glyph/timer", {44.0f, 44.0f}, {56.0f, 56.0f});
        view.searching = &searching;
    }
    return view;
}

// The avatars are 92 high and centred at 112 and 252, so the first ends at 158 and the second
// starts at 206; the VS text, from 162 to 198, fits between them. One flag sets both
// IsQuarterfinal and the searching covers.
TournamentPlayerData& AddMatchPanel(Node& bracket, const std::string& name, Vec2 centre,
                                    bool quarterFinal) {
    Node& card = ui::Child(bracket, name, centre, {226.0f, 320.0f});
    card.AddComponent<Image>("ui/card").SetSliced(40.0f);
    TournamentPlayerData& data = card.AddComponent<TournamentPlayerData>();
    data.IsQuarterfinal = quarterFinal;
    data.GameStatus =
        &ui::AddText(card, "GameStatus", "", {113.0f, 34.0f}, {200.0f, 44.0f}, 30, ui::kGold);
    data.first = AddSlot(card, "FirstPlayer", 112.0f, quarterFinal);
    ui::AddText(card, "Versus", "VS", {113.0f, 180.0f}, {80.0f, 36.0f}, 28);
    data.second = AddSlot(card, "SecondPlayer", 252.0f, quarterFinal);
    return data;
}

// Straight connector bars from two panels down into the one they feed.
void AddConnector(Node& bracket, const std::string& name, float leftX, float rightX, float top,
                  float bottom) {
    // The bend lies halfway down. The first quarter-final pair, with x 143 and 381, top 350 and
    // bottom 440, gives middle 395 and centreX 262, which is the x of the first semi-final. Pass
    // top above bottom and leftX left of rightX, or the bar sizes turn negative.
    const float middle = (top + bottom) / 2.0f;
    const float centreX = (leftX + rightX) / 2.0f;
    auto bar = [&](const std::string& part, Vec2 centre, Vec2 size) {
        ui::Child(bracket, name + part, centre, size)
            .AddComponent<RoundedRect>(kLine, 3.0f)
            .SetRaycastTarget(false);
    };
    bar("Left", {leftX, (top + middle) / 2.0f}, {6.0f, middle - top});
    bar("Right", {rightX, (top + middle) / 2.0f}, {6.0f, middle - top});
    // The extra 6 covers half the width of the upright bar at either end, so the corners close:
    // 238 + 6 = 244 for a quarter-final pair.
    bar("Join", {centreX, middle}, {rightX - leftX + 6.0f, 6.0f});
    bar("Down", {centreX, (middle + bottom) / 2.0f}, {6.0f, bottom - middle});
}

// The area is hidden on creation, and the pointers stored in users are what lets it be filled and
// shown later. It spans 1485 to 1725 on a card 1780 high, below the bracket.
void BuildWinnerArea(Node& card, TournamentUsers& users) {
    Node& area = ui::Child(card, "Winner", {510.0f, 1605.0f}, {900.0f, 240.0f});
    area.AddComponent<RoundedRect>(Color{0x3A, 0x1C, 0x71, 0xFF}, 48.0f).SetRaycastTarget(false);
    ui::AddImage(area, "Crown", "ui/crown", {130.0f, 38.0f}, {90.0f, 90.0f});
    users.WinnerProfile = &AddAvatar(area, "WinnerProfile", {130.0f, 140.0f}, 170.0f);
    AddLeftText(area, "Caption", "Champion", {400.0f, 58.0f}, {300.0f, 50.0f}, 36, ui::kGold);
    users.WinnerName = &AddLeftText(area, "WinnerName", "", {400.0f, 118.0f}, {300.0f, 70.0f}, 56);
    // Badge and rank text share this node, so both can be shown or hidden together through
    // WinnerRank.
    Node& rank = ui::Child(area, "WinnerRank", {330.0f, 186.0f}, {160.0f, 50.0f});
    AddLeftText(rank, "RankText", "", {100.0f, 25.0f}, {100.0f, 50.0f}, 36, ui::kGold);
    users.WinnerBadge =
        &ui::AddImage(rank, "WinnerBadge", "shop/Badges/0", {24.0f, 25.0f}, {50.0f, 50.0f});
    users.WinnerRank = &rank;
    ui::AddImage(area, "Coin", "ui/coin", {640.0f, 150.0f}, {76.0f, 76.0f});
    users.WinnerAmount =
        &AddLeftText(area, "WinnerAmount", "0", {770.0f, 150.0f}, {190.0f, 70.0f}, 52, ui::kGold);
    area.SetActive(false);
    users.winnerArea = &area;
}

// The outer quarter-finals reach from 143 - 113 = 30 to 877 + 113 = 990, which is 480 to either
// side of the middle. Scaled, that becomes about 458.
constexpr float kBracketScale = 0.955f;

// The list is the panel that closing the bracket brings back. TournamentUsers sits on the card,
// not on the panel around it, and gets pointers to the widgets built here.
Modal BuildBracket(Node& overlay, Node* list) {
    Modal lobby =
        AddModal(overlay, "TournamentUsersPanel", {1020.0f, 1780.0f}, "Tournament", {list});
    Node& card = *lobby.card;
    TournamentUsers& users = card.AddComponent<TournamentUsers>();
    Node& number = ui::Child(card, "Number", {510.0f, 190.0f}, {560.0f, 76.0f});
    number.AddComponent<Image>("ui/pill").SetSliced(38.0f);
    AddLeftText(number, "Caption", "Tournament No.", {170.0f, 38.0f}, {280.0f, 56.0f}, 36);
    users.TournamnetNum = &AddLeftText(number, "TournamnetNum", "---", {430.0f, 38.0f},
                                       {220.0f, 60.0f}, 44, ui::kGold);

    Node& bracket = ui::Child(card, "Bracket", {510.0f, 910.0f}, {1020.0f, 1300.0f});
    // Drawn a little smaller than the card so the outer quarter-finals sit inside its body
    // rather than over its rim.
    bracket.SetScale(kBracketScale);
    // Each semi-final stands midway between its two quarter-finals, (143 + 381) / 2 = 262 and (639
    // + 877) / 2 = 758, and the final midway between those at 510. AddConnector relies on this,
    // because its lower bar comes down at the midpoint.
    constexpr std::array<float, 4> kQuarterX{143.0f, 381.0f, 639.0f, 877.0f};
    constexpr std::array<float, 2> kSemiX{262.0f, 758.0f};
    constexpr float kQuarterY = 190.0f;
    constexpr float kSemiY = 600.0f;
    constexpr float kFinalY = 1010.0f;
    // Half of the 320 card height set in AddMatchPanel, so the connectors run from the bottom edge
    // of one card to the top edge of the next. The two values must change together.
    constexpr float kHalf = 160.0f;
    for (int i = 0; i < 2; ++i) {
        AddConnector(bracket, "QuarterLink" + std::to_string(i + 1), kQuarterX[2 * i],
                     kQuarterX[2 * i + 1], kQuarterY + kHalf, kSemiY - kHalf);
    }
    AddConnector(bracket, "SemiLink", kSemiX[0], kSemiX[1], kSemiY + kHalf, kFinalY - kHalf);
    // These loops fix the order of users.panels: 0 to 3 are the quarter-finals, 4 and 5 the
    // semi-finals, 6 the final. Panels 2 * i and 2 * i + 1 lead to panel 4 + i, so 2 and 3 lead to
    // 5.
    for (int i = 0; i < 4; ++i) {
        users.panels[static_cast<size_t>(i)] = &AddMatchPanel(
            bracket, "QuaterFinal" + std::to_string(i + 1), {kQuarterX[i], kQuarterY}, true);
    }
    for (int i = 0; i < 2; ++i) {
        users.panels[static_cast<size_t>(4 + i)] = &AddMatchPanel(
            bracket, "SemiFinal" + std::to_string(i + 1), {kSemiX[i], kSemiY}, false);
    }
    users.panels[6] = &AddMatchPanel(bracket, "Final", {510.0f, kFinalY}, false);
    BuildWinnerArea(card, users);
    return lobby;
}

// The Join button is added by BuildTournamentPanels, because it opens the bracket panel, which is
// built after this one.
Modal BuildJoinPanel(Node& overlay, Node* list) {
    Modal join =
        AddModal(overlay, "TournamentJoinPanel", {880.0f, 1000.0f}, "Join Tournament", {list});
    Node& card = *join.card;
    TournamentJoinPanel& data = card.AddComponent<TournamentJoinPanel>();
    ui::AddImage(card, "Cup", "ui/tournament_cup", {440.0f, 330.0f}, {250.0f, 250.0f});
    data.CurrentCoins =
        &AddCaption(card, "CurrentCoins", "", {440.0f, 540.0f}, {740.0f, 60.0f}, 42);
    // The label is tied to the coins key with a fixed prefix, which is why it can be created
    // empty.
    BindNumberLabel(*data.CurrentCoins, keys::kCoins, Coins, NumberForm::kFull, "Current Coins : ");
    data.EntryFee = &AddCaption(card, "EntryFee", "", {440.0f, 620.0f}, {740.0f, 60.0f}, 42);
    data.WinPrize = &AddCaption(card, "WinPrize", "", {440.0f, 700.0f}, {740.0f, 60.0f}, 42);
    return join;
}

}  // namespace

// The list comes first because the other two modals take its panel as the one to show when they
// close. Modeselectpanel must already be set in the launcher, as its value is copied here.
void BuildTournamentPanels(Node& overlay, Launcher& launcher) {
    Modal list = AddModal(overlay, "TournamentSelectionPanel", {940.0f, 1260.0f}, "Tournaments",
                          {launcher.Modeselectpanel});
    Modal join = BuildJoinPanel(overlay, list.panel);
    Modal lobby = BuildBracket(overlay, list.panel);
    Button& enter = ui::AddButton(*join.card, "JoinButton", "ui/button_green", "Join",
                                  {440.0f, 860.0f}, {480.0f, 140.0f}, 60);
    BindShowHide(enter, {lobby.panel}, {join.panel});
    for (size_t i = 0; i < kTournaments.size(); ++i) {
        const TournamentLook& look = kTournaments[i];
        Button& button =
            AddTournamentButton(*list.card, look, 300.0f + 245.0f * static_cast<float>(i));
        // A closed tournament gets the toast handler only; the continue keeps it from being bound
        // to the join panel.
        if (!look.open) {
            TournamentButton* data = button.GetNode().GetComponent<TournamentButton>();
            Bind(
                button, "ComingSoonToast()", [data] { data->ComingSoonToast(); },
                "TournamentButton");
            continue;
        }
        // The handlers run after this function has returned, so they hold copies of the prize and
        // the panel pointers rather than references to the local modals.
        const int prize = look.totalPrize;
        Node* listPanel = list.panel;
        Node* joinPanel = join.panel;
        Bind(button, "OpenTournamentScreen(" + std::to_string(prize) + ")",
             [&launcher, prize, listPanel, joinPanel] {
                 // The launcher is told the prize before the join panel becomes visible, so
                 // whatever it prepares during the call is in place when the panel appears.
                 launcher.OpenTournamentScreen(prize);
                 listPanel->SetActive(false);
                 joinPanel->SetActive(true);
             });
    }
    launcher.TournamentSelectionPanel = list.panel;
    launcher.TournamentUsersPanel = lobby.panel;
}

}  // namespace korvallo::menu
