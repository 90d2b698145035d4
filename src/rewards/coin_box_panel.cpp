/*
 * Turns the stored win count into what the panel shows and trades a full box for gems.
 * SetCoinCounter adds wins without applying the box's limit, so OnEnable cuts the stored count
 * back before Show draws it. CollectReward depends on that cut, since it pays only when the count
 * equals kCoinBoxWins.
 */
#include "rewards/coin_box_panel.h"

#include <algorithm>

#include "core/counters.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

CoinBoxView CoinBoxViewFor(int wins) {
    // 7 wins give "7/20" and a fill of 0.35; 25 count as 20 and a negative count as 0. The "/20"
    // in the texts is written out, so it has to change along with kCoinBoxWins.
    const int shown = std::clamp(wins, 0, kCoinBoxWins);
    CoinBoxView view;
    view.counter = std::to_string(shown) + "/20";
    view.kills = std::to_string(shown) + "/20 Kills";
    view.message = shown < kCoinBoxWins ? "Win 20 Games to collect Reward"
                                        : "You won 20 Gems \n Now its Time for Reward";
    view.fill = static_cast<float>(shown) / static_cast<float>(kCoinBoxWins);
    view.collectable = shown == kCoinBoxWins;
    return view;
}

void CoinBoxPanel::SetCoinCounter(SettingsStore& store) {
    AddToCount(store, keys::kCoinCounter, 1);
}

void CoinBoxPanel::OnEnable() {
    SettingsStore& store = Store();
    // Wins beyond a full box are dropped, not carried over: 23 is stored as 20.
    if (ReadCount(store, keys::kCoinCounter) > kCoinBoxWins) {
        store.SetInt(keys::kCoinCounter, kCoinBoxWins);
    }
    Show(ReadCount(store, keys::kCoinCounter));
    if (Gems != nullptr) {
        // The member Gems hides the wallet function of the same name, hence the qualified call.
        Gems->SetText(std::to_string(korvallo::Gems(store)));
    }
}

void CoinBoxPanel::Show(int wins) {
    const CoinBoxView view = CoinBoxViewFor(wins);
    if (messageText != nullptr) {
        messageText->SetText(view.message);
    }
    if (collectBtn != nullptr) {
        collectBtn->SetInteractable(view.collectable);
    }
    if (sliderFillImage != nullptr) {
        sliderFillImage->SetFillAmount(view.fill);
    }
    if (coinCounterTxt != nullptr) {
        coinCounterTxt->SetText(view.counter);
    }
    if (coinCounter2 != nullptr) {
        coinCounter2->SetText(view.kills);
    }
}

void CoinBoxPanel::CollectReward() {
    SettingsStore& store = Store();
    if (ReadCount(store, keys::kCoinCounter) != kCoinBoxWins) {
        return;
    }
    AddGems(store, kCoinBoxGems);
    // Emptying the count makes a second press fail the check above and pay nothing.
    store.SetInt(keys::kCoinCounter, 0);
    if (Gems != nullptr) {
        Gems->SetText(std::to_string(korvallo::Gems(store)));
    }
    Show(0);
    if (onBalanceChanged) {
        onBalanceChanged();
    }
}

}  // namespace korvallo
