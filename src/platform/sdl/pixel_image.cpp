/*
 * Holds RGBA pictures with 8 bits a channel and straight alpha, and scales them. Resample picks
 * the cheapest way that fits: a plain copy, whole-block averages, or a horizontal and then a
 * vertical pass with weights from AxisWeights. Both scalers weigh colour by alpha while summing
 * and divide it out at the end, so the hidden colour of transparent pixels does not bleed into
 * visible edges.
 */
#include "platform/sdl/pixel_image.h"

#include <algorithm>
#include <cmath>

namespace korvallo {

// Negative sizes become 0, which gives an empty buffer instead of a huge one.
PixelImage::PixelImage(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // New bytes are zero already: a transparent image (decoding, resampling) needs no pass.
    if (fill.r != 0 || fill.g != 0 || fill.b != 0 || fill.a != 0)
        FillRect(0, 0, width, height, fill);
}

// Outside the picture reads as transparent, so callers may step over the edge.
Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Clips to the picture and replaces pixels without blending: x = -2 with w = 5 fills columns 0 to
// 2.
void PixelImage::FillRect(int x, int y, int w, int h, Color c) {
    for (int yy = std::max(y, 0); yy < std::min(y + h, height); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + w, width); ++xx)
            Set(xx, yy, c);
}

namespace {

// Premultiplied floats, one row of `count` pixels at a time.
struct Weight {
    // Already clamped to the source, so the passes index with it unchecked.
    int index;
    float weight;
};

// For each output position along one axis, the source samples and weights that make it.
std::vector<std::vector<Weight>> AxisWeights(int sourceSize, int targetSize) {
    std::vector<std::vector<Weight>> out(static_cast<size_t>(targetSize));
    // Source pixels per output pixel: above 1 shrinks, otherwise the axis grows or stays.
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    for (int t = 0; t < targetSize; ++t) {
        auto& ws = out[static_cast<size_t>(t)];
        if (ratio > 1.0f) {
            // Shrinking weighs a source pixel by how much of it the output pixel covers. From 3 to
            // 2 the ratio is 1.5: output 0 spans 0 to 1.5 and takes sample 0 with 1 / 1.5 = 0.667
            // and sample 1 with 0.5 / 1.5 = 0.333.
            const float begin = static_cast<float>(t) * ratio;
            const float end = begin + ratio;
            for (int s = static_cast<int>(begin); s < sourceSize && static_cast<float>(s) < end;
                 ++s) {
                const float covered = std::min(end, static_cast<float>(s + 1)) -
                                      std::max(begin, static_cast<float>(s));
                if (covered > 0.0f)
                    ws.push_back({s, covered / ratio});
            }
        } else {
            // Growing blends the two samples around the output pixel's centre. From 2 to 4, output
            // 1 lies at 1.5 * 0.5 - 0.5 = 0.25 and takes 0.75 of sample 0 and 0.25 of sample 1.
            const float centre = (static_cast<float>(t) + 0.5f) * ratio - 0.5f;
            // Output 0 in that case lies at -0.25. Floor gives -1 and a fraction of 0.75, where a
            // plain cast would give 0 and a negative weight; the clamps then put both weights on
            // sample 0.
            const int left = static_cast<int>(std::floor(centre));
            const float frac = centre - static_cast<float>(left);
            ws.push_back({std::clamp(left, 0, sourceSize - 1), 1.0f - frac});
            ws.push_back({std::clamp(left + 1, 0, sourceSize - 1), frac});
        }
    }
    return out;
}

}  // namespace

namespace {

// Whole-number shrinking (a 1080x1920 background onto a 540x960 surface): plain box
// averages, several times quicker than the general weights.
PixelImage ShrinkByWholeFactor(const PixelImage& source, int width, int height) {
    // Needs sizes that divide without remainder, which Resample checks before it calls.
    const int kx = source.width / width, ky = source.height / height;
    PixelImage out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < ky; ++dy) {
                const std::uint8_t* p =
                    &source.rgba[(static_cast<size_t>(y * ky + dy) * source.width + x * kx) * 4];
                for (int dx = 0; dx < kx; ++dx, p += 4) {
                    a += p[3];
                    // Up to 65025 is added per pixel, so 32 bits have room for a block of 256 by
                    // 256.
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                }
            }
            std::uint8_t* d = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // A fully transparent block has no colour to recover, and dividing by its alpha sum
            // would be a division by zero.
            if (a == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            const std::uint32_t n = static_cast<std::uint32_t>(kx * ky);
            // Colour is divided by the alpha sum but alpha by the pixel count, both rounded to
            // nearest. One opaque red and one clear pixel give red (65025 + 127) / 255 = 255 and
            // alpha (255 + 1) / 2 = 128.
            d[0] = static_cast<std::uint8_t>((r + a / 2) / a);
            d[1] = static_cast<std::uint8_t>((g + a / 2) / a);
            d[2] = static_cast<std::uint8_t>((b + a / 2) / a);
            d[3] = static_cast<std::uint8_t>((a + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

PixelImage Resample(const PixelImage& source, int width, int height) {
    // An empty source still gives a picture of the asked size, fully transparent.
    if (source.Empty() || width <= 0 || height <= 0)
        return PixelImage(std::max(width, 0), std::max(height, 0));
    if (width == source.width && height == source.height)
        return source;
    // Both axes must divide evenly; an unchanged axis counts as factor 1. 1080 to 540 qualifies,
    // 1080 to 500 takes the weighted passes.
    if (width <= source.width && height <= source.height && source.width % width == 0 &&
        source.height % height == 0)
        return ShrinkByWholeFactor(source, width, height);
    const auto xs = AxisWeights(source.width, width);
    const auto ys = AxisWeights(source.height, height);

    // Horizontal pass into premultiplied floats.
    std::vector<float> rows(static_cast<size_t>(width) * source.height * 4);
    // The result is as wide as the target but still as high as the source, because the vertical
    // pass picks its rows by source index.
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* src = &source.rgba[static_cast<size_t>(y) * source.width * 4];
        float* dst = &rows[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (const Weight& w : xs[static_cast<size_t>(x)]) {
                const std::uint8_t* p = src + static_cast<size_t>(w.index) * 4;
                // Alpha goes into the weight, so the colour sums are premultiplied and stay so
                // through the vertical pass.
                const float a = static_cast<float>(p[3]) * w.weight;
                acc[0] += static_cast<float>(p[0]) * a;
                acc[1] += static_cast<float>(p[1]) * a;
                acc[2] += static_cast<float>(p[2]) * a;
                acc[3] += a;
            }
            std::copy(acc, acc + 4, dst + static_cast<size_t>(x) * 4);
        }
    }

    // Vertical pass a whole row at a time: each sum still takes its terms in the same
    // order, but the source rows are read straight through instead of down columns.
    PixelImage out(width, height);
    std::vector<float> sums(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (const Weight& w : ys[static_cast<size_t>(y)]) {
            const float* p = &rows[static_cast<size_t>(w.index) * width * 4];
            for (size_t i = 0; i < sums.size(); ++i)
                sums[i] += p[i] * w.weight;
        }
        for (int x = 0; x < width; ++x) {
            const float* acc = &sums[static_cast<size_t>(x) * 4];
            std::uint8_t* d = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            if (acc[3] <= 0.0f) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            // Dividing by the summed alpha brings back straight colour. The 0.5 rounds to nearest,
            // and the clamp keeps float error from leaving the byte range before the cast.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(std::clamp(acc[c] / acc[3] + 0.5f, 0.0f, 255.0f));
            d[3] = static_cast<std::uint8_t>(std::clamp(acc[3] + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

}  // namespace korvallo
