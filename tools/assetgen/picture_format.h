// How the pack stores a drawn picture: WebP, lossy where the eye cannot tell, lossless where
// it could.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvallo {

struct StoredPicture {
    std::vector<std::uint8_t> bytes;  // a complete .webp file
    bool lossless = false;
    double psnr = 0;  // of the lossy attempt, over premultiplied RGBA
};

// Below these the lossy attempt is thrown away for a lossless file. Flat art loses its colour
// edges first (WebP keeps colour at half resolution). On a board or a cover the loss spreads
// over faint texture and stays invisible down to about 32 dB; a small piece drawn near 1:1
// (pawn, chip, icon) shows a smudged rim or jewel below about 34 dB.
inline constexpr double kLossyFloorDb = 32.0;
inline constexpr double kSmallLossyFloorDb = 34.0;
inline constexpr int kSmallPictureSide = 128;  // longer side, pixels

// How a picture is seen, which sets how much the lossy file may lose.
enum class Viewing {
    kStill,
    // Only in motion: a tumbling die's frames are on screen a few hundredths of a second each,
    // already smeared by their own motion blur, so a coarser file cannot be told apart.
    kMoving,
};
inline constexpr int kStillQuality = 85;
inline constexpr int kMovingQuality = 65;
inline constexpr double kMovingLossyFloorDb = 30.0;

// Encodes an ARGB32 cairo surface. Alpha is always kept exactly, so cut-outs and shadows
// blend as they were drawn. `exact` stores every picture lossless (a pack to compare the
// shipped one against).
StoredPicture StorePicture(cairo_surface_t* surface, bool exact = false,
                           Viewing viewing = Viewing::kStill);

// The peak signal-to-noise ratio of two screenshots (PNG files of one size) over their RGB,
// in dB (99 when they are the same); `error` says why when they cannot be compared.
struct ScreenPsnr {
    double db = 0;
    double worstRowDb = 0;  // the row of 16-pixel tall bands that differs most
    std::string error;
};
ScreenPsnr CompareScreenshots(const std::string& a, const std::string& b);

}  // namespace korvallo
