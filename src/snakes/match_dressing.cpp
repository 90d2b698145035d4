/*
 * Fills the match screens' names, pictures, bets and board skin from the settings store when their
 * components are enabled, skipping widgets whose pointers are null. A remote match fills the
 * player's own side at once and the opponent's side in a task after a delay. Where the code itself
 * picks the second player's name, it stores that name as well, so label and store agree.
 */
#include "snakes/match_dressing.h"

#include <cstdint>

#include "core/opponent_roster.h"
#include "core/player_name.h"
#include "core/player_picture.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "snakes/board_skins.h"
#include "snakes/player_labels.h"

namespace korvallo::snakes {

namespace {

void SetLabel(Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetPicture(Image* image, const std::string& sprite) {
    if (image != nullptr) {
        image->SetSpriteIfPresent(sprite);
    }
}

}  // namespace

int CheckedOpponent(int stored, int count) {
    // With an empty list this still returns 0, so the caller must compare the result with the
    // count before indexing.
    return stored >= 0 && stored < count ? stored : 0;
}

void SetPlayerNames::OnEnable() {
    App& app = GetApp();
    SettingsStore& store = app.Store();
    SetPicture(boardImage, BoardSprite(store.GetInt(keys::kSnakeBoardSelected, 0)));
    if (store.GetInt(keys::kComputer, 0) == 1) {
        SetLabel(playerOneText, ShownPlayerName(store));
        store.SetString(keys::kPlayerTwoName, "Computer");
        SetLabel(playerTwoText, "Computer");
        SetPicture(playerOnePicture, PlayerPictureSprite(app));
        SetPicture(playerTwoPicture, "ui/buttons/computer");
        return;
    }
    SetLabel(playerOneText, SeatLabel(store.GetString(keys::kPlayerOneName, ""), 1));
    SetLabel(playerTwoText, SeatLabel(store.GetString(keys::kPlayerTwoName, ""), 2));
}

void OnlinePlayerProfile::OnEnable() {
    App& app = GetApp();
    SettingsStore& store = app.Store();
    SetPicture(badge, "shop/Badges/" + std::to_string(store.GetInt(keys::kBadgeNum, 0)));
    SetPicture(boardImage, BoardSprite(store.GetInt(keys::kSnakeBoardSelected, 0)));
    SetPicture(myPicture, PlayerPictureSprite(app));
    SetLabel(myName, ShownPlayerName(store));
    const int bet = store.GetInt(keys::kSnakeCoinValue, 0);
    SetLabel(myBet, std::to_string(bet));
    SetLabel(otherBet, std::to_string(bet));
    // Widened before doubling, because a bet above 1,073,741,823 would overflow an int; a bet of
    // 500 shows 1000.
    SetLabel(winAmount, std::to_string(static_cast<std::int64_t>(bet) * 2));
    StartTask(ShowOpponent());
}

Task OnlinePlayerProfile::ShowOpponent() {
    co_await Wait(kOpponentDelay);
    SettingsStore& store = Store();
    const int count = static_cast<int>(names.size());
    const int n = CheckedOpponent(store.GetInt(keys::kOnlineBotProfileNumber, 0), count);
    SetPicture(otherPicture, OpponentPicture(n));
    // False only for an empty name list, where index 0 does not exist; the stored name then stays
    // as it was.
    if (n < count) {
        SetLabel(otherName, names[n]);
        store.SetString(keys::kPlayerTwoName, names[n]);
    }
}

}  // namespace korvallo::snakes
