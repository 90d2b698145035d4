/*
 * Checks the order in which the player's picture is chosen: a photo file in the data folder, then
 * the avatar number stored under AppliedAvatar, then a default sprite. Each case builds its own
 * App, and two of the tests point it at a temporary folder that they empty first and remove at the
 * end. A small video backend covers the photo that exists on disk but cannot be shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player_picture.h"
#include "platform/app.h"
#include "platform/video.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

struct PictureCase {
    const char* name;
    bool photo;
    // Without a value the AppliedAvatar key is left unset, while -1 is stored as it is; both must
    // end in the default picture.
    std::optional<int> appliedAvatar;
    std::string expected;  // "photo" for the data-folder file
};

TEST(PlayerPictureTest, PhotoThenAvatarThenTheDefault) {
    const fs::path dir = fs::temp_directory_path() / "korvallo-player-picture";
    const PictureCase cases[] = {
        {"nothing at all", false, std::nullopt, "Profile_images/user"},
        {"avatar cleared", false, -1, "Profile_images/user"},
        {"avatar 3", false, 3, "Avatars/3"},
        {"photo beats avatar", true, 3, "photo"},
        {"photo alone", true, std::nullopt, "photo"},
    };
    for (const PictureCase& c : cases) {
        // Emptied for each case, so a photo written by one row or left by an aborted run cannot
        // decide the next.
        fs::remove_all(dir);
        fs::create_directories(dir);
        App app;
        app.SetDataDir(dir);
        if (c.photo) {
            // PNG bytes under the JPEG name, as the social sign-in writes them.
            std::ofstream(dir / kProfilePhotoFile, std::ios::binary) << "\x89PNG\r\n\x1a\n";
        }
        if (c.appliedAvatar) {
            app.Store().SetInt("AppliedAvatar", *c.appliedAvatar);
        }
        // The full path is known only at run time, so the table says "photo" and the real sprite
        // name, "file:" plus the path, is built here.
        const std::string expected =
            c.expected == "photo" ? "file:" + (dir / kProfilePhotoFile).string() : c.expected;
        EXPECT_EQ(PlayerPictureSprite(app), expected) << c.name;
    }
    fs::remove_all(dir);
}

// Answers like the real backend for a photo it refused: no size.
class RefusingVideo final : public VideoBackend {
  public:
    void PollEvents(std::vector<InputEvent>&) override {}
    void WaitEvent(int) override {}
    void Render(const DrawList&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    TextMetrics MeasureText(const std::string&, int, bool) override { return {}; }
    // Only sprites starting with "file:" get the zero size, so the refusal hits the photo and not
    // the avatars.
    Vec2 PictureSize(const std::string& sprite) override {
        return sprite.rfind("file:", 0) == 0 ? Vec2{} : Vec2{256.0f, 256.0f};
    }
    bool IsHeadless() const override { return true; }
};

TEST(PlayerPictureTest, ARefusedPhotoGivesWayToTheAvatarOrTheSilhouette) {
    const fs::path dir = fs::temp_directory_path() / "korvallo-refused-photo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / kProfilePhotoFile, std::ios::binary) << "not a picture";
    App app;
    app.SetVideo(std::make_unique<RefusingVideo>());
    app.SetDataDir(dir);
    EXPECT_EQ(PlayerPictureSprite(app), kDefaultPlayerPicture);
    app.Store().SetInt("AppliedAvatar", 5);
    EXPECT_EQ(PlayerPictureSprite(app), "Avatars/5");
    EXPECT_TRUE(fs::exists(dir / kProfilePhotoFile)) << "nothing repairs or removes the file";
    fs::remove_all(dir);
}

// SetDataDir is not called here, so the photo path stays empty and the choice falls to the avatar.
TEST(PlayerPictureTest, WithoutADataFolderThereIsNoPhoto) {
    App app;
    app.Store().SetInt("AppliedAvatar", 5);
    EXPECT_EQ(PlayerPictureSprite(app), "Avatars/5");
    EXPECT_TRUE(ProfilePhotoPath(app).empty());
}

}  // namespace
}  // namespace korvallo
