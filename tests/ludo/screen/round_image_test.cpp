/*
 * Checks what a RoundImage on a placed node adds to the draw list: with a picture, one sprite
 * through the round mask and no clip rectangle; without one, no sprite. Both tests build a small
 * scene, load it and run a frame before reading the sprites.
 */
#include <gtest/gtest.h>

#include <variant>

#include "ludo/screen/round_image.h"
#include "platform/app.h"
#include "platform/core/support.h"
#include "platform/node.h"

namespace korvallo {
namespace {

std::vector<SpriteCommand> SpritesOf(App& app) {
    return testing::Drawn<SpriteCommand>(app);
}

TEST(RoundImageTest, DrawsOnePictureThroughTheRoundMask) {
    App app;
    app.GetLog().SetEcho(false);
    app.Scenes().Register("S", [](Node& root) {
        root.CreateChild("Portrait")
            .Place({300.0f, 400.0f}, {128.0f, 128.0f})
            .AddComponent<RoundImage>("Profile_images/3");
    });
    app.Scenes().Load("S");
    app.RunFrame();
    const std::vector<SpriteCommand> sprites = SpritesOf(app);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].sprite, "Profile_images/3");
    EXPECT_TRUE(sprites[0].roundMask);
    // Place takes the centre and the size, while the drawn rectangle starts at its corner: 300 -
    // 64 = 236 and 400 - 64 = 336.
    EXPECT_EQ(sprites[0].dest, (RectF{236.0f, 336.0f, 128.0f, 128.0f}));
    EXPECT_FALSE(sprites[0].clip.has_value());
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
