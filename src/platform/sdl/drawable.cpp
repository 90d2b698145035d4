/*
 * Turns ARGB8888 pixels into a picture SDL can draw, in one of two forms picked by keepPixels.
 * Without it, the constructor makes a texture and the pixel buffer ends up empty. With it, the
 * pixels stay in buffer_, KeepPixels lays an SDL surface over them, and Texture() builds a texture
 * from them only when first asked. The MakeDrawable functions return null for input they cannot
 * use, before a Drawable is built.
 */
#include "platform/sdl/drawable.h"

#include <algorithm>
#include <atomic>

#include "platform/sdl/surface_io.h"

namespace korvallo {

namespace {

// Ids start at 1, so 0 is never handed out; the atomic keeps them distinct across threads.
std::uint64_t NextDrawableId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

Drawable::Drawable(SDL_Renderer* renderer, SurfacePtr argb, bool keepPixels)
    : renderer_(renderer), id_(NextDrawableId()) {
    width_ = argb->w;
    height_ = argb->h;
    if (!keepPixels) {
        texture_.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
        if (texture_) {
            SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
        // buffer_ stays empty on this path, so if the texture could not be made, Texture() keeps
        // returning null and never retries.
        return;
    }
    buffer_.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // pitch counts bytes and may include padding, while buffer_ is packed: with width 3 and
        // pitch 16, row 2 is read from byte 32 and written at index 6.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + width_, buffer_.begin() + static_cast<ptrdiff_t>(y) * width_);
    }
    KeepPixels();
}

Drawable::Drawable(SDL_Renderer* renderer, std::vector<std::uint32_t> argb, int width, int height,
                   bool keepPixels)
    : renderer_(renderer),
      buffer_(std::move(argb)),
      id_(NextDrawableId()),
      width_(width),
      height_(height) {
    if (keepPixels) {
        KeepPixels();
        return;
    }
    // The texture takes its own copy; the pixels go once it has it.
    Texture();
    buffer_ = {};
}

// Needs buffer_ at its final size: the surface points straight into it, so a later resize could
// leave it dangling.
void Drawable::KeepPixels() {
    // One pixel below full alpha is enough to make this false: 0x80FFFFFF shifted gives 0x80.
    opaque_ = std::all_of(buffer_.begin(), buffer_.end(),
                          [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
    // Over our own pixels, SDL keeps them readable after encoding the runs.
    pixels_.reset(SDL_CreateRGBSurfaceWithFormatFrom(buffer_.data(), width_, height_, 32,
                                                     width_ * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels_)
        return;
    // Opaque pictures are plain row copies; the rest skip their transparent runs.
    SDL_SetSurfaceBlendMode(pixels_.get(), opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!opaque_)
        SDL_SetSurfaceRLE(pixels_.get(), 1);
}

SDL_Texture* Drawable::Texture() {
    // A failed try leaves texture_ null, so with kept pixels the next call tries again.
    if (!texture_ && !buffer_.empty()) {
        SurfacePtr plain(SDL_CreateRGBSurfaceWithFormatFrom(buffer_.data(), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_ARGB8888));
        if (plain)
            texture_.reset(SDL_CreateTextureFromSurface(renderer_, plain.get()));
        if (texture_) {
            SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
    }
    return texture_.get();
}

std::unique_ptr<Drawable> MakeDrawable(SDL_Renderer* renderer, SurfacePtr argb, bool keepPixels) {
    if (!argb)
        return nullptr;
    return std::make_unique<Drawable>(renderer, std::move(argb), keepPixels);
}

std::unique_ptr<Drawable> MakeDrawable(SDL_Renderer* renderer, const PixelImage& image,
                                       bool keepPixels) {
    if (image.Empty())
        return nullptr;
    // Swizzled once into the drawable's own buffer instead of through two surfaces.
    std::vector<std::uint32_t> argb(static_cast<size_t>(image.width) * image.height);
    if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                          image.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                          image.width * 4) != 0)
        return nullptr;
    return std::make_unique<Drawable>(renderer, std::move(argb), image.width, image.height,
                                      keepPixels);
}

}  // namespace korvallo
