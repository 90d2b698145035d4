#include "core/counters.h"

#include <algorithm>
#include <limits>

#include "platform/settings_store.h"

namespace korvallo {

int SaturatingCount(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

int ReadCount(const SettingsStore& store, std::string_view key, int defaultValue) {
    return std::max(0, store.GetInt(key, defaultValue));
}

void AddToCount(SettingsStore& store, std::string_view key, int amount, int defaultValue) {
    const long long sum = static_cast<long long>(ReadCount(store, key, defaultValue)) + amount;
    store.SetInt(key, SaturatingCount(sum));
}

}  // namespace korvallo
