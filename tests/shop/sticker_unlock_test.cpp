// The shop's sticker panel: counting watched videos, unlocking, refusals, and answers that
// arrive after the panel is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/stickers.h"
#include "core/store_keys.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "services/service_fixture.h"
#include "shop/sticker_unlock.h"

namespace korvallo::testing {
namespace {

// Each test starts in a running App with the "Shop" scene loaded, the sticker panel switched on
// and the ad adapter given time to load. The tests act through a sticker's entry, let frames run,
// and then read the store, the labels, the toasts and the vibrations.
class StickerUnlock : public ServiceFixture {
  protected:
    // The config is a parameter so that a derived fixture can change how the simulated ads behave.
    // It has to reach ServiceFixture before the body below creates the adapter.
    explicit StickerUnlock(SimulatorConfig config = QuickConfig()) : ServiceFixture(config) {
        app.GetLog().SetEcho(false);
        // The adapter starts with the game and has its first videos ready a few seconds on.
        EnsureAdsManager(app);
        app.RunFor(4.0);
        app.Scenes().Register("Shop", [](Node& root) { BuildStickerUnlockPanel(root); });
        app.Scenes().Register("Elsewhere", [](Node&) {});
        app.Scenes().Load("Shop");
        app.RunFrame();
        app.Scenes().ActiveRoot()->Find("StickerUnlockPanel")->SetActive(true);
        app.RunFrame();
    }

    // The entry is looked up in the active scene on each call, so the reference holds only while
    // that scene stays loaded.
    GifDetails& Entry(int n) {
        Node* node = app.Scenes().ActiveRoot()->FindDeep("GifDetails" + std::to_string(n));
        return *node->GetComponent<GifDetails>();
    }
    std::string Counter(int n) { return Entry(n).counterText->GetText(); }
    // Asks for a video and waits for the overlay, then ends it with `action`.
    void Watch(int n, const std::string& action) {
        Entry(n).WatchVideoNow();
        WaitForVideo();
        ASSERT_TRUE(OverlayOpen()) << "no video for sticker " << n;
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // remaining checks still run.
        ASSERT_TRUE(Press(action));
        // The adapter answers half a second after the video closes.
        app.RunFor(1.5);
    }
    // Gives up silently after 600 frames, so callers check OverlayOpen() themselves before they go
    // on.
    void WaitForVideo() {
        for (int i = 0; i < 600 && !OverlayOpen(); ++i) {
            app.RunFrame();
        }
    }
    // A key that was never written reads as 0, the same as a stored zero.
    int Stored(const std::string& key) { return app.Store().GetInt(key, 0); }
    bool Toast(const std::string& text) {
        const auto shown = app.GetToasts().TakeShown();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // Tests also call this before a step and drop the result, so that the next call reports that
    // step alone.
    std::vector<VibrationPattern> Vibrations() { return app.GetVibration().TakeGiven(); }
};

// Sticker 2 costs two videos.
constexpr int kTwoVideos = 2;

TEST_F(StickerUnlock, EntriesShowTheirStoredProgress) {
    // Guards the price that the "0/2" labels and the two-video steps in these tests rely on.
    ASSERT_EQ(stickers::kPrices[kTwoVideos], 2);
    EXPECT_EQ(Counter(kTwoVideos), "0/2");
    app.Store().SetInt(keys::GifWatchVideoKey(5), 2);
    app.Store().SetInt(keys::GifUnlockedKey(7), 1);
    // A damaged negative count shows as none.
    app.Store().SetInt(keys::GifWatchVideoKey(9), -4);
    // The keys were written straight to the store, so each entry has to reread them before its
    // label or buttons can change.
    for (int n : {5, 7, 9}) {
        Entry(n).Refresh();
    }
    EXPECT_EQ(Counter(5), "2/3");
    EXPECT_EQ(Counter(9), "0/2");
    EXPECT_FALSE(Entry(7).watchButton->ActiveSelf());
    EXPECT_FALSE(Entry(7).counter->ActiveSelf());
    EXPECT_TRUE(Entry(7).unlockedMark->ActiveSelf());
}

// The first video brings the count to 1 of 2 and leaves the sticker locked; the second reaches the
// price and sets the unlocked flag.
TEST_F(StickerUnlock, TwoWatchedVideosUnlockATwoVideoSticker) {
    Watch(kTwoVideos, "FakeComplete");
    EXPECT_EQ(Counter(kTwoVideos), "1/2");
    EXPECT_EQ(Stored(keys::GifWatchVideoKey(kTwoVideos)), 1);
    EXPECT_EQ(Stored(keys::GifUnlockedKey(kTwoVideos)), 0);
    EXPECT_EQ(Vibrations(), std::vector<VibrationPattern>{VibrationPattern::kPop});
    EXPECT_TRUE(Entry(kTwoVideos).watchButton->ActiveSelf());

    Watch(kTwoVideos, "FakeComplete");
    EXPECT_EQ(Stored(keys::GifWatchVideoKey(kTwoVideos)), 2);
    EXPECT_EQ(Stored(keys::GifUnlockedKey(kTwoVideos)), 1);
    // At once: the counter and the button go, the mark shows.
    EXPECT_FALSE(Entry(kTwoVideos).counter->ActiveSelf());
    EXPECT_FALSE(Entry(kTwoVideos).watchButton->ActiveSelf());
    EXPECT_TRUE(Entry(kTwoVideos).unlockedMark->ActiveSelf());
    // Another press on an unlocked sticker plays nothing.
    Entry(kTwoVideos).WatchVideoNow();
    // Gives a wrongly requested video time to open before its absence is checked.
    app.RunFor(2.0);
    EXPECT_FALSE(OverlayOpen());
}

// Watch presses once more, so three presses come before the video ends. One counted video and one
// pop show that they shared a single request.
TEST_F(StickerUnlock, APressWhileAVideoIsComingAsksForNoSecond) {
    Entry(kTwoVideos).WatchVideoNow();
    Entry(kTwoVideos).WatchVideoNow();
    Watch(kTwoVideos, "FakeComplete");
    EXPECT_EQ(Stored(keys::GifWatchVideoKey(kTwoVideos)), 1);
    EXPECT_EQ(Vibrations(), std::vector<VibrationPattern>{VibrationPattern::kPop});
}

TEST_F(StickerUnlock, VideosNotWatchedToTheEndCountNothing) {
    struct Case {
        const char* action;
    };
    for (const Case& c : {Case{"FakeSkip"}, Case{"FakeClose"}, Case{"FakeFail"}}) {
        // Clears what the previous pass gave. The store is not reset between passes, so a video
        // counted in one case would also fail the later ones.
        Vibrations();
        Watch(kTwoVideos, c.action);
        EXPECT_EQ(Stored(keys::GifWatchVideoKey(kTwoVideos)), 0) << c.action;
        EXPECT_EQ(Counter(kTwoVideos), "0/2") << c.action;
        // Only the pop of a counted video is ruled out; other vibrations are accepted here.
        const auto given = Vibrations();
        EXPECT_EQ(std::count(given.begin(), given.end(), VibrationPattern::kPop), 0) << c.action;
    }
}

TEST_F(StickerUnlock, OfflineIsRefusedWithAToastAndTheSwitchDecidesTheVibration) {
    for (int vibration : {1, 0}) {
        app.Store().SetInt(keys::kPlayerVibration, vibration);
        app.Net().Set(false);
        Vibrations();
        Entry(kTwoVideos).WatchVideoNow();
        EXPECT_TRUE(Toast(GifDetails::kOfflineToast));
        EXPECT_EQ(Vibrations().size(), vibration == 1 ? 1u : 0u);
        app.RunFor(2.0);
        EXPECT_FALSE(OverlayOpen());
    }
}

TEST_F(StickerUnlock, UnlockingReportsTheAchievementWhenSignedIn) {
    bool signedIn = false;
    // The answer comes through a callback, so the frames run next have to deliver it before
    // signedIn is checked.
    services.Games().Authenticate(owner.Me(), [&signedIn](bool ok) { signedIn = ok; });
    app.RunFor(0.5);
    ASSERT_TRUE(signedIn);
    Watch(0, "FakeComplete");  // sticker 0 costs one video
    app.RunFor(0.5);
    EXPECT_EQ(Stored(keys::GifUnlockedKey(0)), 1);
    EXPECT_TRUE(services.Games().Unlocked(GifDetails::kAchievement));
}

TEST_F(StickerUnlock, AnAnswerAfterThePanelIsGoneIsDropped) {
    Entry(kTwoVideos).WatchVideoNow();
    WaitForVideo();
    ASSERT_TRUE(OverlayOpen());
    // The screen changes under the open video; its end must not reach the freed entry.
    app.Scenes().Load("Elsewhere");
    // A loaded scene takes over during a frame, so this one has to run before the video is ended.
    // The overlay outlives the change, which is why its button can still be pressed.
    app.RunFrame();
    ASSERT_TRUE(Press("FakeComplete"));
    app.RunFor(1.0);
    EXPECT_EQ(Stored(keys::GifWatchVideoKey(kTwoVideos)), 0);
}

class StickerUnlockWithoutFill : public StickerUnlock {
  protected:
    // Static because it runs as an argument to the base constructor, before any part of this
    // object exists.
    static SimulatorConfig NoFill() {
        SimulatorConfig config = QuickConfig();
        config.fillRate = 0.0;
        config.fallbackFillRate = 0.0;
        return config;
    }
    StickerUnlockWithoutFill() : StickerUnlock(NoFill()) {}
};

// The whole vibration list is compared, so a pop beside the error would fail too.
TEST_F(StickerUnlockWithoutFill, NoVideoToShowSaysSoAndCountsNothing) {
    Entry(kTwoVideos).WatchVideoNow();
    app.RunFor(4.0);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(Toast(GifDetails::kNoVideoToast));
    EXPECT_EQ(Vibrations(), std::vector<VibrationPattern>{VibrationPattern::kError});
    EXPECT_EQ(Stored(keys::GifWatchVideoKey(kTwoVideos)), 0);
}

}  // namespace
}  // namespace korvallo::testing
