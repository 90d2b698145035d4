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

    const float sx[4] = {0.0f, sb, sourceWidth - sb, sourceWidth};
    const float sy[4] = {0.0f, sb, sourceHeight - sb, sourceHeight};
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
