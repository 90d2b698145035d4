/*
 * Paints rectangle commands, filling plain square ones directly and drawing the rest pixel by
 * pixel once for reuse. Paint looks a shape up by output size, radius and colours, draws it with
 * DrawRoundedRect if absent, then tries the ways of copying it in turn. BeginFrame advances the
 * frame count by which entries age, so it belongs before the Paint calls of each frame. The byte
 * total must change with every insertion and removal, or the size limit drifts.
 */
#include "platform/sdl/rect_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/surface_io.h"

namespace korvallo {

namespace {

constexpr size_t kCacheBytes = 24u * 1024u * 1024u;
constexpr std::uint64_t kIdleFrames = 600;

std::uint32_t Pack(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// Expresses an alpha as a share of `scale`, so fades of one shape share an entry: alphas 128 and
// 64 over 128 give 255 and 127, and so do 64 and 32 over 64.
Color WithAlphaOver(Color c, int scale) {
    return {c.r, c.g, c.b,
            static_cast<std::uint8_t>(std::min(255, c.a * 255 / std::max(1, scale)))};
}

}  // namespace

PixelImage DrawRoundedRect(int width, int height, float radius, Color top, Color bottom) {
    PixelImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A radius over half the shorter side would make the corner arcs overlap.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float halfW = w * 0.5f, halfH = h * 0.5f;
    for (int y = 0; y < height; ++y) {
        // A single row has no gradient and takes the top colour.
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        auto lerp = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
        };
        const float r = lerp(top.r, bottom.r), g = lerp(top.g, bottom.g), b = lerp(top.b, bottom.b),
                    a = lerp(top.a, bottom.a);
        // Measured from the pixel's centre to the middle of the shape; the absolute value folds
        // all four corners into one.
        const float py = std::fabs(static_cast<float>(y) + 0.5f - halfH);
        for (int x = 0; x < width; ++x) {
            const float px = std::fabs(static_cast<float>(x) + 0.5f - halfW);
            // Signed distance to the rounded box; half a pixel either side of the edge fades.
            const float qx = px - (halfW - radius), qy = py - (halfH - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float inside = std::min(std::max(qx, qy), 0.0f);
            const float distance = outside + inside - radius;
            // With radius 0 an outermost pixel's centre lies half a pixel inside, so distance -0.5
            // gives coverage 1 and straight edges stay sharp.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            if (coverage <= 0.0f)
                continue;
            image.Set(x, y,
                      {static_cast<std::uint8_t>(r + 0.5f), static_cast<std::uint8_t>(g + 0.5f),
                       static_cast<std::uint8_t>(b + 0.5f),
                       static_cast<std::uint8_t>(a * coverage + 0.5f)});
        }
    }
    return image;
}

void RectPainter::BeginFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry goes once it has been unused for more than 600 frames.
        if (it->second.lastUsed + kIdleFrames < frame_) {
            bytes_ -= it->second.bytes;
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void RectPainter::DropCached() {
    cache_.clear();
    bytes_ = 0;
}

void RectPainter::Paint(PaintTarget& target, const RectCommand& command) {
    // Past this test the larger alpha is at least 1.
    if (command.top.a == 0 && command.bottom.a == 0)
        return;
    if (!target.BeginCommand(command.clip))
        return;
    const SDL_Rect px = RoundRect(ReferenceToOutput(target.Box(), command.dest));
    if (px.w <= 0 || px.h <= 0)
        return;
    SDL_Renderer* renderer = target.Renderer();
    const float radius = command.radius * target.Box().scale;

    // A radius under half a pixel would hardly show, so such a shape needs no texture.
    if (radius < 0.5f && command.top == command.bottom) {
        const Color c = command.top;
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &px);
        return;
    }

    // A fading shape keeps its pixels: the shared alpha goes to the texture's alpha mod.
    const int alpha = std::max(command.top.a, command.bottom.a);
    const Color top = WithAlphaOver(command.top, alpha);
    const Color bottom = WithAlphaOver(command.bottom, alpha);
    // The radius is keyed in quarter pixels, so 7.0 and 7.1 both become 28 and share whichever was
    // drawn first.
    const Key key{px.w, px.h, static_cast<int>(std::lround(radius * 4.0f)), Pack(top),
                  Pack(bottom)};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Cached cached;
        cached.drawable =
            MakeDrawable(renderer, DrawRoundedRect(px.w, px.h, radius, top, bottom), keepPixels_);
        // Nothing has been stored yet, so a later Paint tries again.
        if (!cached.drawable)
            return;
        cached.bytes = static_cast<size_t>(px.w) * px.h * 4;
        bytes_ += cached.bytes;
        // Room is made before the new entry goes in; its `lastUsed` is still 0 and it would be
        // evicted first. A shape larger than the whole limit is still kept, alone.
        while (bytes_ > kCacheBytes && !cache_.empty()) {
            auto oldest = std::min_element(
                cache_.begin(), cache_.end(),
                [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
            bytes_ -= oldest->second.bytes;
            cache_.erase(oldest);
        }
        it = cache_.emplace(key, std::move(cached)).first;
    }
    it->second.lastUsed = frame_;
    Drawable& drawable = *it->second.drawable;
    // This copy takes no alpha argument, so it serves only undimmed shapes; if it declines, the
    // next ways are tried.
    if (alpha == 255 && target.Blit(drawable.Pixels(), nullptr, px))
        return;
    if (target.BlitBlended(drawable, px, static_cast<std::uint8_t>(alpha)))
        return;
    SDL_Texture* texture = drawable.Texture();
    if (!texture)
        return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Set on each draw because the texture keeps the alpha of its previous use.
    SDL_SetTextureAlphaMod(texture, static_cast<std::uint8_t>(alpha));
    SDL_RenderCopy(renderer, texture, nullptr, &px);
}

}  // namespace korvallo
