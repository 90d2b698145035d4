/*
 * Turns a cairo surface into WebP bytes and measures how much a lossy encoding changed the
 * picture. StorePicture converts the pixels once, tries lossy, decodes the result to score it, and
 * falls back to lossless when the score is under the floor for that kind of picture. A separate
 * comparison scores two PNG screenshots against each other, both as a whole and by their worst
 * horizontal band. Scores are PSNR in decibels, where higher is closer and 99 stands for
 * identical.
 */
#include "picture_format.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace korvallo {

namespace {

// Cairo keeps premultiplied native-endian ARGB; WebP wants straight RGBA.
std::vector<std::uint8_t> StraightRgba(cairo_surface_t* surface) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, in bytes, because cairo may pad them beyond w * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xFF;
            unsigned g = (p >> 8) & 0xFF;
            unsigned b = p & 0xFF;
            // Undoes the premultiplication, with half of alpha added to round to nearest: alpha
            // 128 and stored 64 give (16320 + 64) / 128 = 128. Alpha 0 would divide by zero, and
            // at 255 the value is already straight.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            out[0] = static_cast<std::uint8_t>(std::min(r, 255u));
            out[1] = static_cast<std::uint8_t>(std::min(g, 255u));
            out[2] = static_cast<std::uint8_t>(std::min(b, 255u));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

// Throws on failure instead of returning an empty result. The quality argument matters only for
// lossy encoding, as the lossless branch sets its own.
std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& rgba, int w, int h, bool lossless,
                                 int quality = kStillQuality) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        throw std::runtime_error("webp: library version mismatch");
    }
    if (lossless) {
        // Effort, not fidelity, in lossless mode; higher settings cost seconds per board for
        // a few per cent.
        config.lossless = 1;
        config.quality = 25;
        config.method = 2;
    } else {
        // With the sharp colour conversion 85 loses less than 90 without it, in fewer bytes.
        config.quality = static_cast<float>(quality);
        config.method = 4;
        config.use_sharp_yuv = 1;  // keeps saturated edges from bleeding into their neighbours
        config.alpha_quality = 100;
    }
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.width = w;
    picture.height = h;
    // Imported as RGB so the encoder itself converts to YUV, the only path that honours
    // use_sharp_yuv.
    picture.use_argb = 1;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // If the import fails, the encoder is not run at all.
    const bool ok =
        WebPPictureImportRGBA(&picture, rgba.data(), w * 4) && WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    // The bytes are copied out before the writer is cleared, because clearing frees its memory. A
    // failed run copies nothing, and the throw waits until both the picture and the writer have
    // been released.
    std::vector<std::uint8_t> bytes(writer.mem, writer.mem + (ok ? writer.size : 0));
    WebPMemoryWriterClear(&writer);
    if (!ok) {
        throw std::runtime_error("webp: cannot encode");
    }
    return bytes;
}

// What the picture looks like over any background is its premultiplied colour, so the error
// is measured there: a colour change under a transparent pixel is no change at all.
double PremultipliedPsnr(const std::vector<std::uint8_t>& original,
                         const std::vector<std::uint8_t>& webp) {
    int w = 0;
    int h = 0;
    std::uint8_t* decoded = WebPDecodeRGBA(webp.data(), webp.size(), &w, &h);
    // A result that cannot be decoded or has another size scores 0, the mark of a very bad match,
    // and the sizes must agree before the loop indexes both buffers.
    if (decoded == nullptr || static_cast<std::size_t>(w) * h * 4 != original.size()) {
        WebPFree(decoded);
        return 0;
    }
    double squared = 0;
    for (std::size_t i = 0; i < original.size(); i += 4) {
        const double a0 = original[i + 3];
        const double a1 = decoded[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Weights each colour by its own alpha. With both alphas 0 the difference is 0
            // whatever the colours are; with both 255 it is the plain difference.
            const double d = (original[i + c] * a0 - decoded[i + c] * a1) / 255.0;
            squared += d * d;
        }
        squared += (a0 - a1) * (a0 - a1);
    }
    WebPFree(decoded);
    // Identical pictures would mean dividing by zero, so they get the fixed top score.
    if (squared == 0) {
        return 99;
    }
    // The size counts four samples per pixel, alpha included. If every sample were off by 1, the
    // score would be 10 * log10(65025), about 48.1.
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(original.size()) / squared);
}

}  // namespace

StoredPicture StorePicture(cairo_surface_t* surface, bool exact, Viewing viewing) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const std::vector<std::uint8_t> rgba = StraightRgba(surface);
    StoredPicture stored;
    // Nothing can be lost here, so the top score is set without decoding.
    if (exact) {
        stored.bytes = Encode(rgba, w, h, true);
        stored.lossless = true;
        stored.psnr = 99;
        return stored;
    }
    const bool moving = viewing == Viewing::kMoving;
    stored.bytes = Encode(rgba, w, h, false, moving ? kMovingQuality : kStillQuality);
    stored.psnr = PremultipliedPsnr(rgba, stored.bytes);
    const bool small = std::max(w, h) <= kSmallPictureSide;
    // Moving is tested first, so a small moving picture gets the moving floor and not the small
    // one.
    const double floor =
        moving ? kMovingLossyFloorDb : (small ? kSmallLossyFloorDb : kLossyFloorDb);
    // Only the bytes and the flag are replaced; psnr keeps the score measured for the lossy
    // attempt.
    if (stored.psnr < floor) {
        stored.bytes = Encode(rgba, w, h, true);
        stored.lossless = true;
    } else if (w * h <= 64 * 64) {
        // Small flat pieces (dots, confetti) are often smaller exact; then there is nothing
        // to weigh.
        std::vector<std::uint8_t> exact = Encode(rgba, w, h, true);
        // On equal size the exact version wins, since it costs nothing extra.
        if (exact.size() <= stored.bytes.size()) {
            stored.bytes = std::move(exact);
            stored.lossless = true;
        }
    }
    return stored;
}

namespace {

// The caller passes the number of samples behind the squared sum, so one formula serves both a
// band and the whole screen.
double PsnrOf(double squared, double samples) {
    return squared == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * samples / squared);
}

}  // namespace

// Reports unreadable or mismatched pictures through result.error and does not throw. Both surfaces
// are destroyed at the end on every branch.
ScreenPsnr CompareScreenshots(const std::string& a, const std::string& b) {
    ScreenPsnr result;
    // On failure cairo returns a surface in an error state, not null, so asking for its size
    // before the status check is allowed.
    cairo_surface_t* first = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* second = cairo_image_surface_create_from_png(b.c_str());
    const int w = cairo_image_surface_get_width(first);
    const int h = cairo_image_surface_get_height(first);
    if (cairo_surface_status(first) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_status(second) != CAIRO_STATUS_SUCCESS) {
        result.error = "cannot read both pictures";
    } else if (w != cairo_image_surface_get_width(second) ||
               h != cairo_image_surface_get_height(second)) {
        result.error = "the pictures differ in size";
    } else {
        cairo_surface_flush(first);
        cairo_surface_flush(second);
        const int strideA = cairo_image_surface_get_stride(first);
        const int strideB = cairo_image_surface_get_stride(second);
        const unsigned char* pa = cairo_image_surface_get_data(first);
        const unsigned char* pb = cairo_image_surface_get_data(second);
        constexpr int kBand = 16;
        double squared = 0;
        // Starts at the top score so that the first band can only lower it.
        result.worstRowDb = 99;
        for (int band = 0; band < h; band += kBand) {
            double bandSquared = 0;
            // The last band may be shorter: a height of 40 gives bands of 16, 16 and 8 rows, and
            // the sample count below uses the real number. Scoring bands separately keeps a small
            // local difference from being averaged away over the whole screen.
            const int end = std::min(h, band + kBand);
            for (int y = band; y < end; ++y) {
                // Widened before multiplying, so the byte offset of a late row is not computed in
                // int.
                const unsigned char* ra = pa + static_cast<std::ptrdiff_t>(y) * strideA;
                const unsigned char* rb = pb + static_cast<std::ptrdiff_t>(y) * strideB;
                for (int x = 0; x < w; ++x) {
                    for (int c = 0; c < 3; ++c) {  // cairo keeps B, G, R, A in memory
                        const double d = double(ra[x * 4 + c]) - double(rb[x * 4 + c]);
                        bandSquared += d * d;
                    }
                }
            }
            squared += bandSquared;
            result.worstRowDb =
                std::min(result.worstRowDb, PsnrOf(bandSquared, 3.0 * w * (end - band)));
        }
        result.db = PsnrOf(squared, 3.0 * w * h);
    }
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
    return result;
}

}  // namespace korvallo
