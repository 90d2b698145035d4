/*
 * Draws a picture as a disc by replacing its single sprite command with horizontal strips, each a
 * copy clipped to the circle's width at that height.
 */
#include "ludo/screen/round_image.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/draw_context.h"

namespace korvallo {

void RoundImage::Draw(DrawContext& context) {
    if (context.list == nullptr) {
        return;
    }
    const size_t before = context.list->commands.size();
    Image::Draw(context);
    // Anything but exactly one new sprite command is left as the base class drew it.
    if (context.list->commands.size() != before + 1) {
        return;
    }
    auto* whole = std::get_if<SpriteCommand>(&context.list->commands.back());
    if (whole == nullptr) {
        return;
    }
    // Copied before pop_back, which would leave the pointer dangling.
    const SpriteCommand picture = *whole;
    context.list->commands.pop_back();
    const RectF& r = picture.dest;
    const float radius = std::min(r.w, r.h) / 2.0f;
    if (radius <= 0.0f) {
        return;
    }
    const float cx = r.x + r.w / 2.0f;
    const float cy = r.y + r.h / 2.0f;
    const float band = 2.0f * radius / static_cast<float>(kBands);
    for (int i = 0; i < kBands; ++i) {
        const float top = cy - radius + band * static_cast<float>(i);
        // The band's widest row, so the disc has no notches inside.
        const float nearest = std::min(std::fabs(top - cy), std::fabs(top + band - cy));
        const float dy = i == kBands / 2 || (top < cy && top + band > cy) ? 0.0f : nearest;
        // With radius 50, a band 30 to 40 from the centre uses 30, giving a half-width of 40. The
        // max keeps rounding from passing a negative value to sqrt.
        const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        RectF strip{cx - half, top, 2.0f * half, band};
        SpriteCommand part = picture;
        // An existing clip still applies.
        part.clip = picture.clip ? Intersect(*picture.clip, strip) : strip;
        context.list->commands.emplace_back(std::move(part));
    }
}

}  // namespace korvallo
