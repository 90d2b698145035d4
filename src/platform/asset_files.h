#pragma once
// Where a resource name's file lies in the asset folder. The pack stores a picture or sound
// that several names share once and lists the other names in its alias file; each kind of
// resource may be stored in one of a few formats.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unordered_map>

namespace korvallo {

// The pack's alias file: "alias target" lines, both resource names without extension.
inline constexpr const char* kAssetAliasFile = "aliases.txt";

class AssetFiles {
  public:
    // Reads the alias file once; a folder without one has no aliases.
    explicit AssetFiles(std::filesystem::path assetDir);

    // The file of `resource` ("Boards/9") with the first extension of `extensions` that
    // exists, following an alias. Empty when the name is no resource path (absolute, or
    // climbing out with "..") or no file exists.
    std::filesystem::path Find(const std::string& resource,
                               std::initializer_list<const char*> extensions) const;
    // `resource` as a path inside the folder without looking at the disk; empty when it is no
    // resource path.
    std::filesystem::path Inside(const std::string& resource) const;

    const std::filesystem::path& Dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::unordered_map<std::string, std::string> aliases_;
};

}  // namespace korvallo
