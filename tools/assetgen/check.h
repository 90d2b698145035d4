// The self-check of a generated pack: every resource the screens load is there and readable.
#pragma once

#include <string>
#include <vector>

namespace korvallo {

// Resource files the game reads by path, relative to the pack root. The extension says what
// kind of resource it is (.png a picture, .wav a sound); the pack may store it in another
// format or under another name through its alias list.
std::vector<std::string> RequiredFiles();
// Returns the problems found in the pack at `root`: missing, empty or undecodable files from
// RequiredFiles(), the alias list and the pack's manifest.txt.
std::vector<std::string> CheckPack(const std::string& root);

}  // namespace korvallo
