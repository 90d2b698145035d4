#include "core/player_name.h"

#include "core/store_keys.h"
#include "platform/settings_store.h"

namespace korvallo {

std::string ShownPlayerName(const SettingsStore& store) {
    std::string name = store.GetString(keys::kPlayerName, "");
    return name.empty() ? kGuestName : name;
}

}  // namespace korvallo
