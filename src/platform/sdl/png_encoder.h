#pragma once
// Writes PNG files for screenshots in a few milliseconds instead of the image library's
// tens: one fast LZ77 pass with the fixed Huffman codes, on rows filtered the usual way.
// Files come out somewhat larger than a full compressor's and decode the same.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvallo {

// The PNG of `height` rows of straight-alpha RGBA, `stride` bytes apart. Pictures whose
// every pixel is opaque are stored as RGB.
std::vector<std::uint8_t> EncodePng(const std::uint8_t* rgba, int width, int height,
                                    std::size_t stride);

}  // namespace korvallo
