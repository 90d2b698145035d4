/*
 * Blends 32-bit ARGB pixels on the CPU, either as a straight copy or as a turned copy with
 * bilinear sampling. Both drawing functions first cut the work down to an area inside the clip and
 * the target, so their inner loops write without further bounds checks on the target. The turned
 * copy walks target pixels and looks back into the picture, which leaves no holes between them.
 * Colours are not premultiplied by alpha, and nothing is kept between calls.
 */
#include "platform/sdl/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace korvallo {

namespace {

// Scales the alpha of src by alpha, then mixes src over dst; the + 127 rounds each division by
// 255. Alpha 128 scaled by 128 gives (16384 + 127) / 255 = 64. An opaque dst stays opaque, because
// a + inv is 255.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src, std::uint32_t alpha) {
    const std::uint32_t a = ((src >> 24) * alpha + 127) / 255;
    if (a == 0)
        return dst;
    if (a == 255)
        return src | 0xFF000000u;
    const std::uint32_t inv = 255 - a;
    const std::uint32_t r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * inv + 127) / 255;
    const std::uint32_t g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * inv + 127) / 255;
    const std::uint32_t b = ((src & 0xFF) * a + (dst & 0xFF) * inv + 127) / 255;
    const std::uint32_t da = a + ((dst >> 24) * inv + 127) / 255;
    return da << 24 | r << 16 | g << 8 | b;
}

// Boxes that do not meet give a width or height of 0 instead of a negative one, so loops over the
// result run zero times.
PixelBox Overlap(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void BlendCopy(const PixelView& source, const PixelView& target, int x, int y, std::uint8_t alpha,
               const PixelBox& clip) {
    const PixelBox area = Overlap(Overlap({x, y, source.width, source.height}, clip),
                                  {0, 0, target.width, target.height});
    for (int row = area.y; row < area.y + area.h; ++row) {
        // row and col are target positions. Taking off y and x gives source positions, which stay
        // in range because area lies within the source's box at (x, y). With x = -3 and a clip
        // starting at 0, target column 0 reads source column 3.
        const std::uint32_t* src =
            source.pixels + static_cast<std::ptrdiff_t>(row - y) * source.stride;
        std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride;
        for (int col = area.x; col < area.x + area.w; ++col)
            dst[col] = Over(dst[col], src[col - x], alpha);
    }
}

// Turns the four corners and takes the smallest and largest coordinates, rounded outwards with one
// pixel to spare. A 10 by 10 box at (0, 0) with no turn gives 11 by 11.
PixelBox TurnedBounds(const PixelBox& dest, float degrees, float pivotX, float pivotY) {
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& [cx, cy] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const float px = static_cast<float>(dest.x + cx * dest.w) - pivotX;
        const float py = static_cast<float>(dest.y + cy * dest.h) - pivotY;
        const float tx = pivotX + px * c - py * s, ty = pivotY + px * s + py * c;
        minX = std::min(minX, tx);
        maxX = std::max(maxX, tx);
        minY = std::min(minY, ty);
        maxY = std::max(maxY, ty);
    }
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0 + 1,
            static_cast<int>(std::ceil(maxY)) - y0 + 1};
}

void BlendTurned(const PixelView& source, const PixelView& target, const PixelBox& dest,
                 float degrees, float pivotX, float pivotY, std::uint8_t alpha,
                 const PixelBox& clip, bool replace) {
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    const PixelBox box = TurnedBounds(dest, degrees, pivotX, pivotY);
    const PixelBox area = Overlap(Overlap(box, clip), {0, 0, target.width, target.height});

    const float width = static_cast<float>(source.width);
    const float height = static_cast<float>(source.height);
    const int stride = source.stride;
    for (int row = area.y; row < area.y + area.h; ++row) {
        std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride;
        // Back from the screen into the picture (turning the other way), walking the row
        // with constant steps.
        const float px = static_cast<float>(area.x) + 0.5f - pivotX;
        const float py = static_cast<float>(row) + 0.5f - pivotY;
        // The 0.5 added above reaches the centre of the target pixel; taking it off here makes
        // whole u and v fall on source pixel centres. With no turn, target column dest.x gives u =
        // 0. The picture is not scaled, so only the position of dest matters here.
        const float u0 = pivotX + px * c + py * s - static_cast<float>(dest.x) - 0.5f;
        const float v0 = pivotY - px * s + py * c - static_cast<float>(dest.y) - 0.5f;
        // One target column to the right moves the sample by (c, -s); t counts columns from
        // area.x.
        const float du = c, dv = -s;
        // Only the columns whose sample lands on the picture: -1 < u < width, same for v.
        float tMin = 0.0f, tMax = static_cast<float>(area.w - 1);
        // Narrows tMin..tMax to the columns where start + step * t lies between -1 and high. With
        // start -3, step 0.5 and high 10 that is t from 4 to 26.
        auto limit = [&](float start, float step, float high) {
            // Dividing by a step this small would be useless; the coordinate hardly changes along
            // the row, so the row is wholly in or out. tMin is at least 0, so tMax = -1 marks the
            // row as empty, and a second call can only lower it.
            if (std::fabs(step) < 1e-6f) {
                if (start <= -1.0f || start >= high)
                    tMax = -1.0f;
                return;
            }
            float t0 = (-1.0f - start) / step, t1 = (high - start) / step;
            // With a negative step the row meets the high side first, so the two ends come out
            // reversed.
            if (t0 > t1)
                std::swap(t0, t1);
            tMin = std::max(tMin, t0);
            tMax = std::min(tMax, t1);
        };
        limit(u0, du, width);
        limit(v0, dv, height);
        if (tMax < tMin)
            continue;
        const int first = static_cast<int>(std::ceil(tMin));
        const int last = static_cast<int>(std::floor(tMax));
        for (int t = first; t <= last; ++t) {
            // 8 fractional bits. Samples lie above -1, so the offset keeps the truncation a
            // floor, and the shift below floors the negative ones.
            const int iu =
                static_cast<int>((u0 + du * static_cast<float>(t)) * 256.0f + 65536.0f) - 65536;
            const int iv =
                static_cast<int>((v0 + dv * static_cast<float>(t)) * 256.0f + 65536.0f) - 65536;
            // u = -0.5 gives iu = -128, so x0 = -1 and fx = 32: halfway between the transparent
            // outside and column 0.
            const int x0 = iu >> 8, y0 = iv >> 8;
            const std::uint32_t fx = static_cast<std::uint32_t>(iu & 255) >> 2;  // 0..63
            const std::uint32_t fy = static_cast<std::uint32_t>(iv & 255) >> 2;
            std::uint32_t p[4];
            // With all four neighbours inside the picture they can be read directly. At the rim,
            // fetch gives transparent pixels for positions outside, which is what fades the edge.
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < source.width && y0 + 1 < source.height) {
                const std::uint32_t* at =
                    source.pixels + static_cast<std::ptrdiff_t>(y0) * stride + x0;
                p[0] = at[0];
                p[1] = at[1];
                p[2] = at[stride];
                p[3] = at[stride + 1];
            } else {
                auto fetch = [&](int sx, int sy) -> std::uint32_t {
                    if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height)
                        return 0;
                    return source.pixels[static_cast<std::ptrdiff_t>(sy) * stride + sx];
                };
                p[0] = fetch(x0, y0);
                p[1] = fetch(x0 + 1, y0);
                p[2] = fetch(x0, y0 + 1);
                p[3] = fetch(x0 + 1, y0 + 1);
            }
            // Nothing to draw. With replace the target pixel also keeps its old value instead of
            // being cleared.
            if (((p[0] | p[1] | p[2] | p[3]) >> 24) == 0)
                continue;
            // The four weights add up to 64 * 64 = 4096, hence the shifts by 12 with 2048 added
            // for rounding. fx = 16 and fy = 32 give 1536, 512, 1536 and 512.
            const std::uint32_t w[4] = {(64 - fx) * (64 - fy), fx * (64 - fy), (64 - fx) * fy,
                                        fx * fy};
            if ((p[0] & p[1] & p[2] & p[3]) >> 24 == 0xFF) {
                // Inside the picture: a plain blend of four opaque pixels, no division.
                std::uint32_t r = 0, g = 0, b = 0;
                for (int i = 0; i < 4; ++i) {
                    r += ((p[i] >> 16) & 0xFF) * w[i];
                    g += ((p[i] >> 8) & 0xFF) * w[i];
                    b += (p[i] & 0xFF) * w[i];
                }
                const std::uint32_t sample = 0xFF000000u | ((r + 2048) >> 12) << 16 |
                                             ((g + 2048) >> 12) << 8 | ((b + 2048) >> 12);
                // replace stores the sample with its own alpha and leaves the alpha argument out.
                dst[area.x + t] = replace ? sample : Over(dst[area.x + t], sample, alpha);
                continue;
            }
            // Weighted by alpha so the transparent outside does not darken the edge.
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int i = 0; i < 4; ++i) {
                // One opaque white pixel and three transparent ones, each with weight 1024, give a
                // = 261120: alphaOut is 64 while r / a stays 255. The largest colour sum, 255 *
                // 255 * 4096, fits in 32 bits.
                const std::uint32_t aw = (p[i] >> 24) * w[i];
                a += aw;
                r += ((p[i] >> 16) & 0xFF) * aw;
                g += ((p[i] >> 8) & 0xFF) * aw;
                b += (p[i] & 0xFF) * aw;
            }
            const std::uint32_t alphaOut = (a + 2048) >> 12;
            // Past this check a is at least 2048, so the divisions by a below cannot hit zero.
            if (alphaOut == 0)
                continue;
            const std::uint32_t sample = alphaOut << 24 | (r / a) << 16 | (g / a) << 8 | (b / a);
            dst[area.x + t] = replace ? sample : Over(dst[area.x + t], sample, alpha);
        }
    }
}

}  // namespace korvallo
