#pragma once
// The only way money moves: coins, gems and the lifetime coin counter in the settings store.
// A balance reads as at least 0 whatever the file holds, so a damaged value is never a debt.

namespace korvallo {

class SettingsStore;

int Coins(const SettingsStore& store);
int Gems(const SettingsStore& store);
int TotalCoins(const SettingsStore& store);

// Charges only when the balance covers the price; otherwise (or for a negative price) returns
// false and changes nothing, so the caller can report the shortfall in its own words.
bool SpendCoins(SettingsStore& store, int price);
bool SpendGems(SettingsStore& store, int price);
// What is missing for `price`, 0 when the balance covers it.
int CoinShortfall(const SettingsStore& store, int price);
int GemShortfall(const SettingsStore& store, int price);

// Earnings saturate at the 32-bit maximum: a rich player's balance must not wrap to a debt.
// A negative amount is no earning and is ignored.
void AddCoins(SettingsStore& store, int amount);
void AddTotalCoins(SettingsStore& store, int amount);
void AddGems(SettingsStore& store, int amount);
// The usual win or reward: `coins` to the balance, `lifetime` to "TotalCoins".
void EarnCoins(SettingsStore& store, int coins, int lifetime);

// The main menu's rule whenever it opens or refreshes its balances: "Coins" below 1 is written
// back as 0. Gems and the lifetime counter are only read as at least 0, not rewritten.
void ApplyCoinFloor(SettingsStore& store);

}  // namespace korvallo
