/*
 * Fills one profile panel with either the player's stored statistics or figures drawn at random
 * for the remote opponent, and builds that panel's nodes. On start, updateotherProfile draws the
 * opponent's figures, writes them to the store and leaves the panel hidden; later openings read
 * them back, so the numbers stay the same. LoadProfile picks between the two sources by seat
 * number. Both sources write to the same labels and pictures, so whatever one leaves unset still
 * shows the other's value.
 */
#include "ludo/screen/opponent_profile.h"
#include "core/player_name.h"

#include <cstdint>
#include <cstdio>

#include "core/counters.h"
#include "core/number_format.h"
#include "core/opponent_roster.h"
#include "core/player_picture.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/screen/round_image.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

// Upper bounds are inclusive: 1,000,000 coins gives 30 to 49 games, 1,000,001 gives 80 to 119. The
// first bands do not touch, so 50 to 79 and 120 to 149 games are not drawn.
GamesBand GamesBandFor(int totalCoins) {
    if (totalCoins <= 1'000'000) {
        return {30, 50};
    }
    if (totalCoins <= 5'000'000) {
        return {80, 120};
    }
    if (totalCoins <= 10'000'000) {
        return {150, 200};
    }
    return {200, 300};
}

OpponentStats DrawOpponentStats(Random& random) {
    OpponentStats s;
    s.totalCoins = random.Range(200'000, 50'000'000);
    // At most 59, as the upper end is exclusive; 49,999,999 * 59 is 2,949,999,941, hence the
    // 64-bit product below.
    const int share = random.Range(30, 60);
    // The product passes the int range for the richest opponents.
    s.currentCoins =
        static_cast<int>(static_cast<std::int64_t>(s.totalCoins) * share / std::int64_t{100});
    const GamesBand band = GamesBandFor(s.totalCoins);
    s.gamesPlayed = random.Range(band.min, band.maxExclusive);
    s.winRate = random.Range(60, 95);
    // Multiplied before dividing, as winRate / 100 would be 0 in integers. 45 games at 70 per cent
    // give 3150, so 31 wins and rank 10, both rounded down.
    s.gamesWon = s.gamesPlayed * s.winRate / 100;
    s.rank = s.gamesPlayed * s.winRate / 300;
    return s;
}

// Returns early for no games, which also avoids dividing by zero. Seven significant digits with
// trailing zeros dropped: 1 win in 2 games gives "50%", 1 in 3 gives "33.33333%".
std::string WinRateText(int gamesWon, int gamesPlayed) {
    if (gamesPlayed <= 0) {
        return "0%";
    }
    const double rate = static_cast<double>(gamesWon) / static_cast<double>(gamesPlayed) * 100.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", rate);
    return std::string(buffer) + "%";
}

namespace {

void SetText(Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

std::string BadgePicture(int badge) {
    return "shop/Badges/" + std::to_string(badge);
}

}  // namespace

void UserProfilegamplay::Start() {
    if (fbrequestobject != nullptr) {
        fbrequestobject->SetActive(false);
    }
    // The match screen's rank label reads the drawn figures shortly after start.
    updateotherProfile();
}

// Searches below the active scene's root for the match engine. With no root or no engine the
// answer is false, and LoadProfile then refuses seat 3.
bool UserProfilegamplay::IsRemoteMatchAgainstComputer() const {
    Node* root = Scenes().ActiveRoot();
    const OfflineGameController* engine =
        root != nullptr ? root->GetComponentInChildren<OfflineGameController>(true) : nullptr;
    return engine != nullptr && engine->IsRemoteMatch();
}

void UserProfilegamplay::ShowPicture(Image* slot, const std::string& sprite) {
    if (slot != nullptr) {
        slot->SetSpriteIfPresent(sprite);
    }
}

void UserProfilegamplay::ShowPanel() {
    if (UserProfilePanel != nullptr) {
        UserProfilePanel->SetActive(true);
    }
}

void UserProfilegamplay::CloseProfile() {
    if (UserProfilePanel != nullptr) {
        UserProfilePanel->SetActive(false);
    }
}

// Seat 1 shows the player and seat 3 the opponent, the latter only in a remote match. Seats 2 and
// 4, and seat 3 otherwise, get the vibration and toast and leave the panel as it is; other numbers
// do nothing.
void UserProfilegamplay::LoadProfile(int num) {
    switch (num) {
        case 1:
            updatemyProfile();
            isotheruser = false;
            return;
        case 3:
            if (IsRemoteMatchAgainstComputer()) {
                updateotherProfile();
                isotheruser = true;
                return;
            }
            [[fallthrough]];
        case 2:
        case 4:
            GetVibration().Vibrate(VibrationPattern::kError);
            GetToasts().ShowPlatform(kNotOnlineToast, true);
            return;
        default:
            return;
    }
}

// The first call draws and stores the figures; later calls only read them back and open the panel.
// Picture, badge and name are refreshed from the store on both paths.
void UserProfilegamplay::updateotherProfile() {
    SettingsStore& store = Store();
    if (fbrequestobject != nullptr) {
        fbrequestobject->SetActive(true);
    }
    // One roster index selects both the picture and the name, so the two stay matched.
    const int n = store.GetInt(keys::kOnlinePlayerNum, 0);
    ShowPicture(profilePic, OpponentPicture(n));
    ShowPicture(profileBadge, BadgePicture(store.GetInt(keys::kBadgeOther, 0)));
    const auto& names = OpponentRosterNames();
    // An entry outside the roster (stored data from elsewhere) keeps the name shown.
    if (n >= 0 && n < static_cast<int>(names.size())) {
        SetText(MyName, names[n]);
    }

    // Drawing again on a later call would change the opponent's figures between two openings of
    // the panel.
    if (firstTime) {
        const OpponentStats s = DrawOpponentStats(Rand());
        GetLog().Write(std::to_string(s.currentCoins));
        SetText(TotalCoins, GetAbreviation(s.totalCoins));
        SetText(CurrentMoney, GetAbreviation(s.currentCoins));
        SetText(GamesPlayed, std::to_string(s.gamesPlayed));
        SetText(GamesWon, std::to_string(s.gamesWon));
        SetText(Rank, std::to_string(s.rank));
        // Shows the drawn rate, not one worked out from the rounded-down wins: 31 wins in 45 games
        // would read 68.88889% where 70% was drawn.
        SetText(WinRate, std::to_string(s.winRate) + "%");
        // All six figures must be stored before firstTime is cleared, since the later path takes
        // its numbers from these keys alone.
        store.SetInt(keys::kOthertotalmoneyrand, s.totalCoins);
        store.SetInt(keys::kOthercurrentmoneyrand, s.currentCoins);
        store.SetInt(keys::kOthertotalgamesrand, s.gamesPlayed);
        store.SetInt(keys::kOthergameswonrand, s.gamesWon);
        store.SetInt(keys::kOtherwinrationrand, s.winRate);
        store.SetInt(keys::kOtherPlayerRank, s.rank);
        // isotheruser starts out false, so the draw made on start fills the labels without opening
        // the panel.
        if (isotheruser) {
            ShowPanel();
        }
        isotheruser = false;
        firstTime = false;
        return;
    }
    SetText(TotalCoins, GetAbreviation(ReadCount(store, keys::kOthertotalmoneyrand)));
    SetText(CurrentMoney, GetAbreviation(ReadCount(store, keys::kOthercurrentmoneyrand)));
    SetText(GamesPlayed, FormatFullNumber(ReadCount(store, keys::kOthertotalgamesrand)));
    SetText(GamesWon, FormatFullNumber(ReadCount(store, keys::kOthergameswonrand)));
    SetText(WinRate, FormatFullNumber(ReadCount(store, keys::kOtherwinrationrand)) + "%");
    SetText(Rank, FormatFullNumber(ReadCount(store, keys::kOtherPlayerRank)));
    ShowPanel();
}

// Reads the store afresh at each call, so the figures follow the latest saved counts. The friend
// area is hidden here and switched back on by updateotherProfile.
void UserProfilegamplay::updatemyProfile() {
    App& app = GetApp();
    const SettingsStore& store = app.Store();
    ShowPicture(profilePic, PlayerPictureSprite(app));
    ShowPicture(profileBadge, BadgePicture(store.GetInt(keys::kBadgeNum, 0)));
    if (fbrequestobject != nullptr) {
        fbrequestobject->SetActive(false);
    }
    SetText(TotalCoins, GetAbreviation(ReadCount(store, keys::kTotalCoins)));
    SetText(CurrentMoney, GetAbreviation(ReadCount(store, keys::kCoins)));
    SetText(MyName, ShownPlayerName(store));
    // These two counts feed their own labels and the win rate, so the three agree with each other.
    const int played = ReadCount(store, keys::kGamesPlayed);
    const int won = ReadCount(store, keys::kGamesWon);
    SetText(GamesPlayed, std::to_string(played));
    SetText(GamesWon, std::to_string(won));
    SetText(Rank, std::to_string(ReadCount(store, keys::kRank, keys::kRankDefault)));
    SetText(WinRate, WinRateText(won, played));
    ShowPanel();
}

// Sends nothing itself: after two seconds it changes the caption, writes a log line and shows a
// toast. The button is disabled at once, so a second press during the delay stops at the check
// above and queues no second toast.
void UserProfilegamplay::sendFbRequest() {
    if (fbrequestbutton == nullptr || !fbrequestbutton->Interactable()) {
        return;
    }
    fbrequestbutton->SetInteractable(false);
    Invoke("sendFbRequest", kRequestDelay, [this] {
        if (fbrequestbutton != nullptr) {
            if (Text* caption = fbrequestbutton->GetNode().GetComponentInChildren<Text>(true)) {
                caption->SetText(kRequestSent);
            }
        }
        GetLog().Write(kRequestSent);
        GetToasts().ShowPlatform(kRequestSentToast, true);
    });
}

namespace {

constexpr Vec2 kCardSize{900.0f, 1320.0f};

// Returns the value label for the caller to fill; the caption is fixed. Positions are centres
// within the 760-wide row: the caption spans 20 to 380 and the value 380 to 740, leaving 20 at
// either end.
Text& AddStatRow(Node& card, const std::string& name, const std::string& caption, float y) {
    Node& row = ui::Child(card, name + "Row", {kCardSize.x / 2.0f, y}, {760.0f, 86.0f});
    row.AddComponent<Image>("ui/pill").SetSliced(40.0f);
    row.GetComponent<Image>()->SetRaycastTarget(false);
    Text& label = ui::AddText(row, "Caption", caption, {200.0f, 43.0f}, {360.0f, 70.0f}, 38);
    label.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    Text& value = ui::AddText(row, name, "0", {560.0f, 43.0f}, {360.0f, 70.0f}, 40, ui::kGold);
    value.SetAlignment(HAlign::kRight, VAlign::kMiddle);
    return value;
}

}  // namespace

UserProfilegamplay& BuildOpponentProfilePanel(Node& parent) {
    Node& holder = parent.CreateChild("UserProfilegamplay");
    holder.Stretch();
    UserProfilegamplay& profile = holder.AddComponent<UserProfilegamplay>();

    Node& card = ui::AddModal(holder, "UserProfilePanel", {540.0f, 960.0f}, kCardSize, "Profile");
    // The card's parent is what gets shown and hidden, so the whole modal goes with it and not
    // just the card.
    Node& panel = *card.Parent();
    profile.UserProfilePanel = &panel;

    // The round picture first, so the frame's ring covers its edge.
    Node& picture = ui::Child(card, "profilePic", {kCardSize.x / 2.0f, 290.0f}, {204.0f, 204.0f});
    profile.profilePic = &picture.AddComponent<RoundImage>(kDefaultPlayerPicture);
    profile.profilePic->SetRaycastTarget(false);
    Node& frame = ui::Child(card, "Frame", {kCardSize.x / 2.0f, 290.0f}, {240.0f, 240.0f});
    frame.AddComponent<Image>("ui/avatar_frame").SetRaycastTarget(false);
    // On the frame's lower right, no lower than the frame, so the name keeps clear of both.
    profile.profileBadge =
        &ui::AddImage(card, "profileBadge", "shop/Badges/0", {545.0f, 360.0f}, {100.0f, 100.0f});
    // 290 + 120 is the frame's lower edge: its centre plus half its height of 240. Move the three
    // together.
    profile.MyName = &ui::AddNameUnderRing(card, "MyName", kGuestName, kCardSize.x / 2.0f,
                                           290.0f + 120.0f, 760.0f, 54);

    // Rows are 86 high and 96 apart, which leaves gaps of 10. The last ends at 1097, above the
    // friend area's top at 1125.
    profile.TotalCoins = &AddStatRow(card, "TotalCoins", "Total Coins", 574.0f);
    profile.CurrentMoney = &AddStatRow(card, "CurrentMoney", "Current Coins", 670.0f);
    profile.GamesPlayed = &AddStatRow(card, "GamesPlayed", "Games Played", 766.0f);
    profile.GamesWon = &AddStatRow(card, "GamesWon", "Games Won", 862.0f);
    profile.WinRate = &AddStatRow(card, "WinRate", "Win Rate", 958.0f);
    profile.Rank = &AddStatRow(card, "Rank", "Rank", 1054.0f);

    Node& friendArea =
        ui::Child(card, "fbrequestobject", {kCardSize.x / 2.0f, 1180.0f}, {520.0f, 110.0f});
    profile.fbrequestobject = &friendArea;
    Button& add = ui::AddButton(friendArea, "fbrequestbutton", "ui/button_blue", "Add Friend",
                                {260.0f, 55.0f}, {520.0f, 110.0f}, 44);
    // The handler keeps a reference to the profile component, which sits on the holder above this
    // button in the node tree.
    add.SetHandler(
        "sendFbRequest()", [&profile] { profile.sendFbRequest(); }, profile.TypeName());
    profile.fbrequestbutton = &add;

    Button& close =
        ui::AddIconButton(card, "Close", "ui/buttons/close", {kCardSize.x - 95.0f, 95.0f}, 96.0f);
    close.SetHandler("Hide(UserProfilePanel)", [&panel] { panel.SetActive(false); });

    panel.SetActive(false);
    return profile;
}

}  // namespace korvallo
