/*
 * Turns resource names into paths below one asset folder. The alias map is filled once at
 * construction; both lookups check the name first and return an empty path for a refused one.
 */
#include "platform/asset_files.h"

#include <fstream>
#include <system_error>

namespace korvallo {

namespace {

// Compares whole path parts, so "a/../b" is refused although it stays inside, while "a..b" passes.
bool IsResourcePath(const std::string& name) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute())
        return false;
    for (const auto& part : relative)
        if (part == "..")
            return false;
    return true;
}

}  // namespace

AssetFiles::AssetFiles(std::filesystem::path assetDir) : dir_(std::move(assetDir)) {
    std::ifstream in(dir_ / kAssetAliasFile);
    std::string alias;
    std::string target;
    // A missing file fails the first read and leaves no aliases; a repeated alias keeps its last
    // target.
    while (in >> alias >> target)
        if (IsResourcePath(target))
            aliases_[alias] = target;
}

std::filesystem::path AssetFiles::Inside(const std::string& resource) const {
    if (!IsResourcePath(resource))
        return {};
    return dir_ / resource;
}

std::filesystem::path AssetFiles::Find(const std::string& resource,
                                       std::initializer_list<const char*> extensions) const {
    if (!IsResourcePath(resource))
        return {};
    const auto alias = aliases_.find(resource);
    // Only one alias step is followed.
    const std::filesystem::path base = dir_ / (alias == aliases_.end() ? resource : alias->second);
    std::error_code ec;
    for (const char* ext : extensions) {
        auto candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return {};
}

}  // namespace korvallo
