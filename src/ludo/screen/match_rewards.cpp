#include "ludo/screen/match_rewards.h"

#include "platform/app.h"
#include "rewards/coin_box_panel.h"
#include "rewards/piggy_bank.h"

namespace korvallo {

void MatchRewards::SetPiggyAmount(int amount) {
    PiggyBank::SetPiggyAmount(GetApp().Store(), amount);
}

void MatchRewards::SetCoinCounter() {
    CoinBoxPanel::SetCoinCounter(GetApp().Store());
}

}  // namespace korvallo
