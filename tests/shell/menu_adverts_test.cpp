// The menus and the advertising simulators: the starts that lead into a match ask for one
// paced interstitial behind the cover, the menu's other covers ask for none, and the panels
// that go take their banners with them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu_fixture.h"
#include "services/desktop/desktop_services.h"
#include "services/platform_services.h"
#include "services/service_fixture.h"

namespace korvallo::testing {
namespace {

SimulatorConfig QuickAdverts() {
    SimulatorConfig config;
    config.loadSeconds = 0.3;
    config.answerSeconds = 0.1;
    return config;
}

struct AdvertMenu {
    MenuScreen menu =
        MenuScreen::SignedIn([](App& app) { InstallDesktopServices(app, QuickAdverts(), 3); });
    AdvertMenu() { menu.PassCover(); }

    AdsManager& Ads() { return EnsureAdsManager(menu.app); }
    bool LoadingOverlay() { return Ads().OverlayShown(); }
    // The caption of the advert on the screen, "" for none.
    std::string Advert() {
        Node* overlay = menu.app.PersistentRoot().Find("PlatformServices/ServiceOverlay");
        if (overlay == nullptr || !overlay->ActiveSelf()) {
            return "";
        }
        return overlay->Find("Card/Caption")->GetComponent<Text>()->GetText();
    }
};

struct StartCase {
    const char* name;
    std::function<void(Launcher&)> start;
    double coverAfter;   // seconds from the press to the cover
    bool asksForAdvert;  // the cover leads into a match
};

const StartCase kStarts[] = {
    {"Computer", [](Launcher& l) { l.PlayerSelectorComputer(); }, 2.0, true},
    {"PassAndPlay", [](Launcher& l) { l.PlayerSelectorOffline(3); }, 2.0, true},
    {"RemoteBet", [](Launcher& l) { l.BetPlacedNFindPlayerPanel("1K"); }, 0.5, true},
    {"BetPanelBehindTheCover", [](Launcher& l) { l.OnlinePlaybtnpressed(); }, 0.0, false},
};

class PreMatchCover : public ::testing::TestWithParam<StartCase> {};

TEST_P(PreMatchCover, AsksForOneInterstitialOnlyBeforeAMatch) {
    const StartCase& c = GetParam();
    AdvertMenu m;
    EXPECT_EQ(m.Ads().appopenCount, 0) << "the menu's opening cover asks for none";
    c.start(*m.menu.launcher);
    m.menu.app.RunFor(c.coverAfter + 0.05);
    EXPECT_TRUE(m.menu.Shown("splashscreen"));
    EXPECT_EQ(m.Ads().appopenCount, c.asksForAdvert ? 1 : 0);
    EXPECT_EQ(m.LoadingOverlay(), c.asksForAdvert);
    if (c.asksForAdvert) {
        // The golden dice go while the cover shows.
        EXPECT_FALSE(m.menu.Shown("GoldenDiceButton"));
        m.menu.app.RunFor(0.5);
        EXPECT_EQ(m.Advert(), "App-open advert");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PreMatchCover, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreMatchCover, TheRemoteCoverWaitsOutTheAdvertThenOpensTheSearch) {
    AdvertMenu m;
    m.menu.launcher->BetPlacedNFindPlayerPanel("1K");
    m.menu.app.RunFor(1.2);
    ASSERT_EQ(m.Advert(), "App-open advert");
    // The game stands still under the advert: the cover keeps its two seconds.
    m.menu.app.RunFor(3.0);
    EXPECT_TRUE(m.menu.Shown("splashscreen"));
    EXPECT_FALSE(m.menu.Shown("OnlinePlayerFinderPanel"));
    ASSERT_TRUE(PressServiceButton(m.menu.app, "FakeClose"));
    m.menu.app.RunFrames(3);
    EXPECT_FALSE(m.LoadingOverlay()) << "the loading text goes with the advert";
    m.menu.app.RunFor(1.5);
    EXPECT_FALSE(m.menu.Shown("splashscreen"));
    EXPECT_TRUE(m.menu.Shown("OnlinePlayerFinderPanel"));
    EXPECT_TRUE(m.menu.Shown("GoldenDiceButton")) << "the dice come back with the cover gone";
}

TEST(PreMatchCover, ASecondStartWithinThePacingGapShowsNoCoverText) {
    AdvertMenu m;
    m.Ads().Showinterstitial();  // the app-open advert, just now
    m.menu.app.RunFor(0.6);
    ASSERT_TRUE(PressServiceButton(m.menu.app, "FakeClose"));
    m.menu.app.RunFrames(2);
    m.menu.launcher->BetPlacedNFindPlayerPanel("1K");
    m.menu.app.RunFor(0.55);
    EXPECT_TRUE(m.menu.Shown("splashscreen"));
    EXPECT_EQ(m.Ads().appopenCount, 2) << "asked, counted, paced away";
    EXPECT_FALSE(m.LoadingOverlay());
    m.menu.app.RunFor(0.6);
    EXPECT_EQ(m.Advert(), "");
}

struct BannerHideCase {
    const char* name;
    std::function<void(AdvertMenu&)> hide;
    bool adaptiveGo;  // the adaptive top and bottom banners go too, not only the top one
};

const BannerHideCase kBannerHides[] = {
    {"MainMenuBannerHidden", [](AdvertMenu& m) { m.menu.Find("MainMenuBanner").SetActive(false); },
     false},
    {"NamePanelClosed",
     [](AdvertMenu& m) {
         m.menu.launcher->namePanel->SetActive(true);
         m.menu.app.RunFrame();
         m.menu.launcher->namePanel->SetActive(false);
     },
     true},
    {"BackThroughTheSplash", [](AdvertMenu& m) { m.menu.app.Scenes().Load("Splash"); }, true},
};

class BannerHides : public ::testing::TestWithParam<BannerHideCase> {};

TEST_P(BannerHides, TheGoingPanelTakesItsBanners) {
    const BannerHideCase& c = GetParam();
    AdvertMenu m;
    AdNetwork& network = PlatformServices::Of(m.menu.app).Ads();
    m.Ads().ShowBannerTop();
    m.Ads().ShowAdaptiveBannerTop(60);
    m.Ads().ShowAdaptiveBannerBottom(60);
    m.menu.app.RunFor(0.5);
    ASSERT_TRUE(network.BannerShown(BannerSlot::kTop));
    ASSERT_TRUE(network.BannerShown(BannerSlot::kAdaptiveBottom));
    c.hide(m);
    m.menu.app.RunFor(0.5);  // the splash has passed on to the menu by then
    EXPECT_FALSE(network.BannerShown(BannerSlot::kTop));
    EXPECT_EQ(network.BannerShown(BannerSlot::kAdaptiveTop), !c.adaptiveGo);
    EXPECT_EQ(network.BannerShown(BannerSlot::kAdaptiveBottom), !c.adaptiveGo);
}

TEST(NamePanelBanners, ShowAboveAndBelowWhileThePlayerTypes) {
    AdvertMenu m;
    AdNetwork& network = PlatformServices::Of(m.menu.app).Ads();
    m.menu.launcher->namePanel->SetActive(true);
    m.menu.app.RunFor(0.5);
    EXPECT_TRUE(network.BannerShown(BannerSlot::kAdaptiveTop));
    EXPECT_TRUE(network.BannerShown(BannerSlot::kAdaptiveBottom));
    m.menu.launcher->namePanel->SetActive(false);
    EXPECT_FALSE(network.BannerShown(BannerSlot::kAdaptiveTop));
    EXPECT_FALSE(network.BannerShown(BannerSlot::kAdaptiveBottom));
}

INSTANTIATE_TEST_SUITE_P(Table, BannerHides, ::testing::ValuesIn(kBannerHides),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvallo::testing
