#pragma once
// Reads a picture's kind and pixel size from its first bytes, before any decoder sees it,
// so a tiny file that claims a huge size is refused without allocating for it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korvallo {

inline constexpr std::uintmax_t kMaxPictureBytes = 16u * 1024u * 1024u;
inline constexpr int kMaxPictureSide = 4096;

struct PictureHeader {
    std::string type;  // "PNG", "JPG", "WEBP", "BMP" or "GIF", as the image decoder names them
    int width = 0;
    int height = 0;
};

// Nothing when the bytes are no picture of a supported kind or the header is cut short.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

// Why a picture with these bytes must not be decoded, or empty when it may be.
std::string CheckPictureBytes(std::span<const std::uint8_t> bytes);

}  // namespace korvallo
