/*
 * Writes the balance into the Text beside the component on each enable; a change while the label
 * stays enabled shows at the next one.
 */
#include "core/current_coins.h"

#include "core/number_format.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

namespace korvallo {

std::string CurrentCoinsText(const SettingsStore& store) {
    return "Current Coins: " + FormatFullNumber(Coins(store));
}

void CurrentCoins::OnEnable() {
    if (auto* label = GetNode().GetComponent<Text>()) {
        label->SetText(CurrentCoinsText(Store()));
    }
}

}  // namespace korvallo
