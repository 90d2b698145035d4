#pragma once
// Moves an unreadable store file out of the way so the player's old bytes are kept for inspection.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace korvallo {

// "<file>.corrupt-YYYYMMDD-HHMMSS" for the given local time.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::tm& localTime);

// Renames `file` (a file, directory or link) to its aside name, adding "-1", "-2", ... when
// that name is taken. A write-ahead log beside it travels along, since replaying it onto a
// fresh store would resurrect the broken one; the shared-memory index is only a cache and is
// removed. Returns the new name, or nothing when the rename failed (`error` says why).
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                              std::string& error);

}  // namespace korvallo
