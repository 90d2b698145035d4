// The self-check of a generated pack: every resource the screens load is there and readable.
#pragma once

#include <string>
#include <vector>

namespace korvallo {

// Resource files (with extension, relative to the pack root) the game reads by path.
std::vector<std::string> RequiredFiles();
// Returns the problems found in the pack at `root`: missing, empty or undecodable files from
// RequiredFiles() and from the pack's manifest.txt.
std::vector<std::string> CheckPack(const std::string& root);

}  // namespace korvallo
