// What the services do offline, with owners that are gone, with the game's time scale and
// with their settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "services/desktop/simulator_config.h"
#include "services/service_fixture.h"

namespace korvallo::testing {
namespace {

// Runs the desktop simulators the way the game would use them: a request carries the liveness
// token of its owner, and the answer is delivered in a later frame, provided the owner is still
// alive. The tests therefore ask, run the app for a while and then read what the recorder or a
// counter gathered. The settings tests stand apart and check parsing, the file on disk and the
// seed that decides which loads are filled.
TEST_F(ServiceFixture, OfflineEveryServiceAnswersWithAnError) {
    services.Ads().Initialize(owner.Me(), {});
    services.FallbackAds().Initialize("game", false, owner.Me(), {});
    // QuickConfig answers after 0.2 s, so 0.3 s sees both initialisations through before the
    // network is cut.
    app.RunFor(0.3);
    app.Net().Set(false);
    const auto noteLoad = [this](std::string what) {
        return [this, what](const AdLoadResult& r) {
            owner.Add(what + (r.loaded ? " loaded" : " " + r.error));
        };
    };
    services.Ads().Load(FullScreenAd::kRewarded, kTestUnit, owner.Me(), noteLoad("rewarded"));
    services.FallbackAds().Load("video", owner.Me(), noteLoad("fallback"));
    services.Ads().ShowBanner(BannerSlot::kTop, kTestUnit, 0);
    services.Social().LogIn({}, owner.Me(), [this](const SocialResult& r) {
        owner.Add(r.status == SocialStatus::kError ? "sign-in " + r.error : "sign-in ok");
    });
    services.Games().Authenticate(owner.Me(),
                                  [this](bool ok) { owner.Add(ok ? "games ok" : "games failed"); });
    services.Review().RequestReviewFlow(owner.Me(), [this](const ReviewFlowResult& r) {
        owner.Add(r.ok ? "review ok" : "review " + r.error);
    });
    app.RunFor(1.0);
    // The loads were asked for first but are expected last, which fits QuickConfig's 0.5 s for a
    // load against 0.2 s for other answers. Within each group the order of asking holds.
    EXPECT_EQ(owner.Names(),
              (std::vector<std::string>{"sign-in offline", "games failed", "review offline",
                                        "rewarded offline", "fallback offline"}));
    EXPECT_FALSE(services.Ads().IsLoaded(FullScreenAd::kRewarded));
    EXPECT_FALSE(services.Ads().BannerShown(BannerSlot::kTop));
    EXPECT_FALSE(OverlayOpen());

    // Back online, the next try works; a loaded advert does not show offline.
    app.Net().Set(true);
    services.Ads().Load(FullScreenAd::kRewarded, kTestUnit, owner.Me(), noteLoad("again"));
    services.Ads().ShowBanner(BannerSlot::kTop, kTestUnit, 0);
    app.RunFor(0.6);
    EXPECT_EQ(owner.Names().back(), "again loaded");
    EXPECT_TRUE(services.Ads().BannerShown(BannerSlot::kTop));
    app.Net().Set(false);
    // The advert is already loaded, so it is the missing network that makes this show fail. The
    // error goes to the fourth callback; the other three are left empty.
    services.Ads().ShowRewarded(owner.Me(), {{}, {}, {}, owner.NoteError("show")});
    app.RunFrames(2);
    EXPECT_EQ(owner.Names().back(), "show: offline");
}

class NoFill : public ServiceFixture {
  protected:
    // Static because it supplies the base constructor's argument, at a moment when no part of the
    // NoFill object has been built yet.
    static SimulatorConfig Config() {
        SimulatorConfig config = QuickConfig();
        config.fillRate = 0.0;
        return config;
    }
    NoFill() : ServiceFixture(Config()) {}
};

TEST_F(NoFill, LoadsFindNothingAndShowsFail) {
    LoadAds();
    EXPECT_FALSE(services.Ads().IsLoaded(FullScreenAd::kInterstitial));
    services.Ads().ShowInterstitial(owner.Me(), {{}, {}, {}, owner.NoteError("interstitial")});
    app.RunFrames(2);
    // LoadAds() passes empty callbacks, so its fruitless loads leave no entries and the error of
    // the show is the only one recorded.
    EXPECT_EQ(owner.Names(), std::vector<std::string>{"interstitial: not loaded"});
}

TEST_F(ServiceFixture, AnswersForAnOwnerThatIsGoneAreDropped) {
    LoadAds();
    // A panel on the screen asks, then is destroyed before the answer comes.
    app.Scenes().Register("Screen", [](Node& root) { root.CreateChild("Panel"); });
    app.Scenes().Register("Other", [](Node&) {});
    ASSERT_TRUE(app.Scenes().Load("Screen"));
    app.RunFrame();
    Node* panel = app.Scenes().ActiveRoot()->Find("Panel");
    Recorder& gone = panel->AddComponent<Recorder>();
    int calls = 0;
    // The answer is due after 0.2 s and the panel is destroyed before any frame runs. The 0.5 s
    // wait is long enough for a callback that ignored the token to be counted.
    services.Social().Initialize(gone.Me(), [&calls] { ++calls; });
    panel->Destroy();
    app.RunFor(0.5);
    EXPECT_EQ(calls, 0);

    // A screen's component waiting for an advert to close, and the screen changes.
    Recorder& onScreen = app.Scenes().ActiveRoot()->CreateChild("Watcher").AddComponent<Recorder>();
    services.Ads().ShowRewarded(onScreen.Me(),
                                {[&calls] { ++calls; }, {}, [&calls] { ++calls; }, {}});
    // The overlay hangs under the persistent root, so a change of scene does not take it away and
    // its button can still be pressed. The answer then has no living owner left, but the overlay
    // must close all the same.
    app.Scenes().Load("Other");
    ASSERT_TRUE(Press("FakeComplete"));
    app.RunFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(OverlayOpen());
}

TEST(LivenessToken, FollowsItsOwner) {
    App app;
    EXPECT_FALSE(LivenessToken().Alive()) << "a token of nobody";
    Node& node = app.PersistentRoot().CreateChild("Owner");
    Node& child = node.CreateChild("Child");
    Recorder& owner = child.AddComponent<Recorder>();
    const LivenessToken token = LivenessToken::Of(owner);
    EXPECT_TRUE(token.Alive());
    // The token belongs to a component on the child, so destroying the parent must end it too.
    node.Destroy();  // the parent, outside a frame: freed at once
    EXPECT_FALSE(token.Alive());

    auto holder = std::make_shared<int>(1);
    // The token must watch the shared object without owning it. If it held a strong reference,
    // reset() would not free the int and Alive() would stay true.
    const LivenessToken shared = LivenessToken::Of(holder);
    EXPECT_TRUE(shared.Alive());
    holder.reset();
    EXPECT_FALSE(shared.Alive());
}

TEST_F(ServiceFixture, AnOverlayStopsGameTimeAndGivesBackTheScaleItHad) {
    LoadAds();
    for (float before : {0.5f, 1.0f, 2.0f}) {
        app.Time().SetTimeScale(before);
        services.Ads().Load(FullScreenAd::kRewarded, kTestUnit, owner.Me(), {});
        // The wait is multiplied by the scale: 0.6 * 0.5 = 0.3 and 0.6 * 2.0 = 1.2. Counted in
        // game time, both come to 0.6 s of unscaled time, enough for the 0.5 s load.
        app.RunFor(0.6 * before);
        ASSERT_TRUE(services.Ads().IsLoaded(FullScreenAd::kRewarded));
        services.Ads().ShowRewarded(owner.Me(), {});
        EXPECT_EQ(app.Time().TimeScale(), 0.0f);
        const double gameTime = app.Time().GameTime();
        // Frames are counted here instead of seconds, as game time stands still while the scale is
        // 0.
        app.RunFrames(30);
        EXPECT_EQ(app.Time().GameTime(), gameTime) << "game time moved under the advert";
        ASSERT_TRUE(Press("FakeComplete"));
        EXPECT_EQ(app.Time().TimeScale(), before);
        app.RunFrames(2);
    }
    // A scale set by the game while the advert was up is kept.
    services.Ads().Load(FullScreenAd::kRewarded, kTestUnit, owner.Me(), {});
    app.RunFor(0.6 * 2.0);
    services.Ads().ShowRewarded(owner.Me(), {});
    // The loop left the scale at 2.0, and that is what the overlay found when it opened. Closing
    // must not write it back, because the scale is no longer the overlay's own 0 but one the game
    // chose meanwhile.
    app.Time().SetTimeScale(0.25f);
    ASSERT_TRUE(Press("FakeSkip"));
    EXPECT_EQ(app.Time().TimeScale(), 0.25f);
}

// An event sits out the first Deliver() after its Post() and can be answered from the next one on.
// Those posted up front skip the first call and come in the second; the one posted during the
// second skips the third and comes in the fourth.
TEST(ServiceEvents, KeepPostingOrderAndNeverAnswerInTheRoundOfTheRequest) {
    FrameTime time;
    ServiceEvents events(time);
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> got;
    const auto note = [&got](std::string what) { return [&got, what] { got.push_back(what); }; };
    events.Post(LivenessToken::Of(owner), 0.5, note("late"));
    events.Post(LivenessToken::Of(owner), 0.0, note("first"));
    events.Post(LivenessToken::Of(owner), 0.0, [&] {
        got.push_back("second");
        events.Post(LivenessToken::Of(owner), 0.0, note("posted while answering"));
    });
    events.Post(LivenessToken(), 0.0, note("nobody's"));
    events.Deliver();
    EXPECT_TRUE(got.empty()) << "answered in the round it was asked";
    time.Advance(0.1);
    events.Deliver();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    time.Advance(0.1);
    events.Deliver();
    EXPECT_EQ(got.size(), 2u) << "answered in the round after it was asked";
    // The clock now stands at 0.1 + 0.1 + 0.4 = 0.6, past the 0.5 of "late". Although posted
    // first, it comes last, so the due time goes before the order of posting, which settles ties
    // such as "first" and "second".
    time.Advance(0.4);
    events.Deliver();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second", "posted while answering", "late"}));
    // The event with an empty token was not answered, yet it must not stay in the queue either.
    EXPECT_TRUE(events.Empty());
}

TEST(SimulatorConfig, BadValuesAreBroughtIntoRange) {
    std::string error;
    const SimulatorConfig config = ParseSimulatorConfig(
        R"({"fill_rate": 7, "load_seconds": -3, "video_seconds": 1e9, "social_first_name": null,
            "self_close_seconds": "soon", "unknown": 1})",
        error);
    // Bad members are not reported as errors. Numbers are clamped (7 to 1.0, -3 to 0.0, 1e9 to
    // 600.0), null leaves the optional name unset, text in place of a number keeps the default,
    // and an unknown key is passed over.
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(config.fillRate, 1.0);
    EXPECT_EQ(config.loadSeconds, 0.0);
    EXPECT_EQ(config.videoSeconds, 600.0);
    EXPECT_FALSE(config.socialFirstName.has_value());
    EXPECT_EQ(config.selfCloseSeconds, SimulatorConfig{}.selfCloseSeconds);

    ParseSimulatorConfig("[1, 2]", error);
    EXPECT_EQ(error, "not a JSON object");
}

TEST(SimulatorConfig, FileIsWrittenWhenAbsentAndReadOverTheDefaults) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("korvallo_services_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A settings file left by an earlier run would hide the case of the absent file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Log log;
    SimulatorConfig defaults;
    defaults.socialPictureFile = "/art/face.png";
    EXPECT_EQ(LoadSimulatorConfig(dir, defaults, log).socialPictureFile, "/art/face.png");
    ASSERT_TRUE(std::filesystem::exists(dir / SimulatorConfig::kFileName));

    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is read. The file names one key only; the picture path has to come from the defaults.
    std::ofstream(dir / SimulatorConfig::kFileName) << R"({"fill_rate": 0.25})";
    const SimulatorConfig read = LoadSimulatorConfig(dir, defaults, log);
    EXPECT_EQ(read.fillRate, 0.25);
    EXPECT_EQ(read.socialPictureFile, "/art/face.png");

    std::ofstream(dir / SimulatorConfig::kFileName) << "{ broken";
    // A file that cannot be parsed yields the defaults, hence 1.0 and not the 0.25 read a moment
    // ago.
    EXPECT_EQ(LoadSimulatorConfig(dir, defaults, log).fillRate, 1.0);
    std::filesystem::remove_all(dir);
}

TEST(DesktopServices, TheSameSeedGivesTheSameFills) {
    const auto fills = [](std::uint64_t seed) {
        App app;
        SimulatorConfig config = QuickConfig();
        config.fillRate = 0.5;
        PlatformServices& services = InstallDesktopServices(app, config, seed);
        Recorder& owner = app.PersistentRoot().CreateChild("Owner").AddComponent<Recorder>();
        services.Ads().Initialize(owner.Me(), {});
        app.RunFor(0.3);
        std::string got;
        for (int i = 0; i < 24; ++i) {
            // At a fill rate of 0.5 each load adds a 1 or a 0, giving 24 characters per run. The
            // callbacks write to a local by reference, so they must all have been answered before
            // the lambda returns.
            services.Ads().Load(FullScreenAd::kInterstitial, kTestUnit, owner.Me(),
                                [&got](const AdLoadResult& r) { got += r.loaded ? '1' : '0'; });
        }
        app.RunFor(0.6);
        return got;
    };
    EXPECT_EQ(fills(3), fills(3));
    EXPECT_NE(fills(3), fills(4));
    EXPECT_NE(fills(3).find('0'), std::string::npos);
    EXPECT_NE(fills(3).find('1'), std::string::npos);
}

}  // namespace
}  // namespace korvallo::testing
