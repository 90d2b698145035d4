// The advertising adapter over the desktop simulators with the virtual clock: interstitial
// pacing, the loading cover, rewarded outcomes, the coin rewards and the ladder.

#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "platform/widgets/text.h"
#include "services/ads_control.h"
#include "services/ads_manager.h"
#include "services/reward_ladder.h"
#include "services/service_fixture.h"

namespace korvallo::testing {
namespace {

// Starts every test with both networks up and the adverts loaded. The tests call the adapter, then
// act as the player by pressing overlay buttons and running the virtual clock.
class AdsFlow : public ServiceFixture {
  protected:
    explicit AdsFlow(SimulatorConfig config = QuickConfig()) : ServiceFixture(config) {
        app.GetLog().SetEcho(false);
        ads = &EnsureAdsManager(app);
        // Start-up: both networks, the app-open advert, the interstitial, then the video.
        app.RunFor(3.5);
    }

    // What the service overlay shows: "" when it is closed.
    std::string Open() {
        // Tested first because Find may give no caption to read while the overlay is closed; the
        // empty string then matches the "" that the tables use for no advert.
        if (!OverlayOpen()) {
            return "";
        }
        return app.PersistentRoot()
            .Find("PlatformServices/ServiceOverlay/Card/Caption")
            ->GetComponent<Text>()
            ->GetText();
    }

    AdsManager* ads = nullptr;
};

struct PacingStep {
    double afterSeconds;  // since the previous request (the step of each takes 0.7 s)
    const char* shows;    // the advert that opens, "" for none
    int count;            // appopenCount afterwards
};

struct PacingCase {
    const char* name;
    std::vector<PacingStep> steps;
};

// The rows place the gap between 1.5 s, which shows nothing, and 2.1 s, which shows an advert. A
// request that shows nothing still raises the count: the second case ends at 3 with two adverts
// opened.
const PacingCase kPacing[] = {
    {"FirstIsTheAppOpenAdvert", {{0.0, "App-open advert", 1}}},
    {"ASecondWithinTheGapShowsNothingButCounts",
     {{0.0, "App-open advert", 1}, {1.5, "", 2}, {2.1, "Interstitial", 3}}},
    {"TwoPacedRequestsApart",
     {{0.0, "App-open advert", 1},
      {2.5, "Interstitial", 2},
      {1.5, "", 3},
      {2.5, "Interstitial", 4}}},
};

class AdsPacing : public AdsFlow, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(AdsPacing, ShowsByTheGapFromTheLastAttempt) {
    int stepNumber = 0;
    double lastRequest = app.Time().RealTime();
    for (const PacingStep& step : GetParam().steps) {
        ++stepNumber;
        // Runs only what is left of the interval, since the previous step has used part of it.
        // After a step without a cover, which took 0.3 s, a 2.1 s interval leaves 1.8 s. An
        // interval shorter than the step before it would make this negative.
        app.RunFor(lastRequest + step.afterSeconds - app.Time().RealTime());
        lastRequest = app.Time().RealTime();
        ads->Showinterstitial();
        EXPECT_EQ(ads->appopenCount, step.count) << "step " << stepNumber;
        const bool covered = ads->OverlayShown();
        // Made a std::string because comparing a const char* with "" would compare addresses.
        EXPECT_EQ(covered, std::string(step.shows) != "") << "step " << stepNumber;
        if (covered) {
            const auto text = app.PersistentRoot()
                                  .Find("AdsManager/AdLoadingOverlay/Text")
                                  ->GetComponent<Text>()
                                  ->GetText();
            EXPECT_EQ(text, "Please Wait,\n Ad is Loading...");
            // Stops 0.1 s short of the 0.5 s wait; the 0.3 s run further down brings the total to
            // 0.7 s, when the advert must be open.
            app.RunFor(0.4);
            EXPECT_EQ(Open(), "") << "the advert comes 0.5 s after the cover";
        }
        app.RunFor(0.3);
        EXPECT_EQ(Open(), step.shows) << "step " << stepNumber;
        if (OverlayOpen()) {
            ASSERT_TRUE(Press("FakeClose"));
            // The closing answer arrives in a later frame, so the cover cannot be checked right
            // after the press.
            app.RunFrames(3);
            EXPECT_FALSE(ads->OverlayShown()) << "the cover goes with the advert";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AdsPacing, ::testing::ValuesIn(kPacing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFlow, OfflineTheAppOpenAdvertIsNotShownAndNothingCoversTheScreen) {
    app.Net().Set(false);
    ads->Showinterstitial();
    // The request counts even though it shows nothing.
    EXPECT_EQ(ads->appopenCount, 1);
    EXPECT_FALSE(ads->OverlayShown());
    // Twice the 0.5 s cover wait, so an advert that was merely delayed would be seen.
    app.RunFor(1.0);
    EXPECT_EQ(Open(), "");
}

struct RewardedCase {
    const char* name;
    const char* press;  // nullptr: the video fails to load, the fallback plays
    std::vector<std::string> called;
};

class RewardedOutcomes : public AdsFlow, public ::testing::WithParamInterface<RewardedCase> {};

// On the primary network a skip or an early close calls nothing back, so those lists are empty.
// Compare FallbackOnly, where a skip is reported.
const RewardedCase kRewarded[] = {
    {"Completed", "FakeComplete", {"complete"}},
    {"Skipped", "FakeSkip", {}},
    {"ClosedEarly", "FakeClose", {}},
    {"Failed", "FakeFail", {"unknown"}},
};

TEST_P(RewardedOutcomes, PrimaryVideoPaysOnlyWhenWatchedAndHalfASecondAfterClosing) {
    const RewardedCase& c = GetParam();
    std::vector<std::string> called;
    Recorder& r = owner;
    ads->ShowRewarded(r.Me(),
                      {[&] { called.push_back("complete"); }, [&] { called.push_back("skiped"); },
                       [&] { called.push_back("clicked"); }, [&] { called.push_back("unknown"); }});
    // Set inside the request itself, before a frame has run and before the video is on screen.
    EXPECT_EQ(ads->Reward_Result, AdsManager::kRewardShown);
    app.RunFrames(3);
    ASSERT_EQ(Open(), "Rewarded video");
    ASSERT_TRUE(Press(c.press));
    app.RunFor(0.3);
    // Only the completed case is held to the wait; when the failure callback comes within the 0.7
    // s is left open.
    if (std::string(c.press) == "FakeComplete") {
        EXPECT_TRUE(called.empty()) << "paid before the 0.5 s wait";
    }
    app.RunFor(0.4);
    EXPECT_EQ(called, c.called);
    // The state returns to idle after every outcome in the table, paid or not.
    EXPECT_EQ(ads->Reward_Result, AdsManager::kRewardIdle);
    // A fresh video is asked for.
    app.RunFor(1.0);
    // The test never loads a video itself, so this one was asked for by the adapter; 1.0 s leaves
    // room for the 0.5 s load.
    EXPECT_TRUE(services.Ads().IsLoaded(FullScreenAd::kRewarded));
}

INSTANTIATE_TEST_SUITE_P(Table, RewardedOutcomes, ::testing::ValuesIn(kRewarded),
                         [](const auto& info) { return std::string(info.param.name); });

class FallbackOnly : public AdsFlow {
  protected:
    // Static because it supplies the base constructor's argument, before this object's own part
    // exists. The services are installed during that construction, so the rate has to be set by
    // then.
    static SimulatorConfig Config() {
        SimulatorConfig config = QuickConfig();
        // No primary request is ever filled, which leaves the second network to serve the video.
        config.fillRate = 0.0;
        return config;
    }
    FallbackOnly() : AdsFlow(Config()) {}
};

TEST_F(FallbackOnly, TheSecondNetworkReportsCompletedAndSkipped) {
    for (const auto& [press, expected] : std::vector<std::pair<const char*, const char*>>{
             {"FakeComplete", "complete"}, {"FakeSkip", "skiped"}}) {
        std::string called;
        ads->ShowRewarded(owner.Me(), {[&] { called = "complete"; }, [&] { called = "skiped"; },
                                       [&] { called = "clicked"; }, [&] { called = "unknown"; }});
        app.RunFrames(3);
        ASSERT_TRUE(OverlayOpen()) << press;
        ASSERT_TRUE(Press(press));
        // Shorter than the 0.5 s the primary network's reward waits: the second network's outcome
        // must already be in.
        app.RunFor(0.3);
        EXPECT_EQ(called, expected);
        app.RunFor(1.0);  // the placement loads again
    }
}

TEST_F(AdsFlow, APausedGameStaysPausedAfterTheVideo) {
    // Two values are needed: 0 alone would pass if the game were simply left stopped, and 0.5
    // shows that the earlier scale itself comes back.
    for (float before : {0.0f, 0.5f}) {
        app.Time().SetTimeScale(before);
        ads->ShowRewarded(owner.Me(), {});
        app.RunFrames(3);
        ASSERT_TRUE(Press("FakeComplete"));
        app.RunFrames(3);
        EXPECT_EQ(app.Time().TimeScale(), before);
        app.Time().SetTimeScale(1.0f);
        // Covers the 0.5 s reward wait and the 0.5 s reload, so the next round starts with a
        // loaded video.
        app.RunFor(1.5);
    }
}

TEST_F(AdsFlow, ASecondVideoRequestWhileOneIsOutIsIgnored) {
    int first = 0;
    int second = 0;
    ads->ShowRewarded(owner.Me(), {[&] { ++first; }, {}, {}, {}});
    ads->ShowRewarded(owner.Me(), {[&] { ++second; }, {}, {}, {}});
    app.RunFrames(3);
    ASSERT_TRUE(Press("FakeComplete"));
    // Long enough for the reward wait to pass, so a second request that had been queued or paid
    // along with the first would show in the counts.
    app.RunFor(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

class CoinRewards : public AdsFlow {
  protected:
    CoinRewards() {
        Node& panel = app.PersistentRoot().CreateChild("Panel");
        control = &panel.AddComponent<AdsControl>();
        control->menuRefresh = [this] { ++refreshes; };
        ladder = &panel.AddComponent<RewardedAds>();
        for (int i = 0; i < kLadderSteps; ++i) {
            Node& step = panel.CreateChild("Step" + std::to_string(i + 1));
            // Buttons are indexed from 0 while the nodes are named from 1: buttons[0] sits on
            // Step1.
            ladder->buttons.push_back(&step.AddComponent<Button>());
        }
        // Both counters start equal, so a payment that reaches only one of them shows up as a
        // difference.
        app.Store().SetInt(keys::kCoins, 1000);
        app.Store().SetInt(keys::kTotalCoins, 1000);
    }

    void Watch(const char* press) {
        app.RunFrames(3);
        ASSERT_TRUE(Press(press));
        // Past the 0.5 s between closing and paying, so callers can read the coins as soon as
        // Watch returns.
        app.RunFor(0.8);
        app.RunFor(1.0);  // the next video loads
    }

    AdsControl* control = nullptr;
    RewardedAds* ladder = nullptr;
    int refreshes = 0;
};

TEST_F(CoinRewards, AWatchedVideoPays250ToBothCountersAndSaysSo) {
    // Drops toasts left from start-up, so the exact comparison below sees this reward's alone.
    app.GetToasts().TakeShown();
    control->ShowRewarded();
    Watch("FakeComplete");
    EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 1250);
    EXPECT_EQ(app.Store().GetInt(keys::kTotalCoins, 0), 1250);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(app.GetToasts().TakeShown(), std::vector<std::string>{"250 Coins Added"});
    control->ShowRewarded();
    Watch("FakeSkip");
    EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 1250);
}

TEST_F(CoinRewards, OfflineTheRewardWaitsAndNoVideoPlays) {
    app.Net().Set(false);
    app.GetToasts().TakeShown();
    control->ShowRewarded();
    ladder->RewardAd(1);
    app.RunFrames(3);
    EXPECT_FALSE(OverlayOpen());
    // Two copies of the message, one for each of the two requests above.
    EXPECT_EQ(app.GetToasts().TakeShown(),
              std::vector<std::string>(2, "Internet Not Connected! Reward is waiting for you :("));
    // A request made offline leaves the ladder where it was, unlike a video that opens and then
    // fails.
    EXPECT_EQ(ladder->Position(), 0);
}

TEST(RewardLadder, PaysMoreEachStepAndStartsOverAfterTheLast) {
    // Indexed by position. Only 1 to 6 pay; 0 and 7 stand for the values just outside and give 0.
    const int payouts[] = {0, 300, 500, 800, 1000, 1200, 1500, 0};
    for (int position = 0; position <= 7; ++position) {
        EXPECT_EQ(LadderPayout(position), payouts[position]) << position;
    }
    EXPECT_EQ(LadderAfterPayout(5), 5);
    EXPECT_EQ(LadderAfterPayout(6), 0);
}

TEST(RewardLadder, ButtonsShowTheStepsReachedAndOnlyTheCurrentOneTakesATap) {
    struct Row {
        int index, position;
        bool visible, interactable, reached, collected;
    };
    // With index counted from 0, a button is visible and reached up to the position, collected
    // below it, and takes a tap only when the two are equal. At position 2, button 0 is collected,
    // button 2 is current and button 3 is hidden.
    const Row rows[] = {
        {0, 0, true, true, true, false},    {1, 0, false, false, false, false},
        {0, 2, true, false, true, true},    {2, 2, true, true, true, false},
        {3, 2, false, false, false, false}, {5, 5, true, true, true, false},
    };
    for (const Row& row : rows) {
        const LadderButtonLook look = LadderButton(row.index, row.position);
        EXPECT_EQ(look.visible, row.visible) << row.index << "@" << row.position;
        EXPECT_EQ(look.interactable, row.interactable) << row.index << "@" << row.position;
        EXPECT_EQ(look.reached, row.reached) << row.index << "@" << row.position;
        EXPECT_EQ(look.collected, row.collected) << row.index << "@" << row.position;
    }
}

TEST_F(CoinRewards, TheLadderPaysByItsPositionAndAFailedVideoStillMovesIt) {
    ladder->RewardAd(1);
    Watch("FakeComplete");
    EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 1300);
    EXPECT_EQ(app.Store().GetInt(keys::kTotalCoins, 0), 1000) << "the ladder pays Coins only";
    EXPECT_EQ(ladder->Position(), 1);
    EXPECT_TRUE(ladder->buttons[1]->Interactable());
    EXPECT_FALSE(ladder->buttons[0]->Interactable());

    // The argument sets the position directly, so the ladder goes from 1 to 3. The failed video
    // moves it but pays nothing, and the coins stay at 1300.
    ladder->RewardAd(3);
    Watch("FakeFail");
    EXPECT_EQ(ladder->Position(), 3);
    EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 1300);
    ladder->RewardAd(3);
    Watch("FakeComplete");
    // Step 3 pays 800 on top of 1300.
    EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 2100);

    // The last step pays 1500, making 3600, and then sends the ladder back to 0, so only the first
    // button is left showing of the two checked.
    ladder->RewardAd(6);
    Watch("FakeComplete");
    EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 3600);
    EXPECT_EQ(ladder->Position(), 0);
    EXPECT_TRUE(ladder->buttons[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(ladder->buttons[1]->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace korvallo::testing
