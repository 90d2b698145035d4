#pragma once
// The one rule for the name the player is shown under: the stored "PlayerName", or "User"
// for a guest who has not set one.

#include <string>

namespace korvallo {

class SettingsStore;

inline constexpr const char* kGuestName = "User";

std::string ShownPlayerName(const SettingsStore& store);

}  // namespace korvallo
