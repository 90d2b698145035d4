#pragma once
// What every painter draws through: the renderer, where the reference space sits in the
// output, and the clip rectangle currently set on the renderer.

#include <optional>

#include "platform/geometry.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

class PaintTarget {
  public:
    explicit PaintTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* Renderer() const { return renderer_; }
    const Letterbox& Box() const { return box_; }
    void SetBox(const Letterbox& box);

    // Limits drawing to the reference area and, when given, to `clip` (reference space).
    // False when nothing of the command can show.
    bool BeginCommand(const std::optional<RectF>& clip);
    // Forgets the renderer's clip, e.g. before clearing the whole output.
    void ResetClip();

  private:
    SDL_Renderer* renderer_;
    Letterbox box_;
    std::optional<SDL_Rect> current_;
};

// Whole output pixels covering a float rectangle, edges rounded so neighbours meet.
SDL_Rect RoundRect(const RectF& rect);

}  // namespace korvallo
