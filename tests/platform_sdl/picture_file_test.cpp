/*
 * Tests reading and writing picture files, and the check that refuses a picture from its first
 * bytes before it is decoded. Hand-built PNG, JPEG and WebP headers can claim any size without
 * real pixel data, so the limits are tested cheaply through CheckPictureBytes. The file tests then
 * write real pictures to a temporary folder and read them back, and a last loop feeds damaged ones
 * to ReadPicture.
 */
#include "platform/sdl/picture_file.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <random>

#include "platform/sdl/picture_header.h"
#include "platform_sdl/temp_folder.h"
#include "platform_sdl/webp_sample.h"

namespace korvallo {
namespace {

// Builds the signature and the IHDR chunk, with width and height as four bytes each, high byte
// first: 4097 becomes 0, 0, 0x10, 0x01. The last nine bytes are five format fields and a checksum
// left at zero, so the result suits a header check, not a decoder.
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// The skipped segment's length of 4 counts its own two bytes. In the frame header the height comes
// before the width, high byte first, so 5000 is written as 0x13, 0x88.
std::vector<std::uint8_t> JpegHeader(std::uint16_t w, std::uint16_t h) {
    // SOI, an APP0 segment to skip, then a baseline frame header.
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            0x00,
            0x00,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w),
            0x03};
}

// The first bytes of a WebP file whose first chunk is `chunk`, then `body`.
std::vector<std::uint8_t> WebpHeader(const char* chunk, std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    // The chunk name must have four characters, which is why "VP8 " ends in a space.
    b.insert(b.end(), chunk, chunk + 4);
    b.insert(b.end(), {0, 0, 0, 0});
    b.insert(b.end(), body.begin(), body.end());
    // Pads to 30 bytes, so a short body is refused for its content and not for its length. The
    // case without a start code has 26 bytes before this.
    b.resize(std::max<size_t>(b.size(), 30), 0);
    return b;
}

struct HeaderCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string refusal;  // empty: may be decoded
};

class PictureBytes : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureBytes, RefusesBeforeDecoding) {
    EXPECT_EQ(CheckPictureBytes(GetParam().bytes), GetParam().refusal) << GetParam().name;
}

// WebP sizes are stored low byte first: 0x01, 0x10 is 0x1001 = 4097, one over the limit, and 0x1F,
// 0x4E, 0 is 19999, to which the extended form adds one. The bad JPEG segment claims a length of
// 1, less than the two bytes of the length field itself. The BMP height 0xFFFFFFF0 is -16, where
// the minus sign marks rows stored from the top.
INSTANTIATE_TEST_SUITE_P(
    Headers, PictureBytes,
    ::testing::Values(
        HeaderCase{"png", PngHeader(64, 32), ""},
        HeaderCase{"png at the limit", PngHeader(4096, 4096), ""},
        HeaderCase{"png too wide", PngHeader(4097, 10), "wider or taller than 4096 pixels"},
        HeaderCase{"png bomb", PngHeader(30000, 30000), "wider or taller than 4096 pixels"},
        HeaderCase{"png no pixels", PngHeader(0, 10), "no pixels"},
        HeaderCase{
            "png cut short", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}, "not a picture"},
        HeaderCase{"jpeg", JpegHeader(640, 480), ""},
        HeaderCase{"jpeg too tall", JpegHeader(100, 5000), "wider or taller than 4096 pixels"},
        HeaderCase{"jpeg without a frame", {0xFF, 0xD8, 0xFF, 0xD9}, "not a picture"},
        HeaderCase{"jpeg bad segment", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0x00}, "not a picture"},
        HeaderCase{"gif", {'G', 'I', 'F', '8', '9', 'a', 10, 0, 20, 0}, ""},
        HeaderCase{"webp lossless", WebpQuadrants(), ""},
        // Lossy: frame tag, key frame start code, 14-bit sizes.
        HeaderCase{"webp lossy", WebpHeader("VP8 ", {0, 0, 0, 0x9D, 0x01, 0x2A, 8, 0, 8, 0}), ""},
        HeaderCase{"webp lossy too wide",
                   WebpHeader("VP8 ", {0, 0, 0, 0x9D, 0x01, 0x2A, 0x01, 0x10, 8, 0}),
                   "wider or taller than 4096 pixels"},
        HeaderCase{"webp lossy without start code", WebpHeader("VP8 ", {0, 0, 0, 1, 2, 3}),
                   "not a picture"},
        // Extended: flags, reserved, then 24-bit sizes minus one (20000 x 10).
        HeaderCase{"webp extended bomb",
                   WebpHeader("VP8X", {0x10, 0, 0, 0, 0x1F, 0x4E, 0, 9, 0, 0}),
                   "wider or taller than 4096 pixels"},
        HeaderCase{"riff that is no webp",
                   {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '},
                   "not a picture"},
        HeaderCase{"bmp",
                   {'B', 'M', 0, 0, 0, 0,    0, 0, 0, 0,    0,    0,    0,
                    0,   40,  0, 0, 0, 0x10, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF},
                   ""},  // 16 wide, 16 high top-down
        HeaderCase{"empty", {}, "empty file"},
        HeaderCase{"text", {'h', 'e', 'l', 'l', 'o'}, "not a picture"}),
    testing_names::ByName{});

class PictureFiles : public ::testing::Test {
  protected:
    // Red is the background and stays in the upper left quarter only. Odd sizes give the extra
    // column and row to the right and bottom parts: a width of 33 splits into 16 and 17.
    PixelImage Quadrants(int w, int h) {
        PixelImage image(w, h, {255, 0, 0, 255});
        image.FillRect(w / 2, 0, w - w / 2, h / 2, {0, 255, 0, 255});
        image.FillRect(0, h / 2, w / 2, h - h / 2, {0, 0, 255, 255});
        image.FillRect(w / 2, h / 2, w - w / 2, h - h / 2, {255, 255, 255, 255});
        return image;
    }
    TempFolder folder;
};

TEST_F(PictureFiles, PngRoundTripKeepsEveryPixel) {
    // Odd sides and four different corners would reveal a wrong row length, a flip or swapped
    // channels.
    const PixelImage image = Quadrants(33, 17);
    ASSERT_TRUE(WritePng(image, folder / "q.png"));
    const auto back = ReadPicture(folder / "q.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 33);
    EXPECT_EQ(back->height, 17);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_FALSE(std::filesystem::exists(folder / "q.png.part"));
}

TEST_F(PictureFiles, JpegWriterReencodesAnyPictureAtTheGivenQuality) {
    ASSERT_TRUE(WritePng(Quadrants(64, 48), folder / "source.png"));
    std::string error;
    ASSERT_TRUE(WritePictureAsJpeg(folder / "source.png", folder / "Profilepic.jpg", 75, &error))
        << error;
    const auto bytes = folder.ReadBytes("Profilepic.jpg");
    ASSERT_GT(bytes.size(), 3u);
    // 0xFF 0xD8 starts a JPEG stream, which proves that the file was converted and not just copied
    // under a new name.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    const auto back = ReadPicture(folder / "Profilepic.jpg");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 48);
    const Color expected[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    // The samples lie at least 8 pixels from the colour borders, where JPEG compression would mix
    // neighbouring colours.
    const Color got[4] = {back->At(8, 8), back->At(56, 8), back->At(8, 40), back->At(56, 40)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].r, expected[i].r, 24) << i;
        EXPECT_NEAR(got[i].g, expected[i].g, 24) << i;
        EXPECT_NEAR(got[i].b, expected[i].b, 24) << i;
    }
    // A JPEG can be re-encoded in place, and lower quality gives a smaller file.
    ASSERT_TRUE(WritePictureAsJpeg(folder / "Profilepic.jpg", folder / "low.jpg", 10));
    EXPECT_LT(folder.ReadBytes("low.jpg").size(), bytes.size());
}

TEST_F(PictureFiles, TransparentPartsBecomeWhiteInAJpeg) {
    // The pixels are black with alpha zero. JPEG has no alpha, so dropping the channel without
    // blending would give black instead of white.
    ASSERT_TRUE(WriteJpeg(PixelImage(16, 16, {0, 0, 0, 0}), folder / "clear.jpg"));
    const auto back = ReadPicture(folder / "clear.jpg");
    ASSERT_TRUE(back);
    EXPECT_GT(back->At(8, 8).r, 240);
}

TEST_F(PictureFiles, RefusedFilesSayWhyAndWriteNothing) {
    std::string error;
    EXPECT_FALSE(ReadPicture(folder / "absent.png", &error));
    EXPECT_EQ(error, "no such file");

    // The writer accepts a side over the limit; it is the reader that refuses it.
    ASSERT_TRUE(WritePng(PixelImage(4097, 2, {1, 2, 3, 255}), folder / "wide.png"));
    EXPECT_FALSE(ReadPicture(folder / "wide.png", &error));
    EXPECT_EQ(error, "wider or taller than 4096 pixels");

    // The header claims a modest 100x100 and the file is one byte over the limit, so the file size
    // alone is the reason for refusal.
    auto huge = PngHeader(100, 100);
    huge.resize(kMaxPictureBytes + 1, 0);
    folder.WriteBytes("huge.png", huge);
    EXPECT_FALSE(ReadPicture(folder / "huge.png", &error));
    EXPECT_EQ(error, "larger than 16 MiB");

    folder.WriteBytes("empty.jpg", {});
    EXPECT_FALSE(WritePictureAsJpeg(folder / "empty.jpg", folder / "out.jpg", 75, &error));
    EXPECT_EQ(error, "empty file");
    // A refused source must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.jpg"));
}

// Mutated and truncated real pictures and plain noise go through the decoder; none may
// crash, and whatever decodes keeps within the limits.
TEST_F(PictureFiles, GarbageAndMutatedPicturesNeverCrash) {
    ASSERT_TRUE(WritePng(Quadrants(40, 30), folder / "seed.png"));
    ASSERT_TRUE(WriteJpeg(Quadrants(40, 30), folder / "seed.jpg"));
    const std::vector<std::vector<std::uint8_t>> seeds = {folder.ReadBytes("seed.png"),
                                                          folder.ReadBytes("seed.jpg")};
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(20261223);
    int decoded = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> bytes;
        // Every tenth round is pure noise of 0 to 511 bytes. The others damage a real picture, PNG
        // on even rounds and JPEG on odd ones.
        if (round % 10 == 9) {
            bytes.resize(random() % 512);
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(random());
        } else {
            bytes = seeds[static_cast<size_t>(round) % seeds.size()];
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            // About a third of the damaged pictures are also cut short, possibly to nothing.
            if (random() % 3 == 0)
                bytes.resize(random() % bytes.size());
        }
        folder.WriteBytes("fuzz.bin", bytes);
        // Declared inside the loop, so a message from an earlier round cannot satisfy the check on
        // a refused picture.
        std::string error;
        const auto image = ReadPicture(folder / "fuzz.bin", &error);
        if (image) {
            ++decoded;
            EXPECT_LE(image->width, kMaxPictureSide);
            EXPECT_LE(image->height, kMaxPictureSide);
            // Four bytes per pixel must match the reported size, or reading pixels by coordinates
            // could run past the buffer.
            EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    // Flipping a few bytes leaves many pictures readable; the loop must have reached the decoder.
    EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace korvallo
