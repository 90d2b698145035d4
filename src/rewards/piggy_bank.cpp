/*
 * Adds to a stored coin count and later moves the whole count into the wallet on a tap. The count
 * lives in the settings store and is not cached here, so the label is right after any change once
 * ShowSaved reads it again.
 */
#include "rewards/piggy_bank.h"

#include <string>

#include "core/counters.h"
#include "core/number_format.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/widgets/text.h"

namespace korvallo {

void PiggyBank::SetPiggyAmount(SettingsStore& store, int amount) {
    if (amount <= 0) {
        return;
    }
    // Integer division: 2,500 adds 250, 19 adds 1, and an amount below 10 adds 0.
    AddToCount(store, keys::kPiggyBank, amount / 10);
}

void PiggyBank::OnEnable() {
    if (audioManager == nullptr) {
        audioManager = FindAudioMangerOverall(GetApp());
    }
    ShowSaved();
}

void PiggyBank::ShowSaved() {
    if (coinText != nullptr) {
        coinText->SetText(GetAbreviation(ReadCount(Store(), keys::kPiggyBank)));
    }
}

void PiggyBank::OnPiggyButtonClick() {
    SettingsStore& store = Store();
    // Read before the key is zeroed, because the payout and the toast both need the old count.
    const int saved = ReadCount(store, keys::kPiggyBank);
    EarnCoins(store, saved, saved);
    // Emptied in the same frame as the payout, so both reach the file in one commit.
    store.SetInt(keys::kPiggyBank, 0);
    if (audioManager != nullptr) {
        audioManager->CoinSoundPlay();
    }
    if (onBalanceChanged) {
        onBalanceChanged();
    }
    PiggyBankOpen();
    GetVibration().Vibrate(VibrationPattern::kPop);
    GetToasts().ShowPlatform(std::to_string(saved) + " Coins Added", false);
    ShowSaved();
}

void PiggyBank::PiggyBankOpen() {
    if (anim != nullptr) {
        anim->SetTrigger(kOpenTrigger);
    }
}

}  // namespace korvallo
