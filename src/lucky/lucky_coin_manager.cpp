/*
 * Keeps the Lucky Seven stake on its ladder and writes it to the settings store, where the roll
 * picks it up. Plus and minus both go through Step, which works out the payouts anew and refreshes
 * the labels; each enable starts again at 500.
 */
#include "lucky/lucky_coin_manager.h"

#include <string>

#include "core/number_format.h"
#include "core/store_keys.h"
#include "lucky/lucky_dice_control.h"
#include "lucky/lucky_rules.h"
#include "platform/app.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

void LuckyCoinManager::OnEnable() {
    value = lucky::kLowestStake;
    Store().SetInt(keys::kLuckyDiceValue, value);
    // These factors repeat PayoutMultiple's 2 and 3, so a change to one needs the other: a stake
    // of 500 shows 1,000 and 1,500.
    x2 = value * 2;
    x3 = value * 3;
    ShowLabels();
}

void LuckyCoinManager::OnPlusButtonClick() {
    Step(lucky::StakeUp(value));
}

void LuckyCoinManager::OnMinusButtonClick() {
    Step(lucky::StakeDown(value));
}

void LuckyCoinManager::Step(int next) {
    // The stake of a roll in flight was taken already; a new one waits for the result.
    const bool rolling = diceControl != nullptr && diceControl->Rolling();
    // A stake off the ladder arrives as -1 and is refused here; at the top, 5,000 comes back as
    // 5,000 and is simply stored again.
    if (next > 0 && !rolling) {
        value = next;
        Store().SetInt(keys::kLuckyDiceValue, value);
        x2 = value * 2;
        x3 = value * 3;
    }
    ShowLabels();
}

void LuckyCoinManager::ShowLabels() {
    if (entryFeeTxt != nullptr) {
        entryFeeTxt->SetText(GetAbreviation(value));
    }
    if (upto6Txt != nullptr) {
        upto6Txt->SetText(GetAbreviation(x2));
    }
    if (lucky7Txt != nullptr) {
        lucky7Txt->SetText(GetAbreviation(x3));
    }
    if (above8Txt != nullptr) {
        above8Txt->SetText(GetAbreviation(x2));
    }
    if (stakeChip != nullptr && lucky::IsOnLadder(value)) {
        stakeChip->SetSprite("Lucky/chip_" + std::to_string(value));
    }
}

}  // namespace korvallo
