/*
 * Checks the geometry behind partly filled, bordered and resized pictures against numbers worked
 * out by hand. Fans are in a unit square with y growing downwards, nine-slice results are source
 * and destination rectangles in pixels, and resampling is judged by single output pixels.
 */
#include <gtest/gtest.h>

#include "param_names.h"

#include "platform/sdl/fill_shape.h"
#include "platform/sdl/nine_slice.h"
#include "platform/sdl/pixel_image.h"

namespace korvallo {
namespace {

// The amount is a fraction of a full turn, so 0.25 sweeps a quarter.
struct FanCase {
    float amount;
    bool clockwise;
    std::vector<Vec2> edge;  // the fan without its centre
};

class RadialFan : public ::testing::TestWithParam<FanCase> {};

TEST_P(RadialFan, FollowsTheSquareFromTwelveOClock) {
    const auto& c = GetParam();
    const auto fan = RadialFillFan(c.amount, c.clockwise);
    // A fatal check, because the loop below indexes the fan by the length of the expected edge.
    ASSERT_EQ(fan.size(), c.edge.size() + 1);
    EXPECT_EQ(fan[0], (Vec2{0.5f, 0.5f}));
    for (size_t i = 0; i < c.edge.size(); ++i) {
        EXPECT_NEAR(fan[i + 1].x, c.edge[i].x, 1e-4f) << i;
        EXPECT_NEAR(fan[i + 1].y, c.edge[i].y, 1e-4f) << i;
    }
}

// Corners appear in the edge once the sweep passes them. At 0.1 the sweep is 36 degrees and still
// on the top side, so x is 0.5 + 0.5 * tan(36°) = 0.8633.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RadialFan,
    ::testing::Values(FanCase{0.25f, true, {{0.5f, 0}, {1, 0}, {1, 0.5f}}},
                      FanCase{0.5f, true, {{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}},
                      FanCase{0.25f, false, {{0.5f, 0}, {0, 0}, {0, 0.5f}}},
                      FanCase{0.75f, true, {{0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5f}}},
                      FanCase{0.1f, true, {{0.5f, 0}, {0.8633f, 0}}}),
    [](const auto& info) {
        // GoogleTest needs unique names without dots or signs. The amount becomes a whole
        // percentage, and the direction tells the two 0.25 cases apart.
        return testing_names::Number(std::round(info.param.amount * 100.0f)) + "Percent" +
               (info.param.clockwise ? "Clockwise" : "Anticlockwise");
    });

// Amounts outside 0 to 1 act like the nearest end. A full fan has four points, fewer than the six
// of the 0.75 fan with its centre.
TEST(RadialFanLimits, NothingWhenEmptyAndTheWholeSquareWhenFull) {
    EXPECT_TRUE(RadialFillFan(0.0f, true).empty());
    EXPECT_TRUE(RadialFillFan(-1.0f, true).empty());
    EXPECT_EQ(RadialFillFan(1.0f, true).size(), 4u);
    EXPECT_EQ(RadialFillFan(2.0f, false).size(), 4u);
}

// Pieces run row by row, so 0 is top left, 4 the middle and 8 bottom right.
TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    const auto pieces = NineSlice(64, 64, 16, {100, 50, 400, 200}, 8);
    // top-left corner: 16 source pixels onto 8 destination pixels
    EXPECT_EQ(pieces[0].source, (RectF{0, 0, 16, 16}));
    EXPECT_EQ(pieces[0].dest, (RectF{100, 50, 8, 8}));
    // bottom-right corner
    EXPECT_EQ(pieces[8].source, (RectF{48, 48, 16, 16}));
    // The corner ends at the far edges: 100 + 400 - 8 = 492 and 50 + 200 - 8 = 242.
    EXPECT_EQ(pieces[8].dest, (RectF{492, 242, 8, 8}));
    // middle
    EXPECT_EQ(pieces[4].source, (RectF{16, 16, 32, 32}));
    // Two borders of 8 come off each side: 400 - 16 = 384 and 200 - 16 = 184.
    EXPECT_EQ(pieces[4].dest, (RectF{108, 58, 384, 184}));
}

TEST(NineSlice, BordersShrinkTogetherWhenASideIsTooShort) {
    // a 20-high destination cannot hold two 16-pixel borders
    const auto pieces = NineSlice(64, 64, 16, {0, 0, 200, 20}, 16);
    // Half of 20 is 10, and the width follows although 200 has room for 16, so the corner keeps
    // its proportions.
    EXPECT_FLOAT_EQ(pieces[0].dest.h, 10.0f);
    EXPECT_FLOAT_EQ(pieces[0].dest.w, 10.0f);
    EXPECT_FLOAT_EQ(pieces[0].source.w, 10.0f);
    EXPECT_FLOAT_EQ(pieces[4].dest.h, 0.0f);
}

TEST(NineSlice, MeetingBordersLeaveTheCentreLineForATallerMiddle) {
    // 32 high with borders of 16: no middle row of its own, but the node has room for one.
    const auto pieces = NineSlice(64, 32, 16, {0, 0, 200, 60}, 16);
    // The destination middle is 60 - 2 * 16 = 28 high, while the source has 32 - 2 * 16 = 0 rows
    // left, so a one-pixel strip centred on y = 16 is stretched instead.
    EXPECT_FLOAT_EQ(pieces[4].dest.h, 28.0f);
    EXPECT_FLOAT_EQ(pieces[4].source.h, 1.0f);
    EXPECT_FLOAT_EQ(pieces[4].source.y, 15.5f);
    // Across, the picture has a middle of its own and keeps its borders.
    EXPECT_FLOAT_EQ(pieces[4].source.x, 16.0f);
    EXPECT_FLOAT_EQ(pieces[4].source.w, 32.0f);
}

TEST(Resample, ShrinkingAveragesAndTransparentPixelsDoNotDarkenEdges) {
    PixelImage source(4, 4, {0, 0, 0, 0});
    source.FillRect(0, 0, 2, 4, {255, 0, 0, 255});  // left half opaque red
    const PixelImage half = Resample(source, 2, 2);
    EXPECT_EQ(half.At(0, 0), (Color{255, 0, 0, 255}));
    EXPECT_EQ(half.At(1, 1), (Color{0, 0, 0, 0}));

    const PixelImage one = Resample(source, 1, 1);
    EXPECT_EQ(one.At(0, 0).r, 255);  // colour stays red, not a dark half-red
    // Half of the sixteen pixels are opaque, so alpha is 255 / 2 = 127.5, and the tolerance allows
    // either rounding.
    EXPECT_NEAR(one.At(0, 0).a, 128, 1);
}

TEST(Resample, UnevenShrinkingAlsoKeepsEdgeColours) {
    PixelImage source(5, 5, {0, 0, 0, 0});
    source.FillRect(0, 0, 2, 5, {0, 0, 255, 255});
    // Each output pixel spans 5 / 3 source pixels. Column 1 covers 1.67 to 3.33 and blue ends at
    // 2, so a fifth is covered and alpha is 255 / 5 = 51.
    const PixelImage out = Resample(source, 3, 3);
    EXPECT_EQ(out.At(0, 1), (Color{0, 0, 255, 255}));
    const Color edge = out.At(1, 1);  // a fifth of it covered by blue
    EXPECT_EQ(edge.b, 255);
    EXPECT_EQ(edge.r, 0);
    EXPECT_NEAR(edge.a, 51, 2);
    EXPECT_EQ(out.At(2, 1).a, 0);
}

TEST(Resample, GrowingKeepsFlatColoursAndSizes) {
    const PixelImage source(3, 2, {10, 200, 30, 255});
    const PixelImage big = Resample(source, 30, 17);
    ASSERT_EQ(big.width, 30);
    ASSERT_EQ(big.height, 17);
    EXPECT_EQ(big.At(0, 0), (Color{10, 200, 30, 255}));
    // The far corner shows whether sampling at the last row and column mixes in anything from
    // outside the source.
    EXPECT_EQ(big.At(29, 16), (Color{10, 200, 30, 255}));
}

}  // namespace
}  // namespace korvallo
