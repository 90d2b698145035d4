/*
 * Fits the reference area into an output by taking the smaller of the two axis ratios, and maps
 * points and rectangles between the two spaces with the resulting scale and offsets.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace korvallo {

Letterbox FitReference(int outputWidth, int outputHeight) {
    Letterbox box;
    box.outputWidth = std::max(outputWidth, 0);
    box.outputHeight = std::max(outputHeight, 0);
    // Scale 0 marks an output without area; OutputToReference tests for it before dividing.
    if (box.outputWidth == 0 || box.outputHeight == 0) {
        box.scale = 0.0f;
        return box;
    }
    // An output of 1080x2400 gives ratios 1 and 1.25, so the scale is 1 and offsetY is (2400 -
    // 1920) / 2 = 240.
    box.scale = std::min(static_cast<float>(box.outputWidth) / kReferenceWidth,
                         static_cast<float>(box.outputHeight) / kReferenceHeight);
    box.offsetX =
        std::floor((static_cast<float>(box.outputWidth) - kReferenceWidth * box.scale) * 0.5f);
    box.offsetY =
        std::floor((static_cast<float>(box.outputHeight) - kReferenceHeight * box.scale) * 0.5f);
    return box;
}

Vec2 OutputToReference(const Letterbox& box, Vec2 outputPoint) {
    if (box.scale <= 0.0f)
        return {};
    return {(outputPoint.x - box.offsetX) / box.scale, (outputPoint.y - box.offsetY) / box.scale};
}

Vec2 ReferenceToOutput(const Letterbox& box, Vec2 referencePoint) {
    return {referencePoint.x * box.scale + box.offsetX, referencePoint.y * box.scale + box.offsetY};
}

RectF ReferenceToOutput(const Letterbox& box, const RectF& referenceRect) {
    return {referenceRect.x * box.scale + box.offsetX, referenceRect.y * box.scale + box.offsetY,
            referenceRect.w * box.scale, referenceRect.h * box.scale};
}

RectF ReferenceArea(const Letterbox& box) {
    return ReferenceToOutput(box, RectF{0.0f, 0.0f, kReferenceWidth, kReferenceHeight});
}

Color BarColor(Color clear) {
    // The product is computed as int, so 255 * 3 does not wrap: 255 becomes 153.
    auto darken = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 3 / 5); };
    return {darken(clear.r), darken(clear.g), darken(clear.b), 255};
}

}  // namespace korvallo
