#pragma once
// What every painter draws through: the renderer, where the reference space sits in the
// output, and the clip rectangle currently set on the renderer.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/geometry.h"
#include "platform/sdl/drawable.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

class PaintTarget {
  public:
    // `direct` is the headless surface the renderer draws into, or null for a window.
    PaintTarget(SDL_Renderer* renderer, SDL_Surface* direct)
        : renderer_(renderer), direct_(direct) {}

    SDL_Renderer* Renderer() const { return renderer_; }
    const Letterbox& Box() const { return box_; }
    void SetBox(const Letterbox& box);

    // Limits drawing to the reference area and, when given, to `clip` (reference space).
    // False when nothing of the command can show.
    bool BeginCommand(const std::optional<RectF>& clip);
    // Lets turned copies kept for unchanging angles go when no longer drawn.
    void BeginFrame();
    // Forgets the renderer's clip, e.g. before clearing the whole output.
    void ResetClip();

    // Whether unmodulated one-to-one copies may bypass the renderer.
    bool CanBlit() const { return direct_ != nullptr; }
    // Copies kept pixels straight onto the headless surface within the current clip, after
    // everything the renderer has queued. False when that is not possible here.
    bool Blit(SDL_Surface* pixels, const SDL_Rect* source, const SDL_Rect& dest);
    // The same for faded (`alpha` < 255) or turned copies, which the renderer does slowly.
    bool BlitBlended(Drawable& drawable, const SDL_Rect& dest, std::uint8_t alpha);
    bool BlitTurned(Drawable& drawable, const SDL_Rect& dest, float degrees, SDL_FPoint pivot,
                    std::uint8_t alpha);

  private:
    PixelView Surface() const;
    // Source id, angle in 1/100 degree, pivot inside the copy in 1/8 pixel.
    using TurnKey = std::tuple<std::uint64_t, int, int, int, int, int>;
    struct Turned {
        std::unique_ptr<Drawable> drawable;
        int offsetX = 0;  // of the turned copy from the unturned one
        int offsetY = 0;
        std::uint64_t lastUsed = 0;
    };
    Drawable* KeptTurn(Drawable& drawable, const SDL_Rect& dest, float degrees, SDL_FPoint pivot,
                       int& offsetX, int& offsetY);

    SDL_Renderer* renderer_;
    SDL_Surface* direct_;
    Letterbox box_;
    std::optional<SDL_Rect> current_;
    std::map<TurnKey, Turned> turned_;
    std::map<TurnKey, std::uint64_t> turnSeen_;
    size_t turnedBytes_ = 0;
    std::uint64_t frame_ = 0;
};

// Whole output pixels covering a float rectangle, edges rounded so neighbours meet.
SDL_Rect RoundRect(const RectF& rect);

}  // namespace korvallo
