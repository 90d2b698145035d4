#pragma once
// The one rule for the name the player is shown under: the stored "PlayerName", or "User"
// for a guest who has not set one.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvallo {

class SettingsStore;

inline constexpr const char* kGuestName = "User";

std::string ShownPlayerName(const SettingsStore& store);

// The longest name the name panel takes, in characters.
inline constexpr size_t kPlayerNameLimit = 16;

// A name as the name field keeps it: one line of valid UTF-8 without control characters
// (neither block), at most `limit` characters.
std::string CleanNameText(std::string_view text, size_t limit = kPlayerNameLimit);

// A name from outside the game (a social account) made fit to store and show: cleaned as a
// typed one, without the spaces around it.
std::string CleanPlayerName(std::string_view name);

}  // namespace korvallo
