#pragma once
// Items bought once and kept: the key stores its own name as the proof of ownership.

#include <string_view>

namespace korvallo {

class SettingsStore;

// Owned only when the key holds exactly its own text; "1", "" or absence mean not owned.
bool IsOwned(const SettingsStore& store, std::string_view ownershipKey);
void MarkOwned(SettingsStore& store, std::string_view ownershipKey);

}  // namespace korvallo
