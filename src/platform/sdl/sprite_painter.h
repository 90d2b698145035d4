#pragma once
// Draws picture commands: tint, nine-slice, aspect, rotation, horizontal and radial fill.

#include "platform/draw_list.h"
#include "platform/sdl/paint_target.h"
#include "platform/sdl/picture_cache.h"

namespace korvallo {

void PaintSprite(PaintTarget& target, PictureCache& pictures, const SpriteCommand& command);

}  // namespace korvallo
