// The profile tab, the avatar picker and the gallery photo on the main menu.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ownership.h"
#include "core/store_keys.h"
#include "platform/sdl/picture_file.h"
#include "platform/video.h"
#include "platform/widgets/input_field.h"
#include "profile/avatar_picker.h"
#include "profile/player_name_input.h"
#include "profile/user_profile.h"
#include "shell/bottom_tabs.h"
#include "shell/menu_fixture.h"

namespace korvallo::testing {
namespace {

// Draws nothing but stores photos as the window would.
class PhotoVideo final : public NullVideoBackend {
  public:
    // Does the real conversion, so a picked photo ends up on disk where the tests can read its
    // bytes.
    PictureCopy SavePictureAsJpeg(const std::filesystem::path& source,
                                  const std::filesystem::path& dest, int quality,
                                  std::string& error) override {
        return CopyPictureAsJpeg(source, dest, quality, error);
    }
};

// Gives each test its own data folder and opens a full menu on it. Tests prepare the store or the
// photo through Open, drive the interface, and then check texts, store values and files.
class ProfileMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("korvallo-profile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so an earlier run that was cut short may have left a folder of
        // this name.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The optional callback runs after the defaults are stored, so a test can replace them as well
    // as add its own values.
    std::unique_ptr<MenuScreen> Open(std::function<void(App&)> before = {}) {
        auto menu = std::make_unique<MenuScreen>([this, before](App& app) {
            app.SetDataDir(dir_);
            app.SetVideo(std::make_unique<PhotoVideo>());
            app.Store().SetString("PlayerName", "Ada");
            app.Store().SetInt("FirstTime", 1);  // no first-run balances over the test's
            if (before) {
                before(app);
            }
        });
        menu->PassCover();
        return menu;
    }
    std::filesystem::path Photo() const { return dir_ / "Profilepic.jpg"; }
    std::filesystem::path WritePicture(const std::string& name, int w, int h) {
        const std::filesystem::path path = dir_ / name;
        // A non-fatal check, because GoogleTest's fatal ones need a function that returns void.
        EXPECT_TRUE(WritePng(PixelImage(w, h, {0x30, 0x90, 0xE0, 0xFF}), path));
        return path;
    }
    std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dir_ / name;
        // The temporary stream is closed at the end of the statement, so callers can use the file
        // at once.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A missing file reads as an empty string.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static AvatarButton& Avatar(MenuScreen& menu, int number) {
        return *menu.Find("Avatar" + std::to_string(number)).GetComponent<AvatarButton>();
    }
    static ImagePicker& Picker(MenuScreen& menu) {
        return *menu.Find("AvatarPanel").GetComponent<ImagePicker>();
    }

    std::filesystem::path dir_;
};

// Covers buying without applying. The shortfall in the toast is the price less the purse, 5 - 3 =
// 2, and a purchase takes the price off, 20 - 5 = 15.
TEST_F(ProfileMenu, AvatarBuyingByGems) {
    const struct {
        const char* what;
        int number;  // priced 5 gems
        int gems;
        std::vector<std::string> toasts;
        int gemsAfter;
        bool owned;
    } cases[] = {
        {"three gems buy nothing", 4, 3, {"2 Gems Needed to Buy"}, 3, false},
        {"twenty gems buy it", 4, 20, {}, 15, true},
        {"exactly enough", 5, 5, {}, 0, true},
        {"a free one", 0, 0, {}, 0, true},
    };
    for (const auto& c : cases) {
        // The folder is not emptied between these cases. Avatar 4 is refused first and bought
        // second, and no later case uses it again, so the order matters when adding rows.
        auto menuHolder = Open([&c](App& app) { app.Store().SetInt("Gems", c.gems); });
        MenuScreen& menu = *menuHolder;
        menu.launcher->AvatarPanel->SetActive(true);
        menu.app.RunFrame();
        // The result is dropped on purpose: toasts raised while the menu opened must not count
        // towards the purchase.
        menu.app.GetToasts().TakeShown();
        AvatarButton& avatar = Avatar(menu, c.number);
        avatar.BuyAvatar();
        EXPECT_EQ(menu.app.GetToasts().TakeShown(), c.toasts) << c.what;
        EXPECT_EQ(menu.app.Store().GetInt("Gems"), c.gemsAfter) << c.what;
        EXPECT_EQ(IsOwned(menu.app.Store(), avatar.ownershipKey), c.owned) << c.what;
        // The price tag shows exactly as long as the avatar is not owned.
        EXPECT_EQ(avatar.priceTag->ActiveSelf(), !c.owned) << c.what;
        // Buying does not apply.
        EXPECT_FALSE(menu.app.Store().HasKey("AppliedAvatar")) << c.what;
        EXPECT_EQ(avatar.label->GetText(), "Apply") << c.what;
    }
}

// BuyAvatar on an owned avatar applies it. That must delete the gallery photo, close the picker
// and put the new sprite on both the menu and the profile.
TEST_F(ProfileMenu, ApplyingAnOwnedAvatarReplacesThePhotoEverywhere) {
    auto menuHolder = Open([this](App& app) {
        MarkOwned(app.Store(), AvatarOwnedKey(7));
        // An old photo has to be there first, or its absence at the end would prove nothing.
        std::filesystem::copy_file(WritePicture("old.png", 64, 64), Photo());
    });
    MenuScreen& menu = *menuHolder;
    menu.launcher->AvatarPanel->SetActive(true);
    menu.app.RunFrame();
    menu.app.GetToasts().TakeShown();
    // Read from the store rather than assumed, since this test sets no balance of its own.
    const int gems = menu.app.Store().GetInt("Gems");
    Avatar(menu, 7).BuyAvatar();  // owned: applied, not charged again
    menu.app.RunFor(1.0);
    EXPECT_EQ(menu.app.GetToasts().TakeShown(), std::vector<std::string>{"Avatar Applied!"});
    EXPECT_EQ(menu.app.Store().GetInt("AppliedAvatar"), 7);
    EXPECT_EQ(menu.app.Store().GetInt("Gems"), gems);
    EXPECT_FALSE(std::filesystem::exists(Photo()));
    EXPECT_EQ(Avatar(menu, 7).label->GetText(), "Applied");
    // Avatar 0 is checked as well, so that a label stuck on "Applied" for other avatars would be
    // noticed.
    EXPECT_EQ(Avatar(menu, 0).label->GetText(), "Apply");
    EXPECT_FALSE(menu.Shown("AvatarPanel"));
    EXPECT_TRUE(menu.Shown("UserProfilePanel"));
    EXPECT_EQ(menu.launcher->MenuprofilePic->Sprite(), "Avatars/7");
    EXPECT_EQ(menu.launcher->userprofilepic->Sprite(), "Avatars/7");
}

// The fixture stores no AppliedAvatar. If the missing key were taken for 0, avatar 0 would wrongly
// read "Applied".
TEST_F(ProfileMenu, AFreshInstallShowsNoAvatarAsApplied) {
    auto menuHolder = Open();
    MenuScreen& menu = *menuHolder;
    menu.launcher->AvatarPanel->SetActive(true);
    menu.app.RunFrame();
    EXPECT_EQ(Avatar(menu, 0).label->GetText(), "Apply");
}

// Runs each picked file through the same starting state, avatar 3 applied and an old photo in
// place. A good picture must replace both, and a refused one must leave both as they were.
TEST_F(ProfileMenu, GalleryPhotoIsStoredOrRefused) {
    const struct {
        const char* what;
        std::string picked;  // file name under the folder
        std::vector<std::string> toasts;
        bool stored;
    } cases[] = {
        {"a picture", "pick.png", {}, true},
        {"not a picture", "notes.png", {"Couldn't Load This Photo"}, false},
        {"too wide", "wide.png", {ImagePicker::kTooLarge}, false},
        {"too many bytes", "huge.png", {ImagePicker::kTooLarge}, false},
        {"no such file", "gone.png", {"Couldn't Load This Photo"}, false},
    };
    for (const auto& c : cases) {
        auto menuHolder = Open([this](App& app) {
            app.Store().SetInt("AppliedAvatar", 3);
            std::filesystem::copy_file(WritePicture("old.png", 32, 32), Photo(),
                                       std::filesystem::copy_options::overwrite_existing);
        });
        MenuScreen& menu = *menuHolder;
        // All the candidate files are written for each case and the table picks one by name;
        // gone.png is left out deliberately. The header for wide.png is built with an explicit
        // length of 33, because a plain C string would end at its first zero byte.
        WritePicture("pick.png", 300, 200);
        WriteBytes("notes.png", "this is no picture at all");
        // A header that claims 5000 pixels a side: refused before anything is decoded.
        WriteBytes("wide.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x13\x88\0\0\0\x10"
                                           "\x08\x06\0\0\0\0\0\0\0",
                                           33));
        // These 17 MiB of zeros are no picture either, so the expected toast also shows that the
        // size is checked before the content.
        WriteBytes("huge.png", std::string(17 * 1024 * 1024, '\0'));
        // The baseline is taken after the menu has opened, so a later difference comes from the
        // pick.
        const std::string before = Read(Photo());
        menu.launcher->AvatarPanel->SetActive(true);
        menu.app.RunFrame();
        menu.app.GetToasts().TakeShown();
        // Hands over the path directly; the way through the gallery dialog has its own test below.
        Picker(menu).UsePickedFile((dir_ / c.picked).string());
        menu.app.RunFor(1.0);
        EXPECT_EQ(menu.app.GetToasts().TakeShown(), c.toasts) << c.what;
        if (c.stored) {
            EXPECT_NE(Read(Photo()), before) << c.what;
            // The old photo was PNG data under a .jpg name, so the JPEG start bytes prove that the
            // pick was converted and not just copied.
            EXPECT_EQ(Read(Photo()).substr(0, 2), "\xFF\xD8") << c.what << ": stored as JPEG";
            // The value -1 says that no avatar is applied and the photo is shown instead.
            EXPECT_EQ(menu.app.Store().GetInt("AppliedAvatar"), -1) << c.what;
            EXPECT_EQ(menu.launcher->MenuprofilePic->Sprite(), "file:" + Photo().string());
            EXPECT_FALSE(menu.Shown("AvatarPanel")) << c.what;
        } else {
            EXPECT_EQ(Read(Photo()), before) << c.what << ": the old photo stays";
            EXPECT_EQ(menu.app.Store().GetInt("AppliedAvatar"), 3) << c.what;
        }
        // Emptied so that neither the photo nor any saved data reaches the next case, and
        // recreated because that case writes old.png here before its menu starts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
}

// Follows a pick from the button to the stored photo: the device is told which file to offer, the
// request is made, the dialog is accepted, and the photo appears afterwards.
TEST_F(ProfileMenu, ThePickerButtonAsksTheGalleryAndAnsweredLater) {
    auto menuHolder = Open();
    MenuScreen& menu = *menuHolder;
    const std::filesystem::path pick = WritePicture("pick.png", 120, 90);
    menu.launcher->AvatarPanel->SetActive(true);
    menu.app.RunFrame();
    menu.app.Device().SetNextGalleryPick(pick.string());
    Picker(menu).ShowMediaPicker();
    EXPECT_FALSE(std::filesystem::exists(Photo())) << "the answer comes in a later frame";
    // The desktop gallery offers the file in a dialog; accepting it hands it over.
    menu.app.RunFor(0.6);
    std::vector<Button*> buttons;
    // The dialog is looked up under the persistent root by its button's handler name, and buttons
    // that are not active are skipped.
    menu.app.PersistentRoot().GetComponentsInChildren<Button>(buttons);
    for (Button* b : buttons) {
        if (b->GetNode().ActiveInHierarchy() && b->HandlerName() == "FakeComplete") {
            b->Click();
        }
    }
    menu.app.RunFor(1.0);
    EXPECT_TRUE(std::filesystem::exists(Photo()));
    // The fallback of 5 tells a stored -1 apart from a key that was never written.
    EXPECT_EQ(menu.app.Store().GetInt("AppliedAvatar", 5), -1);
}

// The profile shows figures derived from the store: 2 wins in 3 games read "67%", and 12,500 coins
// are shortened to "12.5K".
TEST_F(ProfileMenu, FiguresFollowTheStore) {
    auto menuHolder = Open([](App& app) {
        app.Store().SetInt("GamesPlayed", 3);
        app.Store().SetInt("GamesWon", 2);
        app.Store().SetInt("TotalCoins", 12'500);
    });
    MenuScreen& menu = *menuHolder;
    // Tab 4 is the profile.
    menu.launcher->botSetter->SelectTab(4);
    menu.app.RunFrame();
    EXPECT_EQ(menu.TextOf("ProfileName"), "Ada");
    EXPECT_EQ(menu.Find("ProfileWinRate").FindDeep("Value")->GetComponent<Text>()->GetText(),
              "67%");
    EXPECT_EQ(menu.Find("ProfileGamesPlayed").FindDeep("Value")->GetComponent<Text>()->GetText(),
              "3");
    EXPECT_EQ(menu.Find("ProfileTotalCoins").FindDeep("Value")->GetComponent<Text>()->GetText(),
              "12.5K");
    EXPECT_EQ(menu.TextOf("ProfileRank"), "1");
    // Four and five wins lie on either side of the step from rank 1 to 2, as 4 / 3 rounds to 1 and
    // 5 / 3 to 2.
    const struct {
        int won;
        const char* rank;
    } wins[] = {{4, "1"}, {5, "2"}, {30, "10"}};
    for (const auto& w : wins) {
        menu.app.Store().SetInt("GamesPlayed", 40);
        menu.app.Store().SetInt("GamesWon", w.won);
        // There is no RunFrame between the store writes and this check, so the text has to follow
        // the change without waiting for one. The rank is also written back to the store, which
        // the next line checks.
        EXPECT_EQ(menu.TextOf("ProfileRank"), w.rank) << w.won;
        EXPECT_EQ(menu.app.Store().GetInt("Rank"), std::stoi(w.rank)) << w.won;
    }
}

// Goes through the name panel twice, first confirming a new name and then closing without a
// change. Both ways must end on the profile.
TEST_F(ProfileMenu, NameEntryFromTheProfileKeepsThePlayerThere) {
    auto menuHolder = Open();
    MenuScreen& menu = *menuHolder;
    menu.launcher->botSetter->SelectTab(4);
    menu.Find("EditNameButton").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    InputField& field = *menu.Find("PlayerNameInputField").GetComponent<InputField>();
    EXPECT_EQ(field.GetText(), "Ada") << "the field starts with the stored name";
    // The line break must not reach the store, the profile or the menu, which all expect plain
    // "Grace".
    field.SetText("Grace\n");
    menu.Find("namePanel").Find("Card/OkButton")->GetComponent<Button>()->Click();
    menu.app.RunFrame();
    EXPECT_EQ(menu.app.Store().GetString("PlayerName"), "Grace");
    EXPECT_EQ(menu.TextOf("ProfileName"), "Grace");
    EXPECT_EQ(menu.TextOf("playerName"), "Grace");
    EXPECT_TRUE(menu.Shown("UserProfilePanel"));
    // Closing the panel unchanged does not send a signed-in player back to the sign-in.
    menu.Find("EditNameButton").GetComponent<Button>()->Click();
    menu.Find("namePanel").Find("Card/CloseButton")->GetComponent<Button>()->Click();
    EXPECT_FALSE(menu.Shown("LoginPanel"));
    EXPECT_TRUE(menu.Shown("UserProfilePanel"));
}

// The banner is up half a second after opening and hidden by eight seconds. The flag is already
// stored while the banner still shows, so leaving early does not bring the greeting back.
TEST_F(ProfileMenu, TheGreetingShowsOnce) {
    auto menuHolder = Open();
    MenuScreen& menu = *menuHolder;
    menu.app.RunFor(0.5);
    Node& banner = *menu.Find("WelcomeScreen").Find("WelcomePanel");
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(menu.TextOf("WelcomeText"), "Welcome Ada");
    EXPECT_EQ(menu.app.Store().GetInt("WelcomeScreenShowed"), 1);
    menu.app.RunFor(7.5);
    EXPECT_FALSE(banner.ActiveSelf());
    // The flag is set by hand for the second menu, so this part does not depend on the first menu
    // having saved its store.
    auto againHolder = Open([](App& app) { app.Store().SetInt("WelcomeScreenShowed", 1); });
    MenuScreen& again = *againHolder;
    again.app.RunFor(0.5);
    EXPECT_FALSE(again.Find("WelcomeScreen").Find("WelcomePanel")->ActiveSelf());
}

}  // namespace
}  // namespace korvallo::testing
