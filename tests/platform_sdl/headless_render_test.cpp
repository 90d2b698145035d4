/*
 * Draws short command lists on an offscreen SDL surface and checks pixels of the captured frame,
 * covering fills, clips, slicing, rotation, text and picture loading. The fixture writes a few
 * known pictures to a temporary asset folder and creates a renderer that reads from it; a test
 * then builds commands, hands them to Draw and samples the result through At. Commands use
 * reference units, while a captured frame is indexed in output pixels. The renderer keeps pictures
 * between frames, so the tests on reloading, release and reuse depend on the order of their Draw
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/asset_files.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/sdl_video.h"
#include "platform_sdl/temp_folder.h"
#include "platform_sdl/webp_sample.h"

namespace korvallo {
namespace {

// Opaque black: a pixel that nothing touched compares equal to this, and white drawn at alpha a
// over it reads back as about a.
constexpr Color kClear{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

// A 540x960 headless surface: every reference pixel is half an output pixel.
class HeadlessRender : public ::testing::Test {
  protected:
    void SetUp() override {
        log.SetEcho(false);
        WriteAsset("plain", PixelImage(64, 64, kWhite));
        // Red 16-pixel corners around a blue body, for slicing.
        PixelImage framed(64, 64, {0, 0, 255, 255});
        // The far squares start at 48 so that 48 + 16 ends flush with the 64-pixel edge.
        for (int x : {0, 48})
            for (int y : {0, 48})
                framed.FillRect(x, y, 16, 16, {255, 0, 0, 255});
        WriteAsset("framed", framed);
        PixelImage wide(200, 100, {0, 255, 0, 255});
        WriteAsset("wide", wide);
        // A pill whose two borders take its whole height, as "ui/pill" does.
        WriteAsset("pill", PixelImage(64, 32, kWhite));
        // Tests that need another output size, or files that must exist before the renderer is
        // created, assign a new one to this member.
        video = MakeVideo(540, 960);
    }

    // Takes the name without an extension, as sprite commands do, and adds ".png" itself. The name
    // may hold folders, so the parent path is created first. ASSERT_TRUE needs a void function and
    // leaves this helper only, not the test that called it.
    void WriteAsset(const std::string& name, const PixelImage& image) {
        std::filesystem::create_directories((folder / name).parent_path());
        ASSERT_TRUE(WritePng(image, folder.Path() / (name + ".png")));
    }

    // Reports a failed creation with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::unique_ptr<SdlVideo> MakeVideo(int w, int h) {
        VideoOptions options;
        options.headless = true;
        options.width = w;
        options.height = h;
        options.assetDir = folder.Path();
        std::string error;
        auto made = SdlVideo::Create(options, log, error);
        EXPECT_TRUE(made) << error;
        return made;
    }

    // Renders one frame on the current video member and reads it back. The commands draw in list
    // order over kClear, and pictures loaded here can be reused by the next call, which the
    // caching tests rely on.
    PixelImage Draw(std::vector<DrawCommand> commands) {
        DrawList list;
        list.clear = kClear;
        list.commands = std::move(commands);
        video->Render(list);
        return video->Capture();
    }

    static SpriteCommand Sprite(const std::string& name, RectF dest) {
        SpriteCommand s;
        s.sprite = name;
        s.dest = dest;
        return s;
    }

    // Output pixel at a reference-space point.
    static Color At(const PixelImage& frame, float x, float y) {
        // The factor 0.5 holds for the 540x960 output only, and the cast drops the fraction:
        // reference (895, 104) reads output pixel (447, 52). Tests with another output size index
        // the frame directly.
        return frame.At(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f));
    }

    // Members are destroyed in reverse order, so the renderer goes away while the log and the
    // folder it was created with still exist.
    TempFolder folder;
    Log log;
    std::unique_ptr<SdlVideo> video;
};

TEST_F(HeadlessRender, TintMultipliesThePicture) {
    auto sprite = Sprite("plain", {100, 100, 200, 200});
    // The picture is white, so the product is the tint itself: 255, 128 and 0 per channel, with
    // one step allowed for rounding.
    sprite.tint = {255, 128, 0, 255};
    const PixelImage frame = Draw({sprite});
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    const Color c = At(frame, 200, 200);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(At(frame, 50, 50), kClear);

    // White at alpha 128 over black gives 255 * 128 / 255 = 128.
    sprite.tint = {255, 255, 255, 128};  // half transparent white over black
    const Color faded = At(Draw({sprite}), 200, 200);
    EXPECT_NEAR(faded.r, 128, 2);
}

// One partial fill of a white square that spans 200 to 600 on both axes, with its centre at (400,
// 400). The sample points sit at least 10 reference units from a fill boundary, so edge smoothing
// cannot change the result.
struct FillCase {
    const char* name;
    FillMethod fill;
    float amount;
    bool clockwise;
    std::vector<Vec2> shown;   // reference points inside dest that must be drawn
    std::vector<Vec2> hidden;  // and that must not
};

// WithParamInterface adds the parameter to the existing fixture, so each case gets the same
// pictures and renderer as the plain tests.
class HeadlessFill : public HeadlessRender, public ::testing::WithParamInterface<FillCase> {};

TEST_P(HeadlessFill, ShowsOnlyTheFilledPart) {
    const auto& c = GetParam();
    auto sprite = Sprite("plain", {200, 200, 400, 400});
    sprite.fill = c.fill;
    sprite.fillAmount = c.amount;
    sprite.fillClockwise = c.clockwise;
    const PixelImage frame = Draw({sprite});
    for (Vec2 p : c.shown)
        EXPECT_EQ(At(frame, p.x, p.y), kWhite) << c.name << " at " << p.x << "," << p.y;
    for (Vec2 p : c.hidden)
        EXPECT_EQ(At(frame, p.x, p.y), kClear) << c.name << " at " << p.x << "," << p.y;
}

// The radial sweep starts at the top of the square and turns about (400, 400). Half clockwise
// therefore shows the points right of x = 400, a clockwise quarter shows the upper right and the
// opposite quarter the upper left. The horizontal quarter fills from the left edge: 0.25 * 400 =
// 100, so x = 290 is drawn and x = 310 is not.
INSTANTIATE_TEST_SUITE_P(
    Fills, HeadlessFill,
    ::testing::Values(
        FillCase{"radial half",
                 FillMethod::kRadial360,
                 0.5f,
                 true,
                 {{420, 220}, {580, 400}, {420, 580}},
                 {{380, 220}, {220, 400}, {380, 580}}},
        FillCase{"radial quarter",
                 FillMethod::kRadial360,
                 0.25f,
                 true,
                 {{580, 220}, {450, 380}},
                 {{580, 420}, {300, 300}, {300, 500}}},
        FillCase{"radial quarter the other way",
                 FillMethod::kRadial360,
                 0.25f,
                 false,
                 {{220, 220}, {350, 380}},
                 {{580, 220}, {220, 420}}},
        FillCase{"radial empty", FillMethod::kRadial360, 0.0f, true, {}, {{400, 400}, {580, 220}}},
        FillCase{"radial full", FillMethod::kRadial360, 1.0f, true, {{210, 210}, {590, 590}}, {}},
        FillCase{"horizontal quarter",
                 FillMethod::kHorizontal,
                 0.25f,
                 true,
                 {{210, 400}, {290, 590}},
                 {{310, 400}, {590, 400}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "radial half" becomes
        // "radial_half". Case names must stay unique after this change.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(HeadlessRender, ClipLimitsDrawingAndStacksWithTheReferenceArea) {
    auto sprite = Sprite("plain", {0, 0, 1080, 1920});
    // Rectangles are x, y, width and height, so this clip ends at 400 on both axes: 200 is inside
    // and 500 is outside.
    sprite.clip = RectF{100, 100, 300, 300};
    const PixelImage frame = Draw({sprite});
    EXPECT_EQ(At(frame, 200, 200), kWhite);
    EXPECT_EQ(At(frame, 500, 200), kClear);
    EXPECT_EQ(At(frame, 200, 500), kClear);

    RectCommand rect;
    rect.dest = {0, 0, 1080, 1920};
    rect.top = rect.bottom = kWhite;
    // A clip may start outside the reference area. This one ends at -500 + 600 = 100, which leaves
    // x = 50 drawn and x = 150 empty.
    rect.clip = RectF{-500, -500, 600, 600};
    const PixelImage clipped = Draw({rect});
    EXPECT_EQ(At(clipped, 50, 50), kWhite);
    EXPECT_EQ(At(clipped, 150, 50), kClear);
}

TEST_F(HeadlessRender, NineSliceKeepsCornersWhileTheBodyStretches) {
    // The node ends at (900, 500), so the corner samples below lie 4 or 5 units inside its edges.
    auto sprite = Sprite("framed", {100, 100, 800, 400});
    sprite.sliceBorder = 24;  // 24 source pixels (red corners are 16) onto 12 output pixels
    const PixelImage frame = Draw({sprite});
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Corners: red within 16 reference px of each outer corner.
    EXPECT_EQ(At(frame, 104, 104), red);
    EXPECT_EQ(At(frame, 895, 104), red);
    EXPECT_EQ(At(frame, 104, 495), red);
    EXPECT_EQ(At(frame, 895, 495), red);
    // Just past a red corner along the top edge and in the middle it is blue.
    EXPECT_EQ(At(frame, 140, 104), blue);
    EXPECT_EQ(At(frame, 500, 300), blue);

    // Stretched whole, the corners would grow with the picture.
    sprite.sliceBorder = 0;
    // Without slicing the 64-pixel picture is scaled by 800 / 64 = 12.5 across, so its 16-pixel
    // red corner reaches 200 units and covers x = 140, which was blue before.
    EXPECT_EQ(At(Draw({sprite}), 140, 104), red);
}

TEST_F(HeadlessRender, SlicedPictureWhoseBordersMeetFillsATallerNode) {
    // Borders of half the picture's height leave it no middle row; on a node taller than two
    // borders the middle stretches the centre line instead of showing through.
    auto sprite = Sprite("pill", {100, 100, 400, 120});
    // The picture is 32 high, so borders of 16 use it up. The node is 120 units high: 105 falls in
    // the top border, 215 in the bottom one, and 140, 160 and 180 in the 88 units between them.
    sprite.sliceBorder = 16;
    const PixelImage frame = Draw({sprite});
    for (float y : {105.0f, 140.0f, 160.0f, 180.0f, 215.0f})
        EXPECT_EQ(At(frame, 300, y), kWhite) << y;
}

TEST_F(HeadlessRender, SlicedBordersScaleDownOnANodeSmallerThanTwoOfThem) {
    auto sprite = Sprite("framed", {100, 100, 400, 24});  // 12 output rows, borders of 16 each
    // Two borders need 32 units but the node has 24, so each must shrink to 12. The top and bottom
    // corners then meet without overlapping.
    sprite.sliceBorder = 16;
    const PixelImage frame = Draw({sprite});
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(At(frame, 102, 102), red);  // corners shrink to half the node's height
    EXPECT_EQ(At(frame, 102, 120), red);
    EXPECT_EQ(At(frame, 300, 112), blue);  // and nothing between them is left empty
}

TEST_F(HeadlessRender, RoundMaskKeepsTheCircleWithASmoothEdge) {
    auto sprite = Sprite("plain", {100, 100, 400, 400});  // a disc of radius 100 output px
    // The circle has its centre at (300, 300) and a radius of 200 units. The point (110, 110) is
    // about 269 units away, so it is cut, while (300, 104) is 196 away and stays.
    sprite.roundMask = true;
    const PixelImage frame = Draw({sprite});
    EXPECT_EQ(At(frame, 300, 300), kWhite);
    EXPECT_EQ(At(frame, 300, 104), kWhite);  // inside the top of the circle
    EXPECT_EQ(At(frame, 110, 110), kClear);  // the square's corner is cut away
    // Along the edge the pixels blend: grey on the black clear colour, never a hard step.
    int blended = 0;
    // Walks the upper right quarter of the circle in one-degree steps at 199 units, half an output
    // pixel inside the edge. More than half of the 90 samples must be neither black nor white; a
    // hard-edged mask would give none.
    for (int step = 0; step < 90; ++step) {
        const double a = step * 3.14159265 / 180.0;
        const Color c = At(frame, static_cast<float>(300 + 199.0 * std::cos(a)),
                           static_cast<float>(300 - 199.0 * std::sin(a)));
        blended += c.r > 0 && c.r < 255 ? 1 : 0;
    }
    EXPECT_GT(blended, 45);
}

TEST_F(HeadlessRender, PreserveAspectFitsInsideAndCentres) {
    auto sprite = Sprite("wide", {100, 100, 400, 400});  // 2:1 picture in a square
    // The 200x100 picture scales to 400x200 and is centred, so it covers y from 200 to 400. The
    // samples at 140 and 460 fall in the empty bands above and below.
    sprite.preserveAspect = true;
    const PixelImage frame = Draw({sprite});
    EXPECT_EQ(At(frame, 300, 300), (Color{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 300, 140), kClear);
    EXPECT_EQ(At(frame, 300, 460), kClear);
}

TEST_F(HeadlessRender, RotationTurnsAboutThePivot) {
    auto sprite = Sprite("plain", {500, 200, 80, 400});  // a tall bar
    // The pivot is the middle of the bar. After the quarter turn it covers x from 340 to 740 and y
    // from 360 to 440, so (540, 250), inside the upright bar, must now be empty.
    sprite.pivot = {540, 400};
    sprite.rotationDegrees = 90.0f;
    const PixelImage frame = Draw({sprite});
    EXPECT_EQ(At(frame, 400, 400), kWhite);  // now lies across
    EXPECT_EQ(At(frame, 680, 400), kWhite);
    EXPECT_EQ(At(frame, 540, 250), kClear);
}

TEST_F(HeadlessRender, RectanglesAreRoundedAndGraded) {
    RectCommand rect;
    rect.dest = {100, 100, 400, 400};
    rect.top = {255, 0, 0, 255};
    rect.bottom = {0, 0, 255, 255};
    // The corner's arc has its centre at (180, 180). The point (104, 104) is about 107 units from
    // it, beyond the radius of 80.
    rect.radius = 80;
    const PixelImage frame = Draw({rect});
    // These rows lie 10 units inside a height of 400, so about 2.5 percent of the other colour is
    // mixed in: roughly 249 against 6. The limits of 220 and 40 leave room for rounding.
    const Color top = At(frame, 300, 110), bottom = At(frame, 300, 490);
    EXPECT_GT(top.r, 220);
    EXPECT_LT(top.b, 40);
    EXPECT_GT(bottom.b, 220);
    EXPECT_LT(bottom.r, 40);
    EXPECT_EQ(At(frame, 104, 104), kClear);  // outside the rounded corner
    EXPECT_NE(At(frame, 300, 300), kClear);
}

TEST_F(HeadlessRender, TextIsDrawnWhereItIsAligned) {
    TextCommand text;
    text.text = "HELLO";
    text.size = 120;
    text.color = kWhite;
    text.dest = {0, 800, 1080, 320};
    // Counts bright pixels in a half-open box given in output pixels, not reference units.
    // Counting instead of sampling one point keeps the test independent of the exact glyph shapes.
    auto brightIn = [](const PixelImage& frame, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += frame.At(x, y).r > 128;
        return count;
    };
    // No alignment is set here, so this checks the centred default. The dest covers output rows
    // 400 to 560 over the full width of 540.
    const PixelImage centred = Draw({text});
    EXPECT_GT(brightIn(centred, 200, 420, 340, 540), 200);  // the middle of the dest
    EXPECT_EQ(brightIn(centred, 0, 0, 540, 380), 0);
    EXPECT_EQ(brightIn(centred, 0, 420, 60, 540), 0);  // not at the left edge

    // The same text must move to the upper left of the dest and leave its right end empty.
    text.hAlign = HAlign::kLeft;
    text.vAlign = VAlign::kTop;
    const PixelImage left = Draw({text});
    EXPECT_GT(brightIn(left, 0, 400, 100, 470), 50);
    EXPECT_EQ(brightIn(left, 400, 400, 540, 560), 0);
}

TEST_F(HeadlessRender, OutlineAndBestFitChangeTheDrawnText) {
    TextCommand text;
    text.text = "Coins";
    text.size = 100;
    text.color = kWhite;
    text.dest = {0, 800, 1080, 320};
    text.outlineWidth = 8;
    text.outlineColor = {255, 0, 0, 255};
    const PixelImage outlined = Draw({text});
    int red = 0;
    for (int y = 400; y < 560; ++y)
        for (int x = 0; x < 540; ++x) {
            const Color c = outlined.At(x, y);
            // White text also has high red, so the low green limit is what tells the outline from
            // the letters.
            red += c.r > 200 && c.g < 60;
        }
    EXPECT_GT(red, 100);

    // Best fit shrinks a long text into a narrow box.
    text.outlineWidth = 0;
    text.text = "A rather long line of text";
    // The box covers output columns 170 to 370. The two columns checked below lie 5 pixels outside
    // it, and the row range reaches past the box at both ends.
    text.dest = {340, 800, 400, 100};
    text.bestFit = true;
    text.minSize = 10;
    const PixelImage fitted = Draw({text});
    for (int y = 380; y < 580; ++y) {
        EXPECT_EQ(fitted.At(165, y), kClear) << y;  // nothing spills left of the box
        EXPECT_EQ(fitted.At(375, y), kClear) << y;  // or right of it
    }
}

TEST_F(HeadlessRender, MeasuringAgreesWithTheOutputScale) {
    // Sizes and results are in reference units, so they can be compared between outputs. The tests
    // use ranges and ratios, not exact widths, because those depend on the font.
    const TextMetrics small = video->MeasureText("Play", 54, true);
    const TextMetrics longer = video->MeasureText("Play now", 54, true);
    const TextMetrics regular = video->MeasureText("Play", 54, false);
    const TextMetrics twoLines = video->MeasureText("Play\nnow", 54, true);
    EXPECT_GT(small.width, 54.0f);
    EXPECT_LT(small.width, 54.0f * 4);
    EXPECT_GT(longer.width, small.width);
    EXPECT_LT(regular.width, small.width);
    EXPECT_NEAR(twoLines.height, small.height * 2, 1.0f);

    // The same text measures within a pixel or two at another output size.
    auto big = MakeVideo(1080, 1920);
    // This output has scale 1 instead of 0.5. The tolerance of 4 units is two pixels at the
    // smaller size.
    EXPECT_NEAR(big->MeasureText("Play", 54, true).width, small.width, 4.0f);
}

TEST_F(HeadlessRender, PackPicturesAreWebpFilesFoundThroughTheAliasList) {
    folder.WriteBytes("Boards/9.webp", WebpQuadrants());
    // Each line gives the requested name first and then the picture it stands for, without
    // extension, separated by a space.
    const std::string aliases = "shop/Boards/Boards/9 Boards/9\n";
    folder.WriteBytes(kAssetAliasFile, std::vector<std::uint8_t>(aliases.begin(), aliases.end()));
    // The renderer from SetUp was created before the alias list was on disk, so a new one is made
    // now that it exists.
    video = MakeVideo(540, 960);
    for (const char* name : {"Boards/9", "shop/Boards/Boards/9"}) {
        // A 16-unit square is 8 output pixels wide, so (0, 0) and (7, 7) are its opposite corners:
        // the red quadrant and the white one.
        const PixelImage frame = Draw({Sprite(name, {0, 0, 16, 16})});
        EXPECT_EQ(frame.At(0, 0), (Color{255, 0, 0, 255})) << name;
        EXPECT_EQ(frame.At(7, 7), kWhite) << name;
    }
    EXPECT_TRUE(log.All().empty());
}

TEST_F(HeadlessRender, PicturesOfAClosedScreenAreLetGoAfterTheNewScreensFirstFrame) {
    const PixelImage first = Draw({Sprite("plain", {0, 0, 200, 200})});
    // "wide" is drawn on the old screen only, so its bytes are what the byte count must lose
    // later.
    Draw({Sprite("plain", {0, 0, 200, 200}), Sprite("wide", {0, 0, 300, 150})});
    const size_t bothScreens = video->PictureBytes();
    // The call comes before the new screen's first frame; the count is read after that frame, when
    // it is known which pictures are still in use.
    video->ScreenChanged();
    EXPECT_EQ(Draw({Sprite("plain", {0, 0, 200, 200})}).rgba, first.rgba);
    const size_t newScreen = video->PictureBytes();
    EXPECT_LT(newScreen, bothScreens);
    // What the new screen draws stays ready for its next frame.
    Draw({Sprite("plain", {0, 0, 200, 200})});
    // An equal count means the second frame neither dropped nor added a copy of the picture.
    EXPECT_EQ(video->PictureBytes(), newScreen);
}

TEST_F(HeadlessRender, SettlingLetsGoOfTheSizesAnAnimationPassedThrough) {
    // The three sides are 60, 80 and 100 output pixels, so the same picture is drawn at three
    // sizes, as a growing node would do.
    for (float side : {120.0f, 160.0f, 200.0f})
        Draw({Sprite("plain", {0, 0, side, side})});
    const size_t animated = video->PictureBytes();
    video->Settled();
    EXPECT_LT(video->PictureBytes(), animated);
    // Drawing after Settled must still work, whichever copies were let go.
    const PixelImage rest = Draw({Sprite("plain", {0, 0, 200, 200})});
    EXPECT_EQ(At(rest, 100, 100), kWhite);
}

TEST_F(HeadlessRender, MissingPicturesDrawNothingAndAreReportedOnce) {
    const auto sprite = Sprite("nowhere/at_all", {0, 0, 500, 500});
    Draw({sprite});
    // The name is now asked for three times over two frames, yet the log may hold one line about
    // it.
    const PixelImage frame = Draw({sprite, sprite});
    EXPECT_EQ(At(frame, 100, 100), kClear);
    int lines = 0;
    for (const auto& line : log.All())
        lines += line == "Missing picture: nowhere/at_all";
    EXPECT_EQ(lines, 1);
    // A missing picture has size zero, which lets a caller tell it from a real one without
    // drawing.
    EXPECT_EQ(video->PictureSize("nowhere/at_all"), Vec2{});
    EXPECT_EQ(video->PictureSize("plain"), (Vec2{64, 64}));
}

TEST_F(HeadlessRender, BrokenAndOversizedPicturesAreRefusedLikeMissingOnes) {
    // Begins like a PNG, but the bytes after the first four do not follow the signature.
    folder.WriteBytes("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    // At 4100 pixels it is just over the side limit of 4096, while its height of 4 keeps the file
    // small.
    WriteAsset("giant", PixelImage(4100, 4, kWhite));
    Draw({Sprite("broken", {0, 0, 500, 500}), Sprite("giant", {0, 0, 500, 500})});
    EXPECT_TRUE(log.Contains("Picture refused: broken"));
    EXPECT_TRUE(log.Contains("Picture refused: giant (wider or taller than 4096 pixels)"));
    // Resource paths stay inside the asset folder.
    Draw({Sprite("../outside", {0, 0, 10, 10})});
    EXPECT_TRUE(log.Contains("Missing picture: ../outside"));
}

TEST_F(HeadlessRender, DataFolderPicturesReloadWhenTheFileChanges) {
    const auto photo = folder / "photo.jpg";
    ASSERT_TRUE(WriteJpeg(PixelImage(32, 32, {255, 0, 0, 255}), photo));
    // The "file:" prefix is followed by a full path with its extension, unlike resource names,
    // which are relative to the asset folder and have none.
    const auto sprite = Sprite("file:" + photo.string(), {0, 0, 400, 400});
    EXPECT_GT(At(Draw({sprite}), 100, 100).r, 200);

    ASSERT_TRUE(WriteJpeg(PixelImage(32, 32, {0, 0, 255, 255}), photo));
    // Both writes can fall within one tick of the file system's clock. Moving the time forward by
    // five seconds makes the change visible in the modification time.
    std::filesystem::last_write_time(
        photo, std::filesystem::last_write_time(photo) + std::chrono::seconds(5));
    const Color after = At(Draw({sprite}), 100, 100);
    // JPEG is lossy, so the colours are checked with limits instead of equality.
    EXPECT_LT(after.r, 60);
    EXPECT_GT(after.b, 200);
}

TEST_F(HeadlessRender, ABigPhotoIsKeptShrunkToTheSizeItIsDrawnAt) {
    const auto photo = folder / "big.jpg";
    PixelImage big(4096, 2048, {255, 0, 0, 255});
    big.FillRect(2048, 0, 2048, 2048, {0, 0, 255, 255});
    ASSERT_TRUE(WriteJpeg(big, photo));
    const std::string name = "file:" + photo.string();
    // 4096x2048 divided by 8 gives 512x256. The size is asked for before the first draw, so it
    // cannot depend on a dest.
    EXPECT_EQ(video->PictureSize(name), (Vec2{512, 256})) << "the aspect is kept";
    // The node is 500x250 output pixels. The colour border falls at x = 500 units, between the
    // samples at 200 and 800.
    const PixelImage frame = Draw({Sprite(name, {0, 0, 1000, 500})});
    EXPECT_GT(At(frame, 200, 250).r, 200);
    EXPECT_GT(At(frame, 800, 250).b, 200);
    // Resource pictures are the art pack's own and keep their size.
    WriteAsset("tall", PixelImage(64, 1024, kWhite));
    // Its height of 1024 is more than the 512 the photo was reduced to, so a shared limit would
    // show here.
    EXPECT_EQ(video->PictureSize("tall"), (Vec2{64, 1024}));
}

TEST_F(HeadlessRender, ScreenshotWritesTheFrameAsPng) {
    // 540 units are 270 output pixels, so the left half of the shot is white and x = 500 is empty.
    auto sprite = Sprite("plain", {0, 0, 540, 1920});
    Draw({sprite});
    const auto path = folder / "shot.png";
    ASSERT_TRUE(video->SaveScreenshot(path.string()));
    const auto shot = ReadPicture(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 540);
    EXPECT_EQ(shot->height, 960);
    EXPECT_EQ(shot->At(10, 10), kWhite);
    EXPECT_EQ(shot->At(500, 10), kClear);
    // A leftover ".part" file would mean the picture was not moved to its final name.
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.part"));

    EXPECT_FALSE(video->SaveScreenshot((folder / "no/such/folder/shot.png").string()));
    EXPECT_TRUE(log.Contains("Screenshot failed"));
}

TEST_F(HeadlessRender, WiderOutputsGetDarkBarsOutsideTheReferenceArea) {
    // The spare width is 700 - 540 = 160, so each bar is 80 pixels wide and columns 10 and 690 lie
    // in them.
    video = MakeVideo(700, 960);  // reference area 540 wide from x=80
    // The list is built here because Draw clears to black, and nothing can be darker than black.
    DrawList list;
    list.clear = {100, 150, 200, 255};
    video->Render(list);
    const PixelImage frame = video->Capture();
    EXPECT_EQ(frame.At(300, 300), list.clear);
    EXPECT_EQ(frame.At(10, 300), BarColor(list.clear));
    EXPECT_EQ(frame.At(690, 300), BarColor(list.clear));
}

TEST_F(HeadlessRender, TurnedAndFadedPicturesLookTheSameEveryFrame) {
    // A picture at rest at an angle is turned once and then reused; the reused copy must be
    // the picture drawn on the first frame.
    auto sprite = Sprite("framed", {300, 300, 300, 200});
    sprite.rotationDegrees = 30.0f;
    sprite.pivot = sprite.dest.Center();
    sprite.tint = {255, 255, 255, 200};
    const PixelImage first = Draw({sprite});
    Draw({sprite});
    const PixelImage later = Draw({sprite});
    // Compares the first frame with the third. A difference of up to 8 per channel is taken as
    // rounding, and fewer than 20 of the 518400 pixels may exceed it.
    int differing = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) {
            const Color a = first.At(x, y), b = later.At(x, y);
            differing += std::abs(a.r - b.r) > 8 || std::abs(a.b - b.b) > 8;
        }
    EXPECT_LT(differing, 20);
    // Turned: the centre stays, a corner of the unturned box is left empty.
    EXPECT_NE(At(later, 450, 400), kClear);
    // The point lies (-148, -98) from the centre. Turned back by 30 degrees in either direction it
    // lands outside the 300x200 box, so the direction of rotation does not matter here.
    EXPECT_EQ(At(later, 302, 302), kClear);
}

TEST_F(HeadlessRender, ClipHoldsAcrossEveryWayOfDrawing) {
    const RectF clip{200, 200, 200, 200};
    auto plain = Sprite("plain", {0, 0, 600, 600});
    // The clip is set before the copies are made, so faded, turned, radial and tinted inherit it.
    plain.clip = clip;
    auto faded = plain;
    faded.tint.a = 128;
    auto turned = plain;
    turned.rotationDegrees = 10.0f;
    turned.pivot = {300, 300};
    auto radial = plain;
    radial.fill = FillMethod::kRadial360;
    radial.fillAmount = 0.7f;
    auto tinted = plain;
    tinted.tint = {255, 0, 0, 255};
    RectCommand rounded;
    rounded.dest = {0, 0, 600, 600};
    rounded.top = rounded.bottom = kWhite;
    rounded.radius = 40;
    rounded.clip = clip;
    TextCommand text;
    text.text = "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588";  // full blocks, no gaps
    text.size = 200;
    text.dest = {0, 0, 600, 600};
    text.clip = clip;
    // One command for each way of drawing a clipped shape. A new way belongs in this list; the
    // index in a failure message is the position here.
    const std::vector<DrawCommand> commands{plain, faded, turned, radial, tinted, rounded, text};
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        // Drawn after an unclipped full-size copy, so any leak of its clip would show too.
        auto full = Sprite("plain", {0, 1000, 100, 100});
        const PixelImage frame = Draw({full, command, full});
        // The clip covers 200 to 400 on both axes. Four samples lie 50 units outside its sides;
        // the middle is compared with NE because the commands leave different colours there.
        EXPECT_EQ(At(frame, 150, 300), kClear) << i;
        EXPECT_EQ(At(frame, 450, 300), kClear) << i;
        EXPECT_EQ(At(frame, 300, 150), kClear) << i;
        EXPECT_EQ(At(frame, 300, 450), kClear) << i;
        EXPECT_NE(At(frame, 300, 300), kClear) << i;
        EXPECT_EQ(At(frame, 50, 1050), kWhite) << i;
    }
}

TEST_F(HeadlessRender, FadedTextAndShapesDrawAtTheirAlpha) {
    RectCommand rect;
    rect.dest = {100, 100, 400, 400};
    rect.top = rect.bottom = {255, 255, 255, 128};
    rect.radius = 50;
    TextCommand text;
    text.text = "IIIIIIII";
    text.size = 300;
    text.color = {255, 255, 255, 128};
    text.dest = {0, 1000, 1080, 600};
    const PixelImage frame = Draw({rect, text});
    EXPECT_NEAR(At(frame, 300, 300).r, 128, 2);
    int half = 0;
    for (int x = 0; x < 540; ++x)
        half += std::abs(frame.At(x, 650).r - 128) <= 3;
    EXPECT_GT(half, 20);
}

TEST(SdlVideoWindow, WithoutADisplayTheWindowIsRefusedWithOneClearLine) {
    // The dummy video driver stands for a machine where no person can see a window.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The fixture is not used, since its SetUp creates a headless renderer. Here headless keeps
    // its default, so Create has to open a window. The driver variable stays set for whatever runs
    // later in this process.
    Log log;
    log.SetEcho(false);
    VideoOptions options;
    std::string error;
    EXPECT_EQ(SdlVideo::Create(options, log, error), nullptr);
    EXPECT_EQ(error,
              "No display found (no X11 or Wayland). Run with --headless to play without a "
              "window.");
}

}  // namespace
}  // namespace korvallo
