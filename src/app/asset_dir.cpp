/*
 * Picks the asset folder by falling through three sources. The environment's path is taken
 * unchecked, though an empty one counts as unset; error codes turn a failed lookup into the next
 * choice.
 */
#include "app/asset_dir.h"

#include <cstdlib>
#include <system_error>

namespace korvallo {

std::filesystem::path ResolveAssetDir() {
    if (const char* env = std::getenv("KORVALLO_ASSET_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) {
            return beside;
        }
    }
    return KORVALLO_BUILD_ASSET_DIR;
}

}  // namespace korvallo
