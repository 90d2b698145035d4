/*
 * Passes the match's two reward calls on to the piggy bank and coin box, handing each Store().
 */
#include "ludo/screen/match_rewards.h"

#include "platform/app.h"
#include "rewards/coin_box_panel.h"
#include "rewards/piggy_bank.h"

namespace korvallo {

void MatchRewards::SetPiggyAmount(int amount) {
    PiggyBank::SetPiggyAmount(Store(), amount);
}

void MatchRewards::SetCoinCounter() {
    CoinBoxPanel::SetCoinCounter(Store());
}

}  // namespace korvallo
