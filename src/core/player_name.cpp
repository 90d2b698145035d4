#include "core/player_name.h"

#include "core/store_keys.h"
#include "platform/settings_store.h"
#include "platform/widgets/utf8_edit.h"

namespace korvallo {

std::string ShownPlayerName(const SettingsStore& store) {
    std::string name = store.GetString(keys::kPlayerName, "");
    return name.empty() ? kGuestName : name;
}

std::string CleanPlayerName(std::string_view name) {
    std::string clean = CleanSingleLine(name);
    const size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
    TruncateCodePoints(clean, kPlayerNameLimit);
    // Cutting may leave a space at the end.
    const size_t last = clean.find_last_not_of(' ');
    clean.resize(last == std::string::npos ? 0 : last + 1);
    return clean;
}

}  // namespace korvallo
