/*
 * Turns the shape's colours and radius into one draw command, using the node's world rectangle,
 * alpha and clip.
 */
#include "platform/widgets/rounded_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/draw_context.h"

namespace korvallo {

void RoundedRect::Draw(DrawContext& context) {
    if (context.list == nullptr) {
        return;
    }
    const Color top = top_.WithAlpha(context.alpha);
    const Color bottom = bottom_.WithAlpha(context.alpha);
    if (top.a == 0 && bottom.a == 0) {
        return;
    }
    const WorldRect& world = context.world;
    // The smaller absolute scale keeps the radius positive when mirrored.
    const float scale = std::min(std::fabs(world.scale.x), std::fabs(world.scale.y));
    RectCommand command;
    command.dest = world.rect;
    command.top = top;
    command.bottom = bottom;
    const float halfSide = std::max(0.0f, std::min(world.rect.w, world.rect.h) * 0.5f);
    // Radius 50 on a 200 by 60 box becomes 30, half the short side.
    command.radius = std::min(radius_ * scale, halfSide);
    command.clip = context.clip;
    context.list->commands.emplace_back(command);
}

}  // namespace korvallo
