#include "platform/sdl/soft_blit.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvallo {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

struct Canvas {
    Canvas(int w, int h, std::uint32_t fill)
        : pixels(static_cast<size_t>(w) * h, fill), w(w), h(h) {}
    PixelView View() { return {pixels.data(), w, h, w}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    std::vector<std::uint32_t> pixels;
    int w, h;
};

TEST(BlendCopy, BlendsByAlphaAndStaysInsideTheClip) {
    Canvas source(4, 4, kRed);
    source.pixels[0] = 0x00FFFFFFu;  // fully transparent corner
    Canvas target(8, 8, kBlack);
    BlendCopy(source.View(), target.View(), 2, 2, 255, {0, 0, 5, 8});
    EXPECT_EQ(target.At(2, 2), kBlack);  // the transparent pixel leaves what was there
    EXPECT_EQ(target.At(3, 3), kRed);
    EXPECT_EQ(target.At(4, 5), kRed);
    EXPECT_EQ(target.At(5, 3), kBlack);  // clipped

    Canvas faded(8, 8, kBlack);
    BlendCopy(source.View(), faded.View(), -2, -2, 128, {0, 0, 8, 8});  // partly off the target
    EXPECT_EQ(faded.At(1, 1), 0xFF800000u);
    EXPECT_EQ(faded.At(2, 2), kBlack);
}

TEST(BlendTurned, QuarterTurnsMovePixelsWhereExpected) {
    // A 2x1 picture, red then green, turned a quarter clockwise around its left pixel's centre.
    Canvas source(2, 1, kRed);
    source.pixels[1] = kGreen;
    Canvas target(6, 6, kBlack);
    BlendTurned(source.View(), target.View(), {2, 2, 2, 1}, 90.0f, 2.5f, 2.5f, 255, {0, 0, 6, 6});
    EXPECT_EQ(target.At(2, 2), kRed);
    EXPECT_EQ(target.At(2, 3), kGreen);  // what was right of it is now below
    EXPECT_EQ(target.At(3, 2), kBlack);

    Canvas straight(6, 6, kBlack);
    BlendTurned(source.View(), straight.View(), {1, 1, 2, 1}, 0.0f, 0.0f, 0.0f, 255, {0, 0, 6, 6});
    EXPECT_EQ(straight.At(1, 1), kRed);
    EXPECT_EQ(straight.At(2, 1), kGreen);
}

TEST(BlendTurned, BoundsHoldTheWholeTurnedPicture) {
    const PixelBox box = TurnedBounds({0, 0, 100, 20}, 90.0f, 0.0f, 0.0f);
    EXPECT_LE(box.x, -20);
    EXPECT_GE(box.x + box.w, 0);
    EXPECT_LE(box.y, 0);
    EXPECT_GE(box.y + box.h, 100);
}

}  // namespace
}  // namespace korvallo
