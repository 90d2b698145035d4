// The advertising adapter asks the network for each advert by its configured unit: the
// medium rectangle by the bottom banner's, both adaptive banners by the top one's; test mode
// asks for the published test units, and an empty unit becomes "unused", which finds nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "services/service_fixture.h"

namespace korvallo::testing {
namespace {

bool Logged(App& app, const std::string& line) {
    for (const std::string& l : app.GetLog().All()) {
        if (l == line) {
            return true;
        }
    }
    return false;
}

// The adapter configured before the services exist, then started by its first call.
struct UnitsApp {
    App app;
    AdsManager* ads = nullptr;

    explicit UnitsApp(const std::function<void(AdsConfig&)>& configure) {
        app.GetLog().SetEcho(false);
        ads = &EnsureAdsManager(app);
        AdsConfig config;
        configure(config);
        ads->Configure(config);
        InstallDesktopServices(app, QuickConfig(), 5);
        ads->HideAllBanners();  // starts it
        app.RunFor(3.5);
    }
};

TEST(AdUnits, EveryAdvertAndBannerIsAskedForByItsUnit) {
    UnitsApp u([](AdsConfig& c) {
        c.appOpenUnit = "unit/open";
        c.interstitialUnit = "unit/inter";
        c.rewardedUnit = "unit/video";
        c.bannerTopUnit = "unit/top";
        c.bannerBottomUnit = "unit/bottom";
    });
    for (const char* line : {"Ads (desktop): App-open advert for unit/open loaded",
                             "Ads (desktop): Interstitial for unit/inter loaded",
                             "Ads (desktop): Rewarded video for unit/video loaded"}) {
        EXPECT_TRUE(Logged(u.app, line)) << line;
    }
    const struct {
        std::function<void(AdsManager&)> show;
        const char* line;
    } banners[] = {
        {[](AdsManager& a) { a.ShowBannerTop(); }, "banner Top for unit/top shown"},
        {[](AdsManager& a) { a.ShowBannerBottom(); }, "banner Bottom for unit/bottom shown"},
        {[](AdsManager& a) { a.ShowRectangle(); }, "banner Rectangle for unit/bottom shown"},
        {[](AdsManager& a) { a.ShowAdaptiveBannerTop(60); },
         "banner AdaptiveTop for unit/top shown"},
        {[](AdsManager& a) { a.ShowAdaptiveBannerBottom(60); },
         "banner AdaptiveBottom for unit/top shown"},
    };
    for (const auto& b : banners) {
        b.show(*u.ads);
        u.app.RunFor(0.6);
        EXPECT_TRUE(Logged(u.app, std::string("Ads (desktop): ") + b.line)) << b.line;
    }
    u.ads->Showinterstitial();
    u.app.RunFor(0.6);
    EXPECT_TRUE(Logged(u.app, "Ads (desktop): App-open advert for unit/open shown"));
}

TEST(AdUnits, TestModeAsksForThePublishedTestUnits) {
    UnitsApp u([](AdsConfig& c) {
        c.TestMode = true;
        c.interstitialUnit = "unit/inter";
    });
    EXPECT_TRUE(Logged(u.app, std::string("Ads (desktop): Interstitial for ") +
                                  PublishedTestUnits::kInterstitial + " loaded"));
    EXPECT_EQ(u.ads->Config().interstitialUnit, PublishedTestUnits::kInterstitial);
}

TEST(AdUnits, AnEmptyUnitBecomesUnusedAndFindsNothing) {
    UnitsApp u([](AdsConfig& c) { c.interstitialUnit.clear(); });
    EXPECT_EQ(u.ads->Config().interstitialUnit, "unused");
    EXPECT_TRUE(Logged(u.app, "Ads (desktop): Interstitial for unused not loaded: unknown unit"));
    // The first request is the app-open advert; the next finds no primary interstitial, and
    // the second network serves instead.
    u.ads->Showinterstitial();
    u.app.RunFor(0.6);
    ASSERT_TRUE(PressServiceButton(u.app, "FakeClose"));
    u.app.RunFor(2.5);
    u.ads->Showinterstitial();
    u.app.RunFor(0.6);
    Node* caption = u.app.PersistentRoot().Find("PlatformServices/ServiceOverlay/Card/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "Fallback advert: Interstitial_Android");
}

}  // namespace
}  // namespace korvallo::testing
