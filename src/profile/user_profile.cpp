/*
 * Copies balances, counts, badge and name from the store into the panel's widgets, working out win
 * rate and rank on the way. The store watches, OnEnable and openprofilepanel all go through
 * updateProfileValues. That method also writes kRank, so kRank has to stay out of the keys watched
 * in Awake, or a refresh could set off another one.
 */
#include "profile/user_profile.h"

#include <string>

#include "core/counters.h"
#include "core/number_format.h"
#include "core/player_name.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/store_watch_holder.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "profile/profile_rules.h"
#include "shop/shop_handler.h"

namespace korvallo {

namespace {
void SetLabel(Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}
}  // namespace

void UserProfile::Awake() {
    for (std::string_view key : {keys::kCoins, keys::kTotalCoins, keys::kGamesPlayed,
                                 keys::kGamesWon, keys::kPlayerName, keys::kBadgeNum}) {
        WatchStoreKey(GetNode(), key, [this] {
            // A hidden panel skips the work; OnEnable catches up when it shows again.
            if (GetNode().ActiveInHierarchy()) {
                updateProfileValues();
            }
        });
    }
}

void UserProfile::OnEnable() {
    updateProfileValues();
}

void UserProfile::openprofilepanel() {
    updateProfileValues();
    if (UserProfilePanel != nullptr) {
        UserProfilePanel->SetActive(true);
    }
}

void UserProfile::updateProfileValues() {
    SettingsStore& store = Store();
    SetLabel(totalCoinsLabel, GetAbreviation(TotalCoins(store)));
    SetLabel(coinsLabel, GetAbreviation(Coins(store)));
    const int played = ReadCount(store, keys::kGamesPlayed);
    const int won = ReadCount(store, keys::kGamesWon);
    SetLabel(gamesPlayedLabel, std::to_string(played));
    SetLabel(gamesWonLabel, std::to_string(won));
    SetLabel(winRateLabel, profile::WinRateText(played, won));
    // With 9 games and 5 wins the rate reads "56%" (55.6 rounded) and the rank is 2, from (5 + 1)
    // / 3.
    const int rank = profile::RankForWins(won);
    store.SetInt(keys::kRank, rank);
    SetLabel(rankLabel, std::to_string(rank));
    SetLabel(nameLabel, ShownPlayerName(store));
    if (badgeImage != nullptr) {
        badgeImage->SetSprite(BadgePictureFor(store.GetInt(keys::kBadgeNum, 0)));
    }
}

}  // namespace korvallo
