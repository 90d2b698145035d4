/*
 * Ownership is a key whose value equals its own name, which MarkOwned writes and IsOwned compares.
 */
#include "core/ownership.h"

#include "platform/settings_store.h"

namespace korvallo {

bool IsOwned(const SettingsStore& store, std::string_view ownershipKey) {
    return store.GetString(ownershipKey) == ownershipKey;
}

void MarkOwned(SettingsStore& store, std::string_view ownershipKey) {
    store.SetString(ownershipKey, ownershipKey);
}

}  // namespace korvallo
