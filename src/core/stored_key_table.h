#pragma once
// What the game expects of each stored key it reads, for checks of stored data (the
// support check, the garbage-value tests) rather than for the readers themselves.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/sqlite_file.h"

namespace korvallo {

enum class StoredKeyUse {
    kCount,   // a balance or counter: never below 0
    kInt,     // a flag, index or choice
    kText,    // a name
    kTime,    // a stored wall-clock time (the stored time form)
    kRecord,  // a record the game writes and reads back whole (one it cannot read is ignored)
};

struct StoredKeyInfo {
    std::string_view key;
    StoredKeyUse use;
};

std::span<const StoredKeyInfo> StoredKeyTable();
const StoredKeyInfo* FindStoredKey(std::string_view key);

// Names longer than this, or with control characters, are not what the game writes.
inline constexpr size_t kLongestStoredName = 256;

// What is wrong with a stored row of a key the game reads, in words for support; nothing
// when the game would use the value as it is (or the key is not one the game reads).
std::optional<std::string> StoredValueProblem(const StoredRow& row);

}  // namespace korvallo
