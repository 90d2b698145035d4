/*
 * Keeps the choices for a Snakes-and-Ladders match in the settings store: the bet, the board skin
 * and the two seat names. Each component brings its widgets in line when it is enabled, then
 * writes to the store as buttons are pressed or text changes. The store is the link to other code:
 * SceneChanger takes the stake from the same key, not from the labels here.
 */
#include "snakes/menu_components.h"

#include <cstdint>

#include "core/number_format.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "snakes/bet_ladder.h"
#include "snakes/board_skins.h"

namespace korvallo::snakes {

void CoinManager::OnEnable() {
    Store().SetInt(keys::kSnakeCoinValue, kOpeningBet);
    value = kOpeningBet;
    reward = kOpeningBet * 2;
    if (entryFeeTxt != nullptr) {
        entryFeeTxt->SetText(std::to_string(kOpeningBet));
    }
    if (rewardTxt != nullptr) {
        rewardTxt->SetText(GetAbreviation(reward));
    }
}

// A step to the bet already stored changes nothing. Otherwise the reward is twice the stake: a bet
// of 500 gives a reward of 1000.
void CoinManager::Step(int next) {
    SettingsStore& store = Store();
    if (next == store.GetInt(keys::kSnakeCoinValue, 0)) {
        return;
    }
    store.SetInt(keys::kSnakeCoinValue, next);
    value = next;
    reward = next * 2;
    if (entryFeeTxt != nullptr) {
        entryFeeTxt->SetText(GetAbreviation(value));
    }
    if (rewardTxt != nullptr) {
        rewardTxt->SetText(GetAbreviation(reward));
    }
}

void CoinManager::OnPlusButtonClick() {
    Step(NextBet(Store().GetInt(keys::kSnakeCoinValue, 0)));
}

void CoinManager::OnMinusButtonClick() {
    Step(PreviousBet(Store().GetInt(keys::kSnakeCoinValue, 0)));
}

void BoardSelection::OnEnable() {
    ShowCheck(CheckedSkin(Store().GetInt(keys::kSnakeBoardSelected, 0)));
}

void BoardSelection::SelecterImageEnabled(int num) {
    // A number outside the skins leaves both the stored choice and the visible mark as they were.
    if (num < 0 || num >= kBoardSkins) {
        return;
    }
    Store().SetInt(keys::kSnakeBoardSelected, num);
    ShowCheck(num);
}

void BoardSelection::ShowCheck(int num) {
    // Goes through the whole list, so the old mark goes off as the new one comes on.
    for (size_t i = 0; i < checkImage.size(); ++i) {
        if (checkImage[i] != nullptr) {
            checkImage[i]->SetActive(static_cast<int>(i) == num);
        }
    }
}

void PlayerNames::OnEnable() {
    SettingsStore& store = Store();
    const std::string owner = store.GetString(keys::kPlayerName, "");
    // Filled without notifying, so the stored names come from the two writes below. Field two
    // stays empty although "Player 2" is stored.
    if (playerOneField != nullptr) {
        playerOneField->SetTextWithoutNotify(owner);
    }
    if (playerTwoField != nullptr) {
        playerTwoField->SetTextWithoutNotify("");
    }
    store.SetString(keys::kPlayerOneName, owner);
    store.SetString(keys::kPlayerTwoName, "Player 2");
}

void PlayerNames::SetPlayerOneName(const std::string& name) {
    Store().SetString(keys::kPlayerOneName, name);
}

void PlayerNames::SetPlayerTwoName(const std::string& name) {
    Store().SetString(keys::kPlayerTwoName, name);
}

}  // namespace korvallo::snakes
