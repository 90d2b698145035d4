#include "platform/widgets/mask.h"

#include "platform/draw_context.h"
#include "platform/node.h"

namespace korvallo {

namespace {
// Nested masks show only what lies inside all of them. Rotation is not taken into account:
// masks clip axis-aligned, as scroll views need.
void Narrow(std::optional<RectF>& clip, const RectF& rect) {
    clip = clip ? Intersect(*clip, rect) : rect;
}
}  // namespace

void Mask::PrepareDraw(DrawContext& context) {
    Narrow(context.clip, context.world.rect);
}

void Mask::PrepareHit(HitContext& context) {
    Narrow(context.clip, GetNode().World().rect);
}

}  // namespace korvallo
