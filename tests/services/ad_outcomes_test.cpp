// Each full-screen advert's answers, in order and in frames after the request, for every
// way a person can end it.

#include <gtest/gtest.h>

#include "services/desktop/service_overlay.h"
#include "services/service_fixture.h"

namespace korvallo::testing {
namespace {

enum class Show { kRewarded, kInterstitial, kAppOpen, kFallback };

struct Step {
    const char* press;   // an overlay button, or nullptr to let time pass
    double waitSeconds;  // real time run after it
};

struct OutcomeCase {
    const char* name;
    Show show;
    std::vector<Step> steps;
    // Compared as a whole, so an extra, missing or reordered answer fails the case. A failure
    // reads "label: error", as NoteError joins the two.
    std::vector<std::string> expected;
};

// The waits are set against QuickConfig: 2.2 s passes the 2.0 s video length, so closing after it
// still counts as watched, while 4.3 s passes the 4.0 s after which an advert closes by itself. A
// press with no wait before it comes well short of both.
const OutcomeCase kCases[] = {
    {"RewardedCompleted",
     Show::kRewarded,
     {{"FakeComplete", 0.1}},
     {"opening", "earned", "closed"}},
    {"RewardedSkipped", Show::kRewarded, {{"FakeSkip", 0.1}}, {"opening", "closed"}},
    {"RewardedClosedEarly", Show::kRewarded, {{"FakeClose", 0.1}}, {"opening", "closed"}},
    {"RewardedWatchedThenClosed",
     Show::kRewarded,
     {{nullptr, 2.2}, {"FakeClose", 0.1}},
     {"opening", "earned", "closed"}},
    {"RewardedClosesItself", Show::kRewarded, {{nullptr, 4.3}}, {"opening", "earned", "closed"}},
    {"RewardedFails", Show::kRewarded, {{"FakeFail", 0.1}}, {"opening", "failed: playback failed"}},
    {"InterstitialClickedThenClosed",
     Show::kInterstitial,
     {{"FakeClick", 0.1}, {"FakeClose", 0.1}},
     {"opened", "clicked", "closed"}},
    {"InterstitialClosesItself", Show::kInterstitial, {{nullptr, 4.3}}, {"opened", "closed"}},
    {"AppOpenDismissed", Show::kAppOpen, {{"FakeClose", 0.1}}, {"presented", "dismissed"}},
    {"AppOpenFails",
     Show::kAppOpen,
     {{"FakeFail", 0.1}},
     {"presented", "failed: failed to present"}},
    {"FallbackClickedThenCompleted",
     Show::kFallback,
     {{"FakeClick", 0.1}, {"FakeComplete", 0.1}},
     {"started", "clicked", "completed"}},
    {"FallbackSkipped", Show::kFallback, {{"FakeSkip", 0.1}}, {"started", "skipped"}},
    {"FallbackClosedBeforeTheEnd", Show::kFallback, {{"FakeClose", 0.1}}, {"started", "skipped"}},
    {"FallbackWatchedThenClosed",
     Show::kFallback,
     {{nullptr, 2.2}, {"FakeClose", 0.1}},
     {"started", "completed"}},
    {"FallbackFails", Show::kFallback, {{"FakeFail", 0.1}}, {"started", "failed: playback failed"}},
};

// ServiceFixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AdOutcomes : public ServiceFixture, public ::testing::WithParamInterface<OutcomeCase> {
  protected:
    // The callbacks are positional: a label's place in the braced list decides which answer writes
    // it, so the labels must follow the order of each service's own callback list.
    void ShowAdvert(Show show) {
        Recorder& r = owner;
        switch (show) {
            case Show::kRewarded:
                services.Ads().ShowRewarded(r.Me(), {r.Note("opening"), r.Note("earned"),
                                                     r.Note("closed"), r.NoteError("failed")});
                break;
            case Show::kInterstitial:
                services.Ads().ShowInterstitial(r.Me(), {r.Note("opened"), r.Note("clicked"),
                                                         r.Note("closed"), r.NoteError("failed")});
                break;
            case Show::kAppOpen:
                services.Ads().ShowAppOpen(
                    r.Me(), {r.Note("presented"), r.Note("dismissed"), r.NoteError("failed")});
                break;
            case Show::kFallback:
                services.FallbackAds().Show(
                    "video", r.Me(),
                    {r.Note("started"), r.Note("clicked"),
                     [&r](FallbackOutcome o) {
                         // The fallback network has one callback for both endings. Whatever is not
                         // kCompleted is written as skipped, which is why the table expects the
                         // same entry for a skip and an early close.
                         r.Add(o == FallbackOutcome::kCompleted ? "completed" : "skipped");
                     },
                     r.NoteError("failed")});
                break;
        }
    }
};

TEST_P(AdOutcomes, AnswerInOrderInLaterFrames) {
    const OutcomeCase& c = GetParam();
    LoadAds();
    // LoadAds covers the primary network only. The second one needs its own start, given 0.3 s
    // against an answer time of 0.2 s, and then its own load, given 0.6 s against 0.5 s.
    services.FallbackAds().Initialize("game", true, owner.Me(), {});
    app.RunFor(0.3);
    services.FallbackAds().Load("video", owner.Me(), {});
    app.RunFor(0.6);
    ASSERT_TRUE(services.FallbackAds().IsLoaded("video"));

    const std::uint64_t asked = app.Time().Frame();
    ShowAdvert(c.show);
    EXPECT_TRUE(owner.entries.empty()) << "an answer inside the request";
    // The opening answer comes in a later frame, so it gets two frames to arrive before the first
    // press.
    app.RunFrames(2);
    for (const Step& step : c.steps) {
        if (step.press != nullptr) {
            const std::uint64_t pressed = app.Time().Frame();
            // Marks where the answers to this press begin. With "opening" already recorded, before
            // is 1 and the loop below checks frames from entry 1 on.
            const size_t before = owner.entries.size();
            ASSERT_TRUE(Press(step.press)) << step.press;
            EXPECT_EQ(owner.entries.size(), before) << "an answer inside the press";
            app.RunFor(step.waitSeconds);
            for (size_t i = before; i < owner.entries.size(); ++i) {
                EXPECT_GT(owner.entries[i].frame, pressed) << owner.entries[i].what;
            }
        } else {
            app.RunFor(step.waitSeconds);
        }
    }
    EXPECT_EQ(owner.Names(), c.expected);
    // The comparison above does not stop the test when it fails, and front() on an empty vector is
    // undefined, hence the ASSERT.
    ASSERT_FALSE(owner.entries.empty());
    EXPECT_GT(owner.entries.front().frame, asked);
    EXPECT_FALSE(OverlayOpen());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Simulators, AdOutcomes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceFixture, AShownAdvertIsUsedUpAndASecondShowFails) {
    LoadAds();
    services.Ads().ShowRewarded(
        owner.Me(), {owner.Note("opening"), {}, owner.Note("closed"), owner.NoteError("failed")});
    app.RunFrames(2);
    // Checked while the advert is still open: showing it uses it up, not closing it.
    EXPECT_FALSE(services.Ads().IsLoaded(FullScreenAd::kRewarded));
    // Another full-screen advert while one is open, and the used one again.
    services.Ads().ShowInterstitial(owner.Me(), {{}, {}, {}, owner.NoteError("interstitial")});
    ASSERT_TRUE(Press("FakeClose"));
    app.RunFrames(2);
    // With the first advert closed the refusal has another reason: no load has been asked for
    // since, so the error is "not loaded" instead of "another advert is showing".
    services.Ads().ShowRewarded(owner.Me(), {{}, {}, {}, owner.NoteError("again")});
    app.RunFrames(2);
    EXPECT_EQ(owner.Names(),
              (std::vector<std::string>{"opening", "interstitial: another advert is showing",
                                        "closed", "again: not loaded"}));
}

}  // namespace
}  // namespace korvallo::testing
