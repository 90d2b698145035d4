#pragma once
// The visible part of a radially filled picture, as a fan of points in the unit square
// (0,0 top-left, 1,1 bottom-right), so texture and screen coordinates follow from one shape.

#include <vector>

#include "platform/geometry.h"

namespace korvallo {

// Sweeps from twelve o'clock; the first point is the centre, the rest run along the edge in
// sweep order. Empty when nothing shows; the four corners (no centre) when the fill is whole.
std::vector<Vec2> RadialFillFan(float amount, bool clockwise);

}  // namespace korvallo
