#pragma once
// Draws rounded rectangles with a vertical gradient and soft (anti-aliased) edges.

#include "platform/draw_list.h"
#include "platform/sdl/paint_target.h"

namespace korvallo {

void PaintRect(PaintTarget& target, const RectCommand& command);

}  // namespace korvallo
