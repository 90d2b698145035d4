#pragma once
// Buying something kept for good (a dice skin, an avatar): the charge and the ownership flag
// reach the store file together, so a kill can neither take the money without the item nor
// give the item without the money.

#include <string>
#include <string_view>

namespace korvallo {

class SettingsStore;

enum class Currency { kCoins, kGems };

struct Price {
    Currency currency = Currency::kCoins;
    int amount = 0;
};

enum class PurchaseOutcome {
    kBought,
    kAlreadyOwned,  // nothing charged a second time
    kShortfall,     // the balance does not cover the price; nothing changed
    kBadPrice,      // a negative price is no sale
};

struct PurchaseResult {
    PurchaseOutcome outcome = PurchaseOutcome::kBadPrice;
    Price price;
    int shortfall = 0;  // what is missing, for kShortfall
};

// Charges `price` and marks `ownershipKey` owned in one commit of the store.
PurchaseResult BuyOwnership(SettingsStore& store, std::string_view ownershipKey, Price price);

// "1,000 Coins Needed to Buy", "10 Gems Needed to Buy".
std::string ShortfallMessage(int shortfall, Currency currency);

}  // namespace korvallo
