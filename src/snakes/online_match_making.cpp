/*
 * Plays out a simulated search for an opponent and then starts the remote match. The stake is
 * already taken and the doubled sum stored when this screen opens. OnEnable shows the player and
 * the prize and starts Search, which waits, draws a name from the list, shows it and loads the
 * match. Until the draw, LeaveSearch can end it by giving up the stake.
 */
#include "snakes/online_match_making.h"

#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/open_bet.h"
#include "core/opponent_roster.h"
#include "core/player_name.h"
#include "core/player_picture.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/motion/camera_shake.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "snakes/match_screens.h"
#include "snakes/player_labels.h"
#include "snakes/scene_changer.h"
#include "snakes/sound_cue.h"

namespace korvallo::snakes {

void OnlineMatchMaking::OnEnable() {
    App& app = GetApp();
    SettingsStore& store = app.Store();
    if (backButton != nullptr) {
        backButton->SetActive(true);
    }
    if (myPicture != nullptr) {
        myPicture->SetSpriteIfPresent(PlayerPictureSprite(app));
    }
    if (myName != nullptr) {
        myName->SetText(ShownPlayerName(store));
    }
    if (prize != nullptr) {
        prize->SetText(std::to_string(store.GetInt(keys::kTotalBetMoneySAndL, 0)));
    }
    StartTask(Search(), "Search");
}

void OnlineMatchMaking::LeaveSearch() {
    // Leaving forfeits the stake: it is not an unfinished search to refund on the next start.
    CloseOpenBet(Store());
    ForfeitBetMatch(Store(), BetMatchIn(Store(), BetGame::kSnakes, BetState::kSearching));
    Scenes().Load(kMenuScene);
}

Task OnlineMatchMaking::Search() {
    co_await Wait(kSearchSeconds);
    App& app = GetApp();
    SettingsStore& store = app.Store();
    if (shake != nullptr) {
        shake->Shake(0.8f, kShakeSize, 30.0f);
    }
    if (ScrollAnimation != nullptr) {
        ScrollAnimation->SetActive(false);
    }
    app.GetVibration().VibrateIf(store.GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1,
                                 VibrationPattern::kError);
    // The opponent is found: leaving now would strand the search, the stake is already spent.
    if (backButton != nullptr) {
        backButton->SetActive(false);
    }
    const int count = static_cast<int>(names.size());
    // An empty list gives 0: a picture is still shown, but the name label keeps its text because n
    // < count fails.
    const int n = count > 0 ? app.Rand().Range(0, count) : 0;
    drawn_ = n;
    if (otherPicture != nullptr) {
        otherPicture->SetSpriteIfPresent(OpponentPicture(n));
    }
    if (otherName != nullptr && n < count) {
        otherName->SetText(names[n]);
    }
    // Stores the number, not the name, so whoever reads it needs the same list in the same order.
    store.SetInt(keys::kOnlineBotProfileNumber, n);
    PlayCue(app, kCoinSound);

    co_await Wait(kRevealSeconds);
    // Counted after the reveal, so a search that was left does not add a game.
    AddToCount(store, keys::kGamesPlayed, 1);
    BeginBetMatch(store, BetGame::kSnakes);
    // The remote opponent is played by the computer, hence both switches are on.
    WriteMatchMode(store, true, true);
    app.Scenes().Load(kRemoteScene);
}

}  // namespace korvallo::snakes
