#include "lucky/lucky_dice_control.h"

#include <string>

#include "core/number_format.h"
#include "core/open_bet.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "lucky/lucky_dice.h"
#include "lucky/lucky_ui_manager.h"
#include "platform/app.h"
#include "platform/input_router.h"
#include "platform/node.h"
#include "platform/scene_manager.h"
#include "platform/toasts.h"
#include "platform/widgets/text.h"

namespace korvallo {

void LuckyDiceControl::OnEnable() {
    rolling_ = false;
    leaving_ = false;
    ui::SetShown(StopUIInterectable, false);
    ui::SetShown(winPanel, false);
    ui::SetShown(losePanel, false);
    ShowBetZones(true);
    ui::SetShown(DiceRollBtn, true);
    if (sumTxt != nullptr) {
        sumTxt->SetText("");
    }
    UpdateBalances();
}

void LuckyDiceControl::OnDisable() {
    rolling_ = false;
}

void LuckyDiceControl::Update(float /*deltaTime*/) {
    if (Input().BackPressed()) {
        BackToMenu();
    }
}

void LuckyDiceControl::UpdateBalances() {
    // Refreshed by hand, not bound to the store: a win shows on the label only when the
    // result panel closes, while the stake shows as taken at once. Gems are bound.
    if (CoinsTxt != nullptr) {
        CoinsTxt->SetText(GetAbreviation(Coins(Store())));
    }
}

void LuckyDiceControl::OnDiceButtonClick() {
    // A press while the dice are in the air (a double tap, or automation past the hidden
    // button) is no new bet: the running roll has its stake already.
    if (rolling_) {
        return;
    }
    if (!rollAllowed) {
        GetToasts().ShowPlatform("Please Select Option", false);
        return;
    }
    SettingsStore& store = Store();
    const int stake = store.GetInt(keys::kLuckyDiceValue, lucky::kLowestStake);
    if (Coins(store) < stake || !SpendCoins(store, stake)) {
        GetToasts().ShowPlatform("Not Enough Money", false);
        return;
    }
    // Until the payout the stake is an open bet: a kill during the roll gives it back at the
    // next start instead of keeping it with no result.
    RecordOpenBet(store, stake, OpenBetGame::kLuckySevenRoll);
    rolling_ = true;
    rollAllowed = false;
    coins = stake;
    rolledChoice_ = choices != nullptr ? choices->cardtype : lucky::CardSelection::None;
    ui::SetShown(DiceRollBtn, false);
    ui::SetShown(StopUIInterectable, true);
    if (sumTxt != nullptr) {
        sumTxt->SetText("");
    }
    UpdateBalances();
    for (LuckyDice* die : dice) {
        if (die != nullptr) {
            die->RollDice();
        }
    }
    StartTask(CheckValue(), "CheckValue");
}

Task LuckyDiceControl::CheckValue() {
    // Paced like the dice's tumble, so the sum is read after both dice show their faces.
    co_await Wait(PacedSeconds(GetApp().Display().motion, static_cast<float>(kSettleSeconds)));
    const int sum = dice1Thrown + dice2Thrown;
    if (sumTxt != nullptr) {
        sumTxt->SetText(std::to_string(dice1Thrown) + " + " + std::to_string(dice2Thrown) + " = " +
                        std::to_string(sum));
    }
    reward = lucky::Payout(rolledChoice_, dice1Thrown, dice2Thrown, coins);
    CloseOpenBet(Store());
    if (reward > 0) {
        // Winnings here are no match earnings: the lifetime counter stays as it is.
        AddCoins(Store(), reward);
        PlaySound(WinAudio);
        if (rolledChoice_ == lucky::CardSelection::Upto6) {
            GetLog().Write("You Win");
        }
        if (rewardTxt != nullptr) {
            rewardTxt->SetText("+" + GetAbreviation(reward));
        }
        ShowBetZones(false);
        ui::SetShown(winPanel, true);
    } else {
        PlaySound(LoseAudio);
        if (lostTxt != nullptr) {
            lostTxt->SetText("-" + GetAbreviation(coins));
        }
        ShowBetZones(false);
        ui::SetShown(losePanel, true);
    }
    co_await Wait(kResultSeconds);
    ui::SetShown(winPanel, false);
    ui::SetShown(losePanel, false);
    ShowBetZones(true);
    ui::SetShown(DiceRollBtn, true);
    ui::SetShown(StopUIInterectable, false);
    rolling_ = false;
    rollAllowed = true;
    UpdateBalances();
}

void LuckyDiceControl::BackToMenu() {
    if (rolling_ || leaving_) {
        return;
    }
    leaving_ = true;
    Scenes().Load("Splash");
}

void LuckyDiceControl::ShowBetZones(bool shown) {
    for (Node* zone : betZones) {
        ui::SetShown(zone, shown);
    }
}

void LuckyDiceControl::PlaySound(const std::string& clip) {
    App& app = GetApp();
    if (app.Store().GetInt(keys::kPlayerSound, 1) == 1) {
        app.GetAudio().PlayEffect(clip);
    }
}

}  // namespace korvallo
