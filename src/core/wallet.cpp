/*
 * Keeps the coin and gem balances and the coin total in the settings store, with no state of its
 * own. The public functions pick the key and leave the arithmetic to three shared helpers, so both
 * currencies follow the same rules.
 */
#include "core/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/counters.h"
#include "core/store_keys.h"
#include "platform/settings_store.h"

namespace korvallo {

namespace {

bool Spend(SettingsStore& store, std::string_view key, int price) {
    const int balance = ReadCount(store, key);
    // A negative price is refused because subtracting it would raise the balance. A price equal to
    // the balance is allowed and leaves 0; a refusal writes nothing.
    if (price < 0 || balance < price) {
        return false;
    }
    store.SetInt(key, balance - price);
    return true;
}

int Shortfall(const SettingsStore& store, std::string_view key, int price) {
    // 64 bits keep the subtraction from overflowing for a very negative price. Price 500 with 120
    // held gives 380; with 600 held it gives 0.
    const std::int64_t missing = std::int64_t{price} - ReadCount(store, key);
    return missing > 0
               ? static_cast<int>(std::min<std::int64_t>(missing, std::numeric_limits<int>::max()))
               : 0;
}

void Add(SettingsStore& store, std::string_view key, int amount) {
    // Zero and negative amounts leave the store untouched, so adding cannot be used to spend.
    if (amount <= 0) {
        return;
    }
    AddToCount(store, key, amount);
}

}  // namespace

int Coins(const SettingsStore& store) {
    return ReadCount(store, keys::kCoins);
}

int Gems(const SettingsStore& store) {
    return ReadCount(store, keys::kGems);
}

int TotalCoins(const SettingsStore& store) {
    return ReadCount(store, keys::kTotalCoins);
}

bool SpendCoins(SettingsStore& store, int price) {
    return Spend(store, keys::kCoins, price);
}

bool SpendGems(SettingsStore& store, int price) {
    return Spend(store, keys::kGems, price);
}

int CoinShortfall(const SettingsStore& store, int price) {
    return Shortfall(store, keys::kCoins, price);
}

int GemShortfall(const SettingsStore& store, int price) {
    return Shortfall(store, keys::kGems, price);
}

void AddCoins(SettingsStore& store, int amount) {
    Add(store, keys::kCoins, amount);
}

void AddTotalCoins(SettingsStore& store, int amount) {
    Add(store, keys::kTotalCoins, amount);
}

void AddGems(SettingsStore& store, int amount) {
    Add(store, keys::kGems, amount);
}

// The two amounts are independent: one goes to the spendable balance, the other to the total,
// which spending does not lower.
void EarnCoins(SettingsStore& store, int coins, int lifetime) {
    AddCoins(store, coins);
    AddTotalCoins(store, lifetime);
}

void ApplyCoinFloor(SettingsStore& store) {
    // Reads the raw number, so a stored -5 is replaced by 0, while 1 and above stay as they are.
    if (store.GetInt(keys::kCoins) < 1) {
        store.SetInt(keys::kCoins, 0);
    }
}

}  // namespace korvallo
