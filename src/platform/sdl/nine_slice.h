#pragma once
// Splits a picture and its destination into the nine pieces of a sliced border: corners
// keep their shape, edges stretch along one axis, the middle stretches both ways.

#include <array>

#include "platform/geometry.h"

namespace korvallo {

struct SlicePiece {
    RectF source;
    RectF dest;
};

// `destBorder` is in destination units. The art is drawn at reference scale, so the source
// border is `sourceBorder` source pixels; both shrink together when a side is too short to
// hold two of them. Pieces of zero size are kept (they draw nothing).
std::array<SlicePiece, 9> NineSlice(float sourceWidth, float sourceHeight, float sourceBorder,
                                    const RectF& dest, float destBorder);

}  // namespace korvallo
