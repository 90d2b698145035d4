/*
 * Finds a picture's format from its leading bytes and takes width and height from the place that
 * format keeps them, without decoding pixels. ReadPictureHeader matches the signature and hands
 * over to one parser per format, which checks the length before it uses the unchecked byte
 * readers. CheckPictureBytes puts the size limits on top and answers with a reason, or with an
 * empty string when nothing speaks against the picture.
 */
#include "platform/sdl/picture_header.h"

#include <cstring>

namespace korvallo {

namespace {

// Like the other byte readers this does no bounds check: the caller makes sure that `at` + 1 is
// inside. The bytes 02 58 give 600.
std::uint32_t Big16(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at] << 8 | b[at + 1]);
}
// The bytes are widened to unsigned before the shift, since a byte of 0x80 or more shifted by 24
// does not fit a signed int.
std::uint32_t Big32(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}
std::uint32_t Little16(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}
// Signed, because a BMP height may be negative.
std::int32_t Little32(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
        static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool Starts(std::span<const std::uint8_t> b, const char* magic, size_t n) {
    return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

std::optional<PictureHeader> Png(std::span<const std::uint8_t> b) {
    // Signature, then the IHDR chunk must come first.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // The 8 signature bytes, the chunk length and the chunk type come first, so the width starts
    // at 16 and the height at 20, which ends at the 24 bytes checked above.
    const std::uint32_t w = Big32(b, 16);
    const std::uint32_t h = Big32(b, 20);
    // Larger values would turn negative in the int fields and slip under an upper limit.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return std::nullopt;
    return PictureHeader{"PNG", static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureHeader> Jpeg(std::span<const std::uint8_t> b) {
    // Starts behind the two-byte start-of-image marker and hops from segment to segment until a
    // frame header turns up.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field behind them.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)  // image ended or data began without a frame
            return std::nullopt;
        // The length counts its own two bytes but not the marker, so less than 2 is malformed and
        // the next segment is 2 + length further on: from 2 with length 16 to 20.
        const std::uint32_t length = Big16(b, at + 2);
        if (length < 2)
            return std::nullopt;
        // C4, C8 and CC lie inside the range but are not frame headers: they stand for Huffman
        // tables, a reserved code and arithmetic coding settings.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and sample precision take five bytes, then height comes before width,
            // two bytes for each.
            if (at + 9 > b.size())
                return std::nullopt;
            return PictureHeader{"JPG", static_cast<int>(Big16(b, at + 7)),
                                 static_cast<int>(Big16(b, at + 5))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::uint32_t Little24(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16);
}

// RIFF container, then one of the three first chunks: lossy "VP8 ", lossless "VP8L" or the
// extended "VP8X" that carries the canvas size for pictures with alpha.
std::optional<PictureHeader> Webp(std::span<const std::uint8_t> b) {
    // 30 bytes cover the furthest read of the three branches below, which lets them index without
    // further checks.
    if (b.size() < 30 || std::memcmp(b.data() + 8, "WEBP", 4) != 0)
        return std::nullopt;
    const std::uint8_t* chunk = b.data() + 12;
    if (std::memcmp(chunk, "VP8 ", 4) == 0) {
        if (b[23] != 0x9D || b[24] != 0x01 || b[25] != 0x2A)  // key frame start code
            return std::nullopt;
        // The low 14 bits hold the size; the top two are a scaling hint and are masked off.
        return PictureHeader{"WEBP", static_cast<int>(Little16(b, 26) & 0x3FFF),
                             static_cast<int>(Little16(b, 28) & 0x3FFF)};
    }
    if (std::memcmp(chunk, "VP8L", 4) == 0) {
        if (b[20] != 0x2F)
            return std::nullopt;
        // Two 14-bit fields packed back to back, both stored as size minus one: 99 in the low bits
        // means a width of 100.
        const std::uint32_t bits = static_cast<std::uint32_t>(Little32(b, 21));
        return PictureHeader{"WEBP", static_cast<int>((bits & 0x3FFF) + 1),
                             static_cast<int>(((bits >> 14) & 0x3FFF) + 1)};
    }
    if (std::memcmp(chunk, "VP8X", 4) == 0)
        return PictureHeader{"WEBP", static_cast<int>(Little24(b, 24) + 1),
                             static_cast<int>(Little24(b, 27) + 1)};
    return std::nullopt;
}

std::optional<PictureHeader> Bmp(std::span<const std::uint8_t> b) {
    if (b.size() < 26)
        return std::nullopt;
    const std::int32_t infoSize = Little32(b, 14);
    if (infoSize == 12)  // the old OS/2 header has 16-bit sizes
        return PictureHeader{"BMP", static_cast<int>(Little16(b, 18)),
                             static_cast<int>(Little16(b, 20))};
    // 64 bits let the lowest 32-bit height be negated without overflow; the result, 2147483648, is
    // then refused below.
    const std::int64_t w = Little32(b, 18);
    std::int64_t h = Little32(b, 22);
    if (h < 0)  // top-down rows
        h = -h;
    if (w <= 0 || h > 0x7FFFFFFF)
        return std::nullopt;
    return PictureHeader{"BMP", static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureHeader> Gif(std::span<const std::uint8_t> b) {
    if (b.size() < 10)
        return std::nullopt;
    return PictureHeader{"GIF", static_cast<int>(Little16(b, 6)), static_cast<int>(Little16(b, 8))};
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    if (Starts(bytes, "\x89PNG\r\n\x1a\n", 8))
        return Png(bytes);
    if (Starts(bytes, "\xFF\xD8\xFF", 3))
        return Jpeg(bytes);
    // RIFF also wraps sound and video, so Webp still checks the form name.
    if (Starts(bytes, "RIFF", 4))
        return Webp(bytes);
    if (Starts(bytes, "BM", 2))
        return Bmp(bytes);
    if (Starts(bytes, "GIF87a", 6) || Starts(bytes, "GIF89a", 6))
        return Gif(bytes);
    return std::nullopt;
}

std::string CheckPictureBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return "empty file";
    if (bytes.size() > kMaxPictureBytes)
        return "larger than 16 MiB";
    const auto header = ReadPictureHeader(bytes);
    if (!header)
        return "not a picture";
    // Some parsers let a zero size through, such as a BMP with height 0, and it is stopped here.
    if (header->width <= 0 || header->height <= 0)
        return "no pixels";
    if (header->width > kMaxPictureSide || header->height > kMaxPictureSide)
        return "wider or taller than 4096 pixels";
    return {};
}

}  // namespace korvallo
