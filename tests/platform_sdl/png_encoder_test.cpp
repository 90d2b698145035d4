/*
 * Builds pictures in memory, encodes each one to PNG, writes it to a temporary file and reads it
 * back through ReadPicture, then compares size and pixels. One fixed path serves all the cases in
 * turn, and each write truncates what the previous case left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/sdl/picture_file.h"
#include "platform/sdl/png_encoder.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

// Screenshots go through our own encoder: whatever it writes must decode to the same pixels.
TEST(PngEncoderTest, RoundTripsOpaqueAndTranslucentPictures) {
    struct Case {
        const char* name;
        int width;
        int height;
        bool translucent;
        bool noisy;  // random pixels defeat the matcher; flat runs exercise it
    };
    const Case cases[] = {
        {"flat opaque", 64, 40, false, false},
        {"noisy opaque", 97, 33, false, true},
        {"noisy translucent", 50, 51, true, true},
        {"one pixel", 1, 1, true, false},
    };
    const fs::path file = fs::temp_directory_path() / "korvallo-png-encoder.png";
    // The fixed seed gives the same pixels on each run, so a failing case can be repeated.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        PixelImage image(c.width, c.height);
        for (int i = 0; i < c.width * c.height; ++i) {
            for (int k = 0; k < 3; ++k) {
                // Without noise a value holds for seven pixels: pixels 0 to 6 are (0, 40, 80),
                // pixel 7 is (1, 41, 81), and red wraps to 0 at pixel 1792.
                image.rgba[4 * i + k] =
                    static_cast<std::uint8_t>(c.noisy ? random() & 0xFF : (i / 7 + k * 40) & 0xFF);
            }
            image.rgba[4 * i + 3] =
                c.translucent ? static_cast<std::uint8_t>(random() & 0xFF) : 0xFF;
        }
        const std::vector<std::uint8_t> png =
            EncodePng(image.rgba.data(), c.width, c.height, static_cast<std::size_t>(c.width) * 4);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // ReadPicture opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        std::string error;
        auto back = ReadPicture(file, &error);
        ASSERT_TRUE(back.has_value()) << c.name << ": " << error;
        ASSERT_EQ(back->width, c.width) << c.name;
        ASSERT_EQ(back->height, c.height) << c.name;
        if (c.translucent) {
            EXPECT_EQ(back->rgba, image.rgba) << c.name;
        } else {
            for (size_t i = 0; i < image.rgba.size(); ++i) {
                ASSERT_EQ(back->rgba[i], image.rgba[i]) << c.name << " byte " << i;
            }
        }
    }
    fs::remove(file);
}

}  // namespace
}  // namespace korvallo
