#pragma once
// Draws rounded rectangles with a vertical gradient and anti-aliased edges. Each shape is
// drawn once into a texture at its output size and then copied, which the software
// renderer does many times faster than filling triangles.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/draw_list.h"
#include "platform/sdl/drawable.h"
#include "platform/sdl/paint_target.h"
#include "platform/sdl/pixel_image.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

// The shape at `width` x `height` pixels: corner radius in pixels, colours graded from the
// top pixel row to the bottom one.
PixelImage DrawRoundedRect(int width, int height, float radius, Color top, Color bottom);

class RectPainter {
  public:
    RectPainter(SDL_Renderer* renderer, bool keepPixels)
        : renderer_(renderer), keepPixels_(keepPixels) {}

    void BeginFrame();
    void Paint(PaintTarget& target, const RectCommand& command);
    void DropCached();

  private:
    using Key = std::tuple<int, int, int, std::uint32_t, std::uint32_t>;
    struct Cached {
        std::unique_ptr<Drawable> drawable;
        std::uint64_t lastUsed = 0;
        size_t bytes = 0;
    };

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::map<Key, Cached> cache_;
    size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace korvallo
