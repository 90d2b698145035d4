#pragma once
// The values a fresh install starts with.

namespace korvallo {

class SettingsStore;

inline constexpr int kFirstRunGems = 20;
inline constexpr int kFirstRunCoins = 10000;

// Run by the main menu each time its screen is enabled, followed by ApplyCoinFloor. When
// "FirstTime" reads 0 it writes "Gems" 20, "Coins" 10000, "TotalCoins" 10000, "FirstTime" 1
// and "SpinnerTurns" 1, in that order, and returns true; afterwards it never writes again,
// even when the coins have run out. Every other key stays absent.
bool ApplyFirstRunDefaults(SettingsStore& store);

}  // namespace korvallo
