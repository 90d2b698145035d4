#pragma once
// `korvallo --check-store`: what support needs to know about a player's store file.

#include <filesystem>
#include <ostream>

namespace korvallo {

// Exit codes: the file is healthy.
inline constexpr int kStoreHealthy = 0;
// The file cannot be read as a store, fails SQLite's integrity check or has malformed rows.
inline constexpr int kStoreDamaged = 1;
// The file is sound but some values are not what the game writes (it reads them safely).
inline constexpr int kStoreOddValues = 3;

// Reads the store in `dataDir` without changing anything and prints what it found.
int RunCheckStore(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace korvallo
