/*
 * Turns picture bytes from memory into a PNG file at a given path. Size and header are checked
 * before anything reaches the disk; then the bytes go through a temporary file to the decoder, and
 * the decoded image is written out. Each failure returns false.
 */
#include "app/picture_import.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <system_error>

#include "platform/sdl/picture_file.h"
#include "platform/sdl/picture_header.h"
#include "services/platform_services.h"

namespace korvallo {

bool ImportPictureBytes(const std::string& bytes, const std::filesystem::path& dest,
                        std::string& error) {
    if (bytes.empty()) {
        error = "no picture";
        return false;
    }
    if (bytes.size() > kMaxPictureBytes) {
        error = "picture too large";
        return false;
    }
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    if (std::string why = CheckPictureBytes(view); !why.empty()) {
        error = why;
        return false;
    }
    // The decoder reads files; the bytes go beside the destination and never over it.
    std::filesystem::path incoming = dest;
    // Appends to the file name, so "photo.png" becomes "photo.png.incoming" in the same folder.
    incoming += ".incoming";
    {
        // The inner scope closes the stream, which flushes it, before ReadPicture opens the file.
        std::ofstream out(incoming, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + incoming.string();
            std::error_code ec;
            std::filesystem::remove(incoming, ec);
            return false;
        }
    }
    std::optional<PixelImage> image = ReadPicture(incoming, &error);
    std::error_code ec;
    // Removed before the result is looked at, so a failed decode does not keep it either.
    std::filesystem::remove(incoming, ec);
    if (!image) {
        return false;
    }
    return WritePng(*image, dest, &error);
}

void InstallPictureImport(PlatformServices& services) {
    services.SetPictureImport(ImportPictureBytes);
}

}  // namespace korvallo
