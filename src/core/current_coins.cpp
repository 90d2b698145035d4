#include "core/current_coins.h"

#include "core/number_format.h"
#include "core/wallet.h"

namespace korvallo {

std::string CurrentCoinsText(const SettingsStore& store) {
    return "Current Coins: " + FormatFullNumber(Coins(store));
}

void CurrentCoins::OnEnable() {
    if (setText_) {
        setText_(CurrentCoinsText(store_));
    }
}

}  // namespace korvallo
