#include "core/purchase.h"

#include "core/number_format.h"
#include "core/ownership.h"
#include "core/wallet.h"
#include "platform/settings_store.h"

namespace korvallo {

PurchaseResult BuyOwnership(SettingsStore& store, std::string_view ownershipKey, Price price) {
    PurchaseResult result;
    result.price = price;
    if (price.amount < 0) {
        result.outcome = PurchaseOutcome::kBadPrice;
        return result;
    }
    if (IsOwned(store, ownershipKey)) {
        result.outcome = PurchaseOutcome::kAlreadyOwned;
        return result;
    }
    const bool gems = price.currency == Currency::kGems;
    const bool paid = gems ? SpendGems(store, price.amount) : SpendCoins(store, price.amount);
    if (!paid) {
        result.outcome = PurchaseOutcome::kShortfall;
        result.shortfall =
            gems ? GemShortfall(store, price.amount) : CoinShortfall(store, price.amount);
        return result;
    }
    MarkOwned(store, ownershipKey);
    // Both writes are pending in the same frame; committing now keeps them in one
    // transaction whatever else the frame goes on to do.
    store.Flush();
    result.outcome = PurchaseOutcome::kBought;
    return result;
}

std::string ShortfallMessage(int shortfall, Currency currency) {
    return FormatFullNumber(shortfall) +
           (currency == Currency::kGems ? " Gems Needed to Buy" : " Coins Needed to Buy");
}

}  // namespace korvallo
