#pragma once
// How the 1080x1920 reference space sits inside an output of any size: one uniform
// scale, centred, with bars on the sides that do not match the portrait shape.

#include "platform/geometry.h"

namespace korvallo {

struct Letterbox {
    float scale = 1.0f;
    float offsetX = 0.0f;  // output pixels left of the reference area
    float offsetY = 0.0f;
    int outputWidth = 0;
    int outputHeight = 0;
};

// Offsets are whole pixels so unscaled copies stay crisp.
Letterbox FitReference(int outputWidth, int outputHeight);

// Points outside the reference area map outside 0..1080 x 0..1920; hit testing finds nothing
// there, which is what a tap on a bar should do.
Vec2 OutputToReference(const Letterbox& box, Vec2 outputPoint);
Vec2 ReferenceToOutput(const Letterbox& box, Vec2 referencePoint);
RectF ReferenceToOutput(const Letterbox& box, const RectF& referenceRect);
// The reference area itself, in output pixels.
RectF ReferenceArea(const Letterbox& box);

// The colour of the bars around the reference area.
Color BarColor(Color clear);

}  // namespace korvallo
