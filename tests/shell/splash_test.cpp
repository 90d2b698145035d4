// The first screen and the shell pieces around every screen: the background load of the
// menu, the theme picture, the loading texts and the safe-area fitting.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/safe_area.h"
#include "shell/loading_panel.h"
#include "shell/loading_text.h"
#include "shell/safe_area_fit.h"

namespace korvallo::testing {
namespace {

// Runs the splash screen in its own app. The default -100 stands for "store no theme number",
// which has to stay apart from -1, a value that a test really stores.
struct SplashApp {
    App app;
    // Without the menu registered the splash screen stays, so its own parts can be watched.
    explicit SplashApp(int bgNum = -100, bool withMenu = true) {
        app.GetLog().SetEcho(false);
        if (bgNum != -100) {
            app.Store().SetInt("BgNum", bgNum);
        }
        app.Scenes().Register("Splash", BuildSplashScreen);
        if (withMenu) {
            app.Scenes().Register("Launcher", BuildLauncherScreen);
        }
        // Comes last, because the stored theme number and the registered screens must be in place
        // when the splash is built.
        app.Scenes().Load("Splash");
    }
    // Looked up on each call, since the active root changes when the menu replaces the splash.
    Node& Root() { return *app.Scenes().ActiveRoot(); }
};

// After one frame the splash is still up, so loading does not block it. Half a second later the
// menu is active, which a longer minimum display time would prevent.
TEST(Splash, LoadsTheMenuInTheBackgroundWithoutAMinimumTime) {
    SplashApp splash;
    splash.app.RunFrame();
    EXPECT_EQ(splash.app.Scenes().ActiveName(), "Splash");
    splash.app.RunFor(0.5);
    EXPECT_EQ(splash.app.Scenes().ActiveName(), "Launcher");
}

// With no stored number the picture is theme 0, while a stored -1 or 8 leaves the screen's own
// background. A missing key and a bad value thus end differently.
TEST(Splash, ThemePictureByStoredNumber) {
    const struct {
        int bgNum;
        const char* sprite;
    } cases[] = {
        {-100, "shop/Themes/Selected/0"},
        {5, "shop/Themes/Selected/5"},
        {8, "Backgrounds/0"},  // outside the themes: left as it was
        {-1, "Backgrounds/0"},
    };
    for (const auto& c : cases) {
        SplashApp splash(c.bgNum, false);
        splash.app.RunFrame();
        EXPECT_EQ(splash.Root().GetComponent<Image>()->Sprite(), c.sprite) << c.bgNum;
    }
}

// The waits add up to 0.52, 1.02, 2.02 and 2.52 s, each just past a half-second step. One dot is
// there at 1.02, three at 2.02, and the next step drops them all.
TEST(LoadingTexts, DotsEveryHalfSecond) {
    SplashApp splash(-100, false);
    Text& dots = *splash.Root().FindDeep("SplashLogo")->GetComponent<Text>();
    EXPECT_EQ(dots.GetText(), "Loading");
    splash.app.RunFor(0.52);
    EXPECT_EQ(dots.GetText(), "Loading");  // the first step's own text
    splash.app.RunFor(0.5);
    EXPECT_EQ(dots.GetText(), "Loading.");
    splash.app.RunFor(1.0);
    EXPECT_EQ(dots.GetText(), "Loading...");
    splash.app.RunFor(0.5);
    EXPECT_EQ(dots.GetText(), "Loading");
}

// Unlike the splash text, this one already has its first dot after the first half second.
TEST(LoadingTexts, SpacedDotsOnTheMenuCoverStartAtOnce) {
    MenuScreen menu;
    Text& dots = *menu.Find("splashscreen").Find("LoadingText")->GetComponent<Text>();
    EXPECT_EQ(dots.GetText(), "L O A D I N G");
    menu.app.RunFor(0.52);
    EXPECT_EQ(dots.GetText(), "L O A D I N G .");
    EXPECT_FALSE(menu.TextOf("SplashTips").empty());
}

TEST(SafeArea, PanelsRefitWithinAFifthOfASecond) {
    MenuScreen menu;
    Node& safe = menu.Find("SafeArea");
    EXPECT_FLOAT_EQ(safe.GetLayout().anchorMin.y, 0.0f);
    // The expected anchors are shares of a screen 1920 high: 96 / 1920 = 0.05 at one end and (96 +
    // 1728) / 1920 = 0.95 at the other.
    menu.app.Device().Safe().Set({0.0f, 96.0f, 1080.0f, 1728.0f});
    menu.app.RunFor(0.22);
    EXPECT_FLOAT_EQ(safe.GetLayout().anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(safe.GetLayout().anchorMax.y, 0.95f);
}

TEST(SafeArea, HiddenPanelsStopListening) {
    MenuScreen menu;
    // Compared as a difference, so the test holds however many other parts of the menu listen to
    // the same event.
    const size_t listening = menu.app.Process().Get<SafeAreaChangedEvent>().listeners.size();
    menu.Find("SafeArea").SetActive(false);
    EXPECT_EQ(menu.app.Process().Get<SafeAreaChangedEvent>().listeners.size(), listening - 1);
}

}  // namespace
}  // namespace korvallo::testing

namespace korvallo::testing {
namespace {

TEST(LoadingPanel, CoversTheDiceForTwoSecondsAndAsksForOneInterstitial) {
    App app;
    app.GetLog().SetEcho(false);
    EnsureAdsManager(app);
    int requests = 0;
    app.Scenes().Register("Cover", [&requests](Node& root) {
        Node& dice = root.CreateChild("Dice");
        Node& panel = root.CreateChild("LoadingPanel");
        Node& cover = panel.CreateChild("Cover");
        cover.SetActive(false);
        LoadingPanel& loading = panel.AddComponent<LoadingPanel>();
        loading.dice = &dice;
        loading.cover = &cover;
        loading.requestInterstitial = [&requests] { ++requests; };
        // Switched off after the wiring, so that the activation below is the one that covers the
        // dice and asks for the ad.
        panel.SetActive(false);
    });
    app.Scenes().Load("Cover");
    Node& root = *app.Scenes().ActiveRoot();
    root.Find("LoadingPanel")->SetActive(true);
    // No frame has run yet: hiding the dice, showing the cover and requesting the ad all happen
    // during the activation itself.
    EXPECT_FALSE(root.Find("Dice")->ActiveSelf());
    EXPECT_TRUE(root.Find("LoadingPanel/Cover")->ActiveSelf());
    EXPECT_EQ(requests, 1);
    // The checks at 1.9 s and 2.1 s enclose the two-second mark, and the request count must still
    // be one after the cover has gone.
    app.RunFor(1.9);
    EXPECT_TRUE(root.Find("LoadingPanel/Cover")->ActiveSelf());
    app.RunFor(0.2);
    EXPECT_FALSE(root.Find("LoadingPanel/Cover")->ActiveSelf());
    EXPECT_TRUE(root.Find("Dice")->ActiveSelf());
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace korvallo::testing
