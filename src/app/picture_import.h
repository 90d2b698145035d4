#pragma once
// The app's picture codec for the services: untrusted bytes checked, decoded and written as
// PNG atomically.

#include <filesystem>
#include <string>

namespace korvallo {

class PlatformServices;

// Refuses bytes over the picture size limit or whose header is no picture of a supported
// kind or too large a one, decodes the rest and writes them to `dest` as PNG, beside it first.
bool ImportPictureBytes(const std::string& bytes, const std::filesystem::path& dest,
                        std::string& error);

void InstallPictureImport(PlatformServices& services);

}  // namespace korvallo
