#pragma once
// Balances and counters in the store ("Coins", "GamesWon", "SpinnerTurns", ...): whatever a
// damaged or edited file holds, they read as never below 0 and grow without wrapping.

#include <string_view>

#include "platform/settings_store.h"

namespace korvallo {

// The stored count, 0 for a negative one; `defaultValue` when the key is absent.
int ReadCount(const SettingsStore& store, std::string_view key, int defaultValue = 0);
// Adds `amount` (which may be negative) to the count and keeps the result in 0..2^31-1.
void AddToCount(SettingsStore& store, std::string_view key, int amount, int defaultValue = 0);
// The same through a key that remembers its value (counters a match adds to at every roll).
int ReadCount(const SettingsStore& store, const SettingsStore::Key& key, int defaultValue = 0);
void AddToCount(SettingsStore& store, const SettingsStore::Key& key, int amount,
                int defaultValue = 0);
// The same rule on plain numbers, for counts computed before they are stored.
int SaturatingCount(long long value);

}  // namespace korvallo
