#include "platform/sdl/paint_target.h"

#include <cmath>

namespace korvallo {

SDL_Rect RoundRect(const RectF& rect) {
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
    const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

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
    if (wanted.w <= 0 || wanted.h <= 0)
        return false;
    if (!current_ || !SDL_RectEquals(&*current_, &wanted)) {
        SDL_RenderSetClipRect(renderer_, &wanted);
        current_ = wanted;
    }
    return true;
}

}  // namespace korvallo
