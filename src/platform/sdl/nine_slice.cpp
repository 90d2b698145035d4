#include "platform/sdl/nine_slice.h"

#include <algorithm>

namespace korvallo {

std::array<SlicePiece, 9> NineSlice(float sourceWidth, float sourceHeight, float sourceBorder,
                                    const RectF& dest, float destBorder) {
    // Shrinking both borders by the same factor keeps the corners undistorted.
    float fit = 1.0f;
    if (sourceBorder > 0.0f)
        fit =
            std::min({fit, sourceWidth * 0.5f / sourceBorder, sourceHeight * 0.5f / sourceBorder});
    if (destBorder > 0.0f)
        fit = std::min({fit, dest.w * 0.5f / destBorder, dest.h * 0.5f / destBorder});
    fit = std::max(fit, 0.0f);
    const float sb = sourceBorder * fit;
    const float db = destBorder * fit;
    // Where the node's middle has room but the picture's borders meet (a 96-px pill with a
    // 48-px border on a taller node), the middle stretches the picture's centre line instead
    // of leaving a see-through stripe.
    auto sourceCut = [&](float sourceSide, float destSide) {
        constexpr float kCentreLine = 1.0f;
        const bool middleShown = destSide - 2.0f * db > 0.0f;
        return middleShown && sourceSide - 2.0f * sb < kCentreLine && sourceSide >= kCentreLine
                   ? (sourceSide - kCentreLine) * 0.5f
                   : sb;
    };
    const float sbx = sourceCut(sourceWidth, dest.w);
    const float sby = sourceCut(sourceHeight, dest.h);

    const float sx[4] = {0.0f, sbx, sourceWidth - sbx, sourceWidth};
    const float sy[4] = {0.0f, sby, sourceHeight - sby, sourceHeight};
    const float dx[4] = {dest.x, dest.x + db, dest.x + dest.w - db, dest.x + dest.w};
    const float dy[4] = {dest.y, dest.y + db, dest.y + dest.h - db, dest.y + dest.h};
    std::array<SlicePiece, 9> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            pieces[static_cast<size_t>(row * 3 + col)] = {
                {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}};
        }
    }
    return pieces;
}

}  // namespace korvallo
