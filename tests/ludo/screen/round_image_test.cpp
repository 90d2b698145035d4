#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "ludo/screen/round_image.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

std::vector<SpriteCommand> SpritesOf(App& app) {
    std::vector<SpriteCommand> out;
    for (const DrawCommand& command : app.BuildDrawList().commands) {
        if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
            out.push_back(*sprite);
        }
    }
    return out;
}

TEST(RoundImageTest, BandsCoverTheDiscAndStayInsideItsCircle) {
    App app;
    app.GetLog().SetEcho(false);
    app.Scenes().Register("S", [](Node& root) {
        root.CreateChild("Portrait")
            .Place({300.0f, 400.0f}, {128.0f, 128.0f})
            .AddComponent<RoundImage>("Profile_images/3");
    });
    app.Scenes().Load("S");
    app.RunFrame();
    const std::vector<SpriteCommand> bands = SpritesOf(app);
    ASSERT_EQ(bands.size(), static_cast<size_t>(RoundImage::kBands));
    float covered = 0.0f;
    for (const SpriteCommand& band : bands) {
        ASSERT_TRUE(band.clip.has_value());
        EXPECT_EQ(band.sprite, "Profile_images/3");
        const RectF& clip = *band.clip;
        covered += clip.h;
        // No band reaches past the square's corners by more than the frame's ring hides.
        const float dy = std::max(std::fabs(clip.y - 400.0f), std::fabs(clip.y + clip.h - 400.0f));
        const float farCorner = std::hypot(clip.w / 2.0f, std::min(dy, 64.0f));
        EXPECT_LE(farCorner, 64.0f + 12.0f);
        EXPECT_NEAR(clip.x + clip.w / 2.0f, 300.0f, 0.01f);
    }
    EXPECT_NEAR(covered, 128.0f, 0.01f);
}

TEST(RoundImageTest, AnEmptyPictureDrawsNothing) {
    App app;
    app.GetLog().SetEcho(false);
    app.Scenes().Register("S", [](Node& root) {
        root.CreateChild("Portrait")
            .Place({300.0f, 400.0f}, {128.0f, 128.0f})
            .AddComponent<RoundImage>();
    });
    app.Scenes().Load("S");
    app.RunFrame();
    EXPECT_TRUE(SpritesOf(app).empty());
}

}  // namespace
}  // namespace korvallo
