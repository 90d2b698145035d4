#include "core/open_bet.h"

#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"

namespace korvallo {

void RecordOpenBet(SettingsStore& store, int stake) {
    if (stake > 0) {
        store.SetInt(keys::kOpenBet, stake);
    }
}

void CloseOpenBet(SettingsStore& store) {
    store.DeleteKey(keys::kOpenBet);
}

int SettleOpenBet(SettingsStore& store) {
    if (!store.HasKey(keys::kOpenBet)) {
        return 0;
    }
    const int stake = store.GetInt(keys::kOpenBet, 0);
    CloseOpenBet(store);
    if (stake <= 0) {
        return 0;  // a damaged record pays nothing
    }
    // Only the balance comes back: the stake was never earned, so the lifetime count stays.
    AddCoins(store, stake);
    return stake;
}

std::string OpenBetRefundText(int stake) {
    return "The last opponent search did not finish. Your bet of " + FormatFullNumber(stake) +
           " coins is back.";
}

void SettleOpenBetAtStart(App& app) {
    const int refund = SettleOpenBet(app.Store());
    if (refund <= 0) {
        return;
    }
    app.GetLog().Write("Open bet of " + std::to_string(refund) + " coins refunded");
    app.GetToasts().ShowPlatform(OpenBetRefundText(refund), true);
    // The refund must not wait for a frame that a second kill could prevent.
    app.Store().Flush();
}

}  // namespace korvallo
