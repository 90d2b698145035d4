#include "core/open_bet.h"

#include "core/bet_ledger.h"
#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"

namespace korvallo {

void RecordOpenBet(SettingsStore& store, int stake, OpenBetGame game) {
    if (stake <= 0) {
        return;
    }
    store.SetInt(keys::kOpenBet, stake);
    if (game == OpenBetGame::kOpponentSearch) {
        store.DeleteKey(keys::kOpenBetGame);
    } else {
        store.SetInt(keys::kOpenBetGame, static_cast<int>(game));
    }
}

void CloseOpenBet(SettingsStore& store) {
    store.DeleteKey(keys::kOpenBet);
    store.DeleteKey(keys::kOpenBetGame);
}

OpenBetGame OpenBetGameOf(const SettingsStore& store) {
    return store.GetInt(keys::kOpenBetGame, 0) == static_cast<int>(OpenBetGame::kLuckySevenRoll)
               ? OpenBetGame::kLuckySevenRoll
               : OpenBetGame::kOpponentSearch;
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

std::string OpenBetRefundText(int stake, OpenBetGame game) {
    const std::string coins = FormatFullNumber(stake) + " coins is back.";
    if (game == OpenBetGame::kLuckySevenRoll) {
        return "The last Lucky Seven roll did not finish. Your stake of " + coins;
    }
    return "The last opponent search did not finish. Your bet of " + coins;
}

void SettleOpenBetAtStart(App& app, int resumableBetMatch) {
    SettingsStore& store = app.Store();
    const OpenBetGame game = OpenBetGameOf(store);
    // A remote search is settled by its match in the ledger; the open bet beside it (or one
    // written before the ledger) refunds only what the ledger has not.
    int refund = SettleBetMatchesAtStart(store, resumableBetMatch);
    if (refund > 0 && game == OpenBetGame::kOpponentSearch) {
        CloseOpenBet(store);
    } else {
        refund += SettleOpenBet(store);
    }
    if (refund <= 0) {
        return;
    }
    app.GetLog().Write("Open bet of " + std::to_string(refund) + " coins refunded");
    app.GetToasts().ShowPlatform(OpenBetRefundText(refund, game), true);
    // The refund must not wait for a frame that a second kill could prevent.
    app.Store().Flush();
}

}  // namespace korvallo
