#pragma once
// A picture ready to draw: a texture for the renderer and, on a headless surface, the
// pixels themselves, which SDL blits run-length encoded (skipping transparent runs) several
// times faster than the software renderer copies a texture.

#include <memory>
#include <vector>

#include "platform/sdl/pixel_image.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/soft_blit.h"

namespace korvallo {

class Drawable {
  public:
    // `argb` must be ARGB8888 with straight alpha.
    Drawable(SDL_Renderer* renderer, SurfacePtr argb, bool keepPixels);
    // Takes ARGB8888 pixels, rows packed, as they are: no surface in between.
    Drawable(SDL_Renderer* renderer, std::vector<std::uint32_t> argb, int width, int height,
             bool keepPixels);

    // Made on first use when pixels are kept; null if the renderer refuses it.
    SDL_Texture* Texture();
    // Null unless pixels are kept for direct blits. The surface is run-length encoded over
    // pixels this object owns, so View() stays readable.
    SDL_Surface* Pixels() const { return pixels_.get(); }
    PixelView View() { return {buffer_.data(), width_, height_, width_}; }
    // Unique for the process, so caches can key on a drawable without keeping it alive.
    std::uint64_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Opaque() const { return opaque_; }
    size_t Bytes() const { return static_cast<size_t>(width_) * height_ * 4; }

  private:
    void KeepPixels();

    SDL_Renderer* renderer_;
    std::vector<std::uint32_t> buffer_;
    SurfacePtr pixels_;
    TexturePtr texture_;
    std::uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
};

std::unique_ptr<Drawable> MakeDrawable(SDL_Renderer* renderer, const PixelImage& image,
                                       bool keepPixels);
// Takes an ARGB8888 surface as it is (rendered text).
std::unique_ptr<Drawable> MakeDrawable(SDL_Renderer* renderer, SurfacePtr argb, bool keepPixels);

}  // namespace korvallo
