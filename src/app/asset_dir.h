#pragma once
// Where the art pack and sounds are: $KORVALLO_ASSET_DIR, else "assets" beside the
// executable, else the build tree's folder.

#include <filesystem>

namespace korvallo {
std::filesystem::path ResolveAssetDir();
}
