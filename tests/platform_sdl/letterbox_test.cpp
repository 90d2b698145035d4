/*
 * Checks the mapping between output pixels and the 1080x1920 reference space. FitReference gives a
 * scale and an offset for an output size, and the other functions use that result to convert
 * points in both directions or to give the drawn area. The cases cover exact, wide, tall and empty
 * outputs.
 */
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace korvallo {
namespace {

struct MappingCase {
    int outputWidth;
    int outputHeight;
    Vec2 output;
    Vec2 reference;
};

class LetterboxMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(LetterboxMapping, OutputPointsMapBackToReferenceSpace) {
    const auto& c = GetParam();
    const Letterbox box = FitReference(c.outputWidth, c.outputHeight);
    const Vec2 mapped = OutputToReference(box, c.output);
    EXPECT_NEAR(mapped.x, c.reference.x, 0.01f);
    // Points on the bars are valid input too: they map outside the reference area and are not
    // clamped.
    EXPECT_NEAR(mapped.y, c.reference.y, 0.01f);
    // And the way back lands on the same output point.
    const Vec2 back = ReferenceToOutput(box, mapped);
    EXPECT_NEAR(back.x, c.output.x, 0.01f);
    EXPECT_NEAR(back.y, c.output.y, 0.01f);
}

// For 1000x960 the height limits the scale to 0.5 and the bars take (1000 - 540) / 2 = 230 pixels
// each, so x = 100 maps to (100 - 230) / 0.5 = -260. For 1920x1080 the scale is 0.5625 and the
// offset of 656.25 becomes 656, which is why 959.75 is the middle.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LetterboxMapping,
    ::testing::Values(
        // exact portrait fits
        MappingCase{540, 960, {0, 0}, {0, 0}}, MappingCase{540, 960, {270, 480}, {540, 960}},
        MappingCase{540, 960, {540, 960}, {1080, 1920}},
        MappingCase{1080, 1920, {100, 200}, {100, 200}},
        // too wide: bars left and right of a 540-wide area starting at x=230
        MappingCase{1000, 960, {230, 0}, {0, 0}}, MappingCase{1000, 960, {500, 480}, {540, 960}},
        MappingCase{1000, 960, {100, 480}, {-260, 960}},  // on the left bar
        // too tall: bars above and below a 960-high area starting at y=320
        MappingCase{540, 1600, {0, 320}, {0, 0}}, MappingCase{540, 1600, {540, 1280}, {1080, 1920}},
        MappingCase{540, 1600, {270, 100}, {540, -440}},
        // landscape desktop window
        MappingCase{1920, 1080, {959.75f, 540}, {540, 960}},
        MappingCase{1920, 1080, {656, 0}, {0, 0}}),
    [](const auto& info) {
        const MappingCase& c = info.param;
        using testing_names::Number;
        return testing_names::Readable(std::to_string(c.outputWidth) + "x" +
                                       std::to_string(c.outputHeight) + " at " +
                                       Number(c.output.x) + " " + Number(c.output.y));
    });

TEST(Letterbox, OffsetsAreWholePixelsAndAreaIsCentred) {
    // The spare width of 461 halves to 230.5, and the offset drops the fraction.
    const Letterbox box = FitReference(1001, 960);
    EXPECT_FLOAT_EQ(box.scale, 0.5f);
    EXPECT_FLOAT_EQ(box.offsetX, 230.0f);
    EXPECT_FLOAT_EQ(box.offsetY, 0.0f);
    const RectF area = ReferenceArea(box);
    EXPECT_FLOAT_EQ(area.w, 540.0f);
    EXPECT_FLOAT_EQ(area.h, 960.0f);
}

TEST(Letterbox, EmptyOutputMapsEverythingToTheOrigin) {
    const Letterbox box = FitReference(0, 0);
    // With no output size there is no scale to divide by, so the result must be a fixed point.
    EXPECT_EQ(OutputToReference(box, {10, 10}), Vec2{});
}

TEST(Letterbox, BarsAreDarkerThanTheClearColour) {
    const Color bars = BarColor({200, 100, 50, 255});
    EXPECT_LT(bars.r, 200);
    EXPECT_LT(bars.g, 100);
    EXPECT_LT(bars.b, 50);
    EXPECT_EQ(bars.a, 255);
}

}  // namespace
}  // namespace korvallo
