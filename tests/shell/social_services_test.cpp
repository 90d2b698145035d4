// The social sign-in, share and invite rewards and the game services' screens over the
// desktop simulators: what is stored, paid, shown and said.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/picture_import.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/sdl/picture_file.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform_sdl/temp_folder.h"
#include "services/desktop/desktop_services.h"
#include "services/game_services_man.h"
#include "services/platform_services.h"
#include "services/service_fixture.h"
#include "services/social_script.h"

namespace korvallo {
namespace {

// Opens in binary so that the CR and LF bytes of a PNG signature come back unchanged on every
// platform. A file that cannot be opened gives an empty string, so a missing photo shows up as a
// failed comparison rather than an exception.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Searching backwards from position 0 can match nowhere but at the start, so this is a starts-with
// test. It looks at the signature alone: bytes that would not decode pass as well.
bool IsPng(const std::string& bytes) {
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

class SocialFixture : public ::testing::Test {
  protected:
    // Without a first name (nullopt) the simulated account has none, which differs from an empty
    // one. An empty `picture` means "use a real 200 by 160 PNG"; other text is written byte for
    // byte as the account's picture file.
    explicit SocialFixture(std::optional<std::string> firstName = std::string("Sam"),
                           std::string picture = "") {
        app.GetLog().SetEcho(false);
        app.SetDataDir(folder.Path());
        const std::filesystem::path source = folder / "account.png";
        if (picture.empty()) {
            WritePng(PixelImage(200, 160, {0x30, 0x90, 0xE0, 0xFF}), source);
        } else {
            // The unnamed stream closes at the end of this statement, so the whole file is on disk
            // before the services are installed with its path.
            std::ofstream(source, std::ios::binary) << picture;
        }
        SimulatorConfig config;
        // The two delays add up to 0.5 s, well inside the 1.0 s that Answer runs after a press.
        // Raising them means lengthening the waits in the tests too.
        config.answerSeconds = 0.2;
        config.loadSeconds = 0.3;
        config.socialFirstName = std::move(firstName);
        config.socialPictureFile = source.string();
        services = &InstallDesktopServices(app, config, 5);
        InstallPictureImport(*services);
        Node& menu = app.PersistentRoot().CreateChild("Menu");
        login = &menu.CreateChild("LoginPanel");
        modes = &menu.CreateChild("Modeselectpanel");
        // The menu starts as a signed-out player sees it, login panel on and mode panel off, so a
        // sign-in has to flip both and a cancelled one has to leave them.
        modes->SetActive(false);
        social = &menu.AddComponent<SocialScript>();
        social->LoginPanel = login;
        social->Modeselectpanel = modes;
        social->menuRefresh = [this] { ++refreshes; };
        social->pictureChanged = [this] { ++pictures; };
        games = &menu.AddComponent<GameServicesMan>();
        // Both counters start at the same 100, so a reward that also raised the total would be
        // seen when the share test reads it at the end.
        app.Store().SetInt(keys::kCoins, 100);
        app.Store().SetInt(keys::kTotalCoins, 100);
        // Lets start-up finish, then empties the toast and vibration records, so that the first
        // check in a test sees nothing but what that test caused.
        app.RunFor(0.5);
        app.GetToasts().TakeShown();
        app.GetVibration().TakeGiven();
    }

    bool Press(const std::string& handler) { return testing::PressServiceButton(app, handler); }

    // Answers the service's dialog with `press` and lets the answers arrive.
    void Answer(const char* press) {
        // The dialog needs a few frames to come up before one of its buttons can be pressed.
        app.RunFrames(3);
        // A fatal assertion leaves this helper but not the calling test, so the checks after a
        // missed press still run and may fail along with it.
        ASSERT_TRUE(Press(press)) << press;
        app.RunFor(1.0);
    }

    std::filesystem::path Photo() const { return folder / "Profilepic.jpg"; }

    // Declared before `app` and therefore destroyed after it: the app's data folder outlives the
    // app that uses it.
    TempFolder folder;
    App app;
    PlatformServices* services = nullptr;
    Node* login = nullptr;
    Node* modes = nullptr;
    SocialScript* social = nullptr;
    GameServicesMan* games = nullptr;
    int refreshes = 0;
    int pictures = 0;
};

// The earlier photo is plain text, so the signature check can pass if the file was really replaced
// and not merely left alone. The name ends in .jpg although the stored bytes are PNG.
TEST_F(SocialFixture, SignInStoresTheNameAndThePictureAsPng) {
    std::ofstream(Photo(), std::ios::binary) << "an earlier gallery photo";
    social->SocialLogin();
    Answer("FakeComplete");
    // The "-" fallback tells a missing key apart from a stored name, the empty one included.
    EXPECT_EQ(app.Store().GetString(keys::kPlayerName, "-"), "Sam");
    EXPECT_FALSE(login->ActiveSelf());
    EXPECT_TRUE(modes->ActiveSelf());
    EXPECT_TRUE(IsPng(ReadAll(Photo()))) << "the social picture replaces the photo";
    EXPECT_EQ(pictures, 1);
    // Nothing may stay behind under the .incoming name once the picture has taken its place.
    EXPECT_FALSE(std::filesystem::exists(folder / "Profilepic.jpg.incoming"));
}

// The key itself must be absent. An empty name counts as signed in, so comparing the text with ""
// would not prove that the player is still signed out.
TEST_F(SocialFixture, ACancelledSignInChangesNothing) {
    social->SocialLogin();
    Answer("FakeClose");
    EXPECT_FALSE(app.Store().HasKey(keys::kPlayerName));
    EXPECT_TRUE(login->ActiveSelf());
    EXPECT_FALSE(std::filesystem::exists(Photo()));
}

class NoFirstName : public SocialFixture {
  protected:
    NoFirstName() : SocialFixture(std::nullopt) {}
};

TEST_F(NoFirstName, StoresAnEmptyNameThatStillCountsAsSignedIn) {
    social->SocialLogin();
    Answer("FakeComplete");
    ASSERT_TRUE(app.Store().HasKey(keys::kPlayerName));
    EXPECT_EQ(app.Store().GetString(keys::kPlayerName, "-"), "");
}

class UntrustedName : public SocialFixture {
  protected:
    UntrustedName()
        : SocialFixture(std::string("  Ma\x01x\nim\xff\xfeilian Alexander the Great  ")) {}
};

// The control byte, the line break and the two bytes that are not valid UTF-8 vanish without
// leaving a space, and the outer spaces go too. That leaves "Maximilian Alexander the Great",
// which is cut to 16 characters: ten for the first word, one space and "Alexa".
TEST_F(UntrustedName, IsCleanedAndCappedLikeATypedName) {
    social->SocialLogin();
    Answer("FakeComplete");
    EXPECT_EQ(app.Store().GetString(keys::kPlayerName, "-"), "Maximilian Alexa");
}

class BrokenPicture : public SocialFixture {
  protected:
    // The signature is right and the rest is not a picture, so a look at the first bytes is not
    // enough to refuse it.
    BrokenPicture() : SocialFixture(std::string("Sam"), std::string("\x89PNG\r\n\x1a\ngarbage")) {}
};

// Name and picture succeed or fail separately: the name is stored even though the picture is
// refused, and pictureChanged is not called.
TEST_F(BrokenPicture, IsRefusedAndTheEarlierPhotoStays) {
    std::ofstream(Photo(), std::ios::binary) << "earlier";
    social->SocialLogin();
    Answer("FakeComplete");
    EXPECT_EQ(app.Store().GetString(keys::kPlayerName, "-"), "Sam");
    EXPECT_EQ(ReadAll(Photo()), "earlier");
    EXPECT_EQ(pictures, 0);
}

TEST_F(SocialFixture, SharesAndInvitesPayEachTimeAndFailuresSaySo) {
    struct Case {
        void (*call)(SocialScript&);
        const char* press;
        int coins;
        const char* toast;
        VibrationPattern vibration;
    };
    // Plain functions rather than member pointers: GCC 12's vptr check misreads a call through a
    // member pointer and reports a valid object as of the wrong type.
    constexpr auto share = [](SocialScript& script) { script.SocialShare(); };
    constexpr auto invite = [](SocialScript& script) { script.SocialGameRequest(); };
    // The vibration switch is off: these vibrate anyway.
    app.Store().SetInt(keys::kPlayerVibration, 0);
    // The rows run in order on one app, so `coins` is a running balance: 100 stays after the
    // failed share, two shares make 350 and 600, the failed invite keeps 600 and the last invite
    // gives 850. Moving a row changes the figures below it.
    const Case cases[] = {
        {share, "FakeClose", 100, "Share Failed", VibrationPattern::kError},
        {share, "FakeComplete", 350, "250 Coins Added", VibrationPattern::kPop},
        {share, "FakeComplete", 600, "250 Coins Added", VibrationPattern::kPop},
        {invite, "FakeFail", 600, "Invite Failed", VibrationPattern::kError},
        {invite, "FakeComplete", 850, "250 Coins Added", VibrationPattern::kPop},
    };
    for (const Case& c : cases) {
        c.call(*social);
        Answer(c.press);
        EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), c.coins) << c.toast;
        // Taking the toasts also empties the record, so each row must show exactly its own message
        // and nothing left from the row before.
        EXPECT_EQ(app.GetToasts().TakeShown(), std::vector<std::string>{c.toast});
        EXPECT_EQ(app.GetVibration().TakeGiven(), std::vector<VibrationPattern>{c.vibration});
    }
    EXPECT_EQ(app.Store().GetInt(keys::kTotalCoins, 0), 100) << "shares pay Coins only";
    // Three rows are paid and each refreshes the menu once; the two failed ones do not.
    EXPECT_EQ(refreshes, 3);
}

// Three presses in three states: offline gives the toast, online but signed out starts a sign-in
// with the overlay still closed, and signed in opens the overlay.
TEST_F(SocialFixture, TheFirstPressWhileSignedOutOnlySignsInTheSecondOpens) {
    app.Net().Set(false);
    games->ShowAchievement();
    EXPECT_EQ(app.GetToasts().TakeShown(), std::vector<std::string>{"Internet Not connected :("});
    app.Net().Set(true);
    ASSERT_FALSE(services->Games().SignedIn());
    games->ShowLeaderBoard();
    app.RunFor(0.5);
    EXPECT_TRUE(services->Games().SignedIn());
    EXPECT_FALSE(app.PersistentRoot().Find("PlatformServices/ServiceOverlay")->ActiveSelf());
    games->ShowLeaderBoard();
    app.RunFrames(3);
    EXPECT_TRUE(app.PersistentRoot().Find("PlatformServices/ServiceOverlay")->ActiveSelf());
}

// The report is made twice on purpose. The one sent while signed out must leave the achievement
// locked even after time has passed, and the one after Authenticate must unlock it.
TEST_F(SocialFixture, AchievementsAreReportedOnlyForASignedInPlayer) {
    ReportAchievement(app, kStickerAchievement);
    app.RunFor(0.5);
    EXPECT_FALSE(services->Games().Unlocked(kStickerAchievement));
    // No callback is passed; the half second that follows is what gives the sign-in time to be
    // answered.
    services->Games().Authenticate(LivenessToken(), {});
    app.RunFor(0.5);
    ReportAchievement(app, kStickerAchievement);
    app.RunFor(0.5);
    EXPECT_TRUE(services->Games().Unlocked(kStickerAchievement));
}

TEST_F(SocialFixture, TheStatusLabelReadsTheSignInStateWhenItShows) {
    Node& node = app.PersistentRoot().CreateChild("Status");
    // Stays off until its label is wired, because the status is read at the moment the node
    // becomes active.
    node.SetActive(false);
    Text& label = node.AddComponent<Text>();
    node.AddComponent<GameServicesStatus>().gameServicesStatus = &label;
    node.SetActive(true);
    EXPECT_EQ(label.GetText(), "Status : Signed out");
    services->Games().Authenticate(LivenessToken(), {});
    app.RunFor(0.5);
    // Signing in does not reach a label that is already showing, so the node goes off and on again
    // to make it read the new state.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(label.GetText(), "Status : Logged in");
}

TEST_F(SocialFixture, TheLeaderboardButtonLightsItsPicturesInTurn) {
    Node& button = app.PersistentRoot().CreateChild("Leaderboard");
    button.SetActive(false);
    LeaderboardButtonAnimation& animation = button.AddComponent<LeaderboardButtonAnimation>();
    for (int i = 0; i < 3; ++i) {
        animation.images[i] = &button.CreateChild("Image" + std::to_string(i));
    }
    auto shown = [&] {
        std::string on;
        for (Node* image : animation.images) {
            on += image->ActiveSelf() ? '1' : '0';
        }
        return on;
    };
    button.SetActive(true);
    // One cycle has four steps of a second: first, second and third picture, then none, and the
    // fifth entry shows it starting over. The check comes before the wait, so "100" is expected as
    // soon as the button is switched on.
    const char* expected[] = {"100", "010", "001", "000", "100"};
    for (const char* frame : expected) {
        EXPECT_EQ(shown(), frame);
        app.RunFor(1.0);
    }
}

}  // namespace
}  // namespace korvallo
