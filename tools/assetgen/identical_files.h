// One stored file for pictures and sounds that came out byte for byte the same under several
// names (a board in the shop and on the match screen, a sound and its alias).
#pragma once

#include <string>
#include <vector>

namespace korvallo {

// The pack's alias list: one "alias target" line per resource name that has no file of its
// own, both names without extension. The game reads it to find the file.
inline constexpr const char* kAliasFile = "aliases.txt";

struct SharedFiles {
    std::vector<std::string> stored;   // files still on disk, sorted
    std::vector<std::string> aliases;  // "alias target" lines, sorted
};

// Groups the written files under `root` by content, keeps the first name of each group in
// sorted order and deletes the rest. Deterministic whatever order the files were written in.
SharedFiles ShareIdenticalFiles(const std::string& root, std::vector<std::string> written);

// "Boards/9.webp" -> "Boards/9".
std::string ResourceName(const std::string& file);

}  // namespace korvallo
