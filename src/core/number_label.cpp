/*
 * Formats integers for labels and ties a Text to a store key. One closure reads, formats and sets
 * the text; it runs once directly and is then handed to the watch.
 */
#include "core/number_label.h"

#include "core/number_format.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/store_watch_holder.h"
#include "platform/widgets/text.h"

namespace korvallo {

std::string FormatNumber(int value, NumberForm form) {
    switch (form) {
        case NumberForm::kShort:
            return GetAbreviation(value);
        case NumberForm::kFull:
            return FormatFullNumber(value);
        case NumberForm::kPlain:
            break;
    }
    return std::to_string(value);
}

void BindNumberLabel(Text& label, std::string_view key, StoreReader read, NumberForm form,
                     std::string prefix) {
    auto show = [&label, read = std::move(read), form, prefix = std::move(prefix)] {
        label.SetText(prefix + FormatNumber(read(label.GetApp().Store()), form));
    };
    // Must come before the closure is moved into the watch, which leaves nothing usable here.
    show();
    // The label is a component of the node the watch is tied to, so it outlives the watch.
    WatchStoreKey(label.GetNode(), key, std::move(show));
}

// The reader keeps its own string copy of the key, since it runs long after the caller's view may
// have expired.
void BindNumberLabel(Text& label, std::string_view key, NumberForm form, std::string prefix) {
    BindNumberLabel(
        label, key,
        [key = std::string(key)](const SettingsStore& store) { return store.GetInt(key, 0); }, form,
        std::move(prefix));
}

}  // namespace korvallo
