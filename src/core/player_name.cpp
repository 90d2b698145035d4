/*
 * Cleans names for storing and picks the one to show. CleanPlayerName trims around CleanNameText,
 * which strips control characters and then cuts to length.
 */
#include "core/player_name.h"

#include "core/store_keys.h"
#include "platform/settings_store.h"
#include "platform/widgets/utf8_edit.h"

namespace korvallo {

std::string ShownPlayerName(const SettingsStore& store) {
    std::string name = store.GetString(keys::kPlayerName, "");
    return name.empty() ? kGuestName : name;
}

std::string CleanNameText(std::string_view text, size_t limit) {
    const std::string line = CleanSingleLine(text);
    // The second block of control characters (U+0080 to U+009F) as well.
    std::string name;
    name.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0u;
        if (lead == 0xC2u && next >= 0x80u && next <= 0x9Fu) {
            ++i;
            continue;
        }
        name += line[i];
    }
    // Cut last, so dropped characters do not count towards the limit.
    TruncateCodePoints(name, limit);
    return name;
}

std::string CleanPlayerName(std::string_view name) {
    std::string_view text = name;
    // Leading spaces go before the cut, or they would use up part of the 16 characters.
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    std::string clean = CleanNameText(text);
    // Cutting, or a control character dropped at the end, may leave spaces behind.
    const size_t last = clean.find_last_not_of(' ');
    clean.resize(last == std::string::npos ? 0 : last + 1);
    return clean;
}

}  // namespace korvallo
