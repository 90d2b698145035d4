/*
 * Holds stored counts to 0..2^31-1 by flooring every read at 0 and clamping every sum before it is
 * written back. Both key kinds go through the same two templates, so they follow one rule.
 */
#include "core/counters.h"

#include <algorithm>
#include <limits>

#include "platform/settings_store.h"

namespace korvallo {

int SaturatingCount(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

namespace {

template <typename Key>
int Read(const SettingsStore& store, const Key& key, int defaultValue) {
    return std::max(0, store.GetInt(key, defaultValue));
}

template <typename Key>
void Add(SettingsStore& store, const Key& key, int amount, int defaultValue) {
    // Widened before the addition: 2147483647 + 1 gives 2147483648 here and is clamped back to
    // 2147483647, where a plain int sum would overflow.
    const long long sum = static_cast<long long>(Read(store, key, defaultValue)) + amount;
    store.SetInt(key, SaturatingCount(sum));
}

}  // namespace

int ReadCount(const SettingsStore& store, std::string_view key, int defaultValue) {
    return Read(store, key, defaultValue);
}

void AddToCount(SettingsStore& store, std::string_view key, int amount, int defaultValue) {
    Add(store, key, amount, defaultValue);
}

int ReadCount(const SettingsStore& store, const SettingsStore::Key& key, int defaultValue) {
    return Read(store, key, defaultValue);
}

void AddToCount(SettingsStore& store, const SettingsStore::Key& key, int amount, int defaultValue) {
    Add(store, key, amount, defaultValue);
}

}  // namespace korvallo
