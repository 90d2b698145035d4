/*
 * Clips drawing commands to the letterboxed area and, when a headless surface exists, copies
 * pixels straight onto it instead of going through the renderer. BeginCommand has to succeed
 * before a direct copy, because the copies use the clip it remembers. Turned pictures are drawn
 * directly until their angle holds, after which KeptTurn stores a ready-made copy. BeginFrame
 * advances the frame counter that decides both when a copy is worth keeping and when it is
 * dropped.
 */
#include "platform/sdl/paint_target.h"

#include <cmath>
#include <iterator>

namespace korvallo {

// Rounds the edges and derives the size from them. A rectangle from 0.4 with width 10.2 spans 0 to
// 11, and a neighbour starting at 10.6 also starts at 11, leaving no gap.
SDL_Rect RoundRect(const RectF& rect) {
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
    const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The remembered clip was computed with the old box, so it is forgotten and the next BeginCommand
// sets a new one.
void PaintTarget::SetBox(const Letterbox& box) {
    box_ = box;
    ResetClip();
}

void PaintTarget::ResetClip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    current_.reset();
}

bool PaintTarget::BeginCommand(const std::optional<RectF>& clip) {
    RectF area = ReferenceArea(box_);
    if (clip)
        area = Intersect(area, ReferenceToOutput(box_, *clip));
    const SDL_Rect wanted = RoundRect(area);
    // The previous clip stays in place here, so the caller must skip the command when this returns
    // false.
    if (wanted.w <= 0 || wanted.h <= 0)
        return false;
    if (!current_ || !SDL_RectEquals(&*current_, &wanted)) {
        SDL_RenderSetClipRect(renderer_, &wanted);
        current_ = wanted;
    }
    return true;
}

bool PaintTarget::Blit(SDL_Surface* pixels, const SDL_Rect* source, const SDL_Rect& dest) {
    if (!direct_ || !pixels || !current_)
        return false;
    // The renderer writes into the same surface: what it has queued must land first. It
    // sets its own clip on the surface again for every batch it runs.
    SDL_RenderFlush(renderer_);
    SDL_SetClipRect(direct_, &*current_);
    // SDL_BlitSurface writes the clipped rectangle back into its destination argument, hence the
    // copy of `dest`.
    SDL_Rect at = dest;
    SDL_BlitSurface(pixels, source, direct_, &at);
    SDL_SetClipRect(direct_, nullptr);
    return true;
}

// The pitch is in bytes and the view counts 32-bit pixels. Callers check `direct_` first, since it
// is dereferenced here.
PixelView PaintTarget::Surface() const {
    return {static_cast<std::uint32_t*>(direct_->pixels), direct_->w, direct_->h,
            direct_->pitch / 4};
}

bool PaintTarget::BlitBlended(Drawable& drawable, const SDL_Rect& dest, std::uint8_t alpha) {
    if (!direct_ || !drawable.Pixels() || !current_)
        return false;
    SDL_RenderFlush(renderer_);
    BlendCopy(drawable.View(), Surface(), dest.x, dest.y, alpha,
              {current_->x, current_->y, current_->w, current_->h});
    return true;
}

namespace {

// A turned copy is kept once its angle has held for two frames (a picture at rest at an
// angle); one that turns every frame is drawn directly and never kept.
constexpr std::uint64_t kTurnedIdleFrames = 120;
constexpr size_t kTurnedBytes = 16u * 1024u * 1024u;

}  // namespace

void PaintTarget::BeginFrame() {
    ++frame_;
    for (auto it = turned_.begin(); it != turned_.end();) {
        // A copy last used in frame 100 goes in frame 221. Over budget, copies go in key order,
        // not by age, until the total fits. Pointers from KeptTurn do not outlive this loop's
        // erasures.
        if (it->second.lastUsed + kTurnedIdleFrames < frame_ || turnedBytes_ > kTurnedBytes) {
            turnedBytes_ -= it->second.drawable->Bytes();
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
    // A key seen in frame 5 survives frame 6, where it can still prove the angle held, and goes in
    // frame 7.
    for (auto it = turnSeen_.begin(); it != turnSeen_.end();)
        it = it->second + 1 < frame_ ? turnSeen_.erase(it) : std::next(it);
}

Drawable* PaintTarget::KeptTurn(Drawable& drawable, const SDL_Rect& dest, float degrees,
                                SDL_FPoint pivot, int& offsetX, int& offsetY) {
    // The pivot is taken relative to `dest`, so a picture that moves without turning keeps its
    // key. Angles of 12.341 and 12.344 degrees both round to 1234 and share one copy.
    const TurnKey key{drawable.Id(),
                      static_cast<int>(std::lround(degrees * 100.0f)),
                      static_cast<int>(std::lround((pivot.x - static_cast<float>(dest.x)) * 8.0f)),
                      static_cast<int>(std::lround((pivot.y - static_cast<float>(dest.y)) * 8.0f)),
                      dest.w,
                      dest.h};
    if (auto it = turned_.find(key); it != turned_.end()) {
        it->second.lastUsed = frame_;
        offsetX = it->second.offsetX;
        offsetY = it->second.offsetY;
        return it->second.drawable.get();
    }
    // Drawn first in frame 10, a key is only noted; drawn again in frame 11, it matches 10 + 1 and
    // the copy is built. A second draw within frame 10 does not count as holding.
    auto [seen, first] = turnSeen_.try_emplace(key, frame_);
    const bool heldSinceLastFrame = !first && seen->second + 1 == frame_;
    seen->second = frame_;
    if (!heldSinceLastFrame)
        return nullptr;

    // Turned in a space where the copy starts at the origin, then kept with its offset.
    const PixelBox local{0, 0, dest.w, dest.h};
    const float px = pivot.x - static_cast<float>(dest.x);
    const float py = pivot.y - static_cast<float>(dest.y);
    const PixelBox bounds = TurnedBounds(local, degrees, px, py);
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    const PixelView view{static_cast<std::uint32_t*>(surface->pixels), bounds.w, bounds.h,
                         surface->pitch / 4};
    // Picture and pivot shift by the same amount so the turned bounds start at 0,0: with bounds.x
    // at -10 the picture lands at 10. Full alpha is used because BlitTurned applies the fade
    // later, letting one copy serve any alpha.
    BlendTurned(drawable.View(), view, {-bounds.x, -bounds.y, dest.w, dest.h}, degrees,
                px - static_cast<float>(bounds.x), py - static_cast<float>(bounds.y), 255,
                {0, 0, bounds.w, bounds.h}, true);
    Turned kept;
    kept.drawable = MakeDrawable(renderer_, std::move(surface), true);
    if (!kept.drawable)
        return nullptr;
    kept.offsetX = offsetX = bounds.x;
    kept.offsetY = offsetY = bounds.y;
    kept.lastUsed = frame_;
    turnedBytes_ += kept.drawable->Bytes();
    return turned_.emplace(key, std::move(kept)).first->second.drawable.get();
}

bool PaintTarget::BlitTurned(Drawable& drawable, const SDL_Rect& dest, float degrees,
                             SDL_FPoint pivot, std::uint8_t alpha) {
    if (!direct_ || !drawable.Pixels() || !current_)
        return false;
    int offsetX = 0, offsetY = 0;
    // A kept copy is already turned, so placing it takes just a straight copy or a faded one.
    if (Drawable* kept = KeptTurn(drawable, dest, degrees, pivot, offsetX, offsetY)) {
        const SDL_Rect at{dest.x + offsetX, dest.y + offsetY, kept->Width(), kept->Height()};
        if (alpha == 255)
            return Blit(kept->Pixels(), nullptr, at);
        return BlitBlended(*kept, at, alpha);
    }
    SDL_RenderFlush(renderer_);
    BlendTurned(drawable.View(), Surface(), {dest.x, dest.y, dest.w, dest.h}, degrees, pivot.x,
                pivot.y, alpha, {current_->x, current_->y, current_->w, current_->h});
    return true;
}

}  // namespace korvallo
