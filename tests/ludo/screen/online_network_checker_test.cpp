/*
 * Exercises a watchdog component that takes the player from a match to the menu when reachability
 * is lost or the app has been in the background too long. WatchdogScene registers a match scene
 * carrying the checker and a menu scene that counts its loads, and the tests then switch the
 * network, run frames or move the manual clock. Reachability matters only in a remote match or on
 * a marked screen, while the absence check also works in a local match. The two ways out can
 * overlap, so the tests also hold the menu to a single load.
 */
#include "ludo/screen/online_network_checker.h"

#include <gtest/gtest.h>

#include "core/game_context.h"
#include "platform/app.h"
#include "platform/node.h"
#include "services/ads_manager.h"

namespace korvallo {
namespace {

// A match screen carrying the watchdog, and a menu screen that counts how often it loads.
struct WatchdogScene {
    App app;
    int menuLoads = 0;

    explicit WatchdogScene(bool remote, bool ludoOnline = false) {
        app.GetLog().SetEcho(false);
        app.Manual()->SetFromIso("2026-12-24T10:59:55Z");
        // The remote flag goes in before the match scene loads, so the checker finds it in place
        // from its first frame.
        EnsureAdsManager(app).Context().isOnlinneMode = remote;
        // The flag is captured by value because the constructor's parameter is gone once the
        // constructor returns, while the app keeps this builder.
        app.Scenes().Register("Match", [ludoOnline](Node& root) {
            OnlineNetworkChecker& checker =
                root.CreateChild("OnlineNetworkChecker").AddComponent<OnlineNetworkChecker>();
            checker.sceneName = "Menu";
            checker.ludoOnline = ludoOnline;
        });
        // This builder holds a pointer to the struct itself, so a WatchdogScene must stay where it
        // was built and not be copied or moved.
        app.Scenes().Register("Menu", [this](Node&) { ++menuLoads; });
        app.Scenes().Load("Match");
        app.RunFrames(2);
    }
    std::string Scene() { return app.Scenes().ActiveName(); }
    // Taking the toasts also empties the list, so each call gives only what appeared since the
    // last one.
    std::vector<std::string> Toasts() { return app.GetToasts().TakeShown(); }
    // The clock moves between two frames: the first lets the app see the pause, the second lets it
    // handle the return. The absence is therefore the whole of the given seconds.
    void Background(double seconds) {
        app.SetPaused(true);
        app.RunFrame();
        app.Manual()->Advance(seconds);
        app.SetPaused(false);
        app.RunFrame();
    }
};

TEST(ConnectionWatchdog, LostReachabilityToastsTwiceThenLeaves) {
    WatchdogScene s(true);
    s.app.Net().Set(false);
    s.app.RunFrame();
    EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Internet Not Connected"});
    const double lostAt = s.app.Time().GameTime();
    // The menu loads in the background first; about a second after that, "Connection Lost".
    double lostToastAt = -1.0;
    double leftAt = -1.0;
    // The six-second cap keeps a watchdog that never leaves from hanging the test: leftAt then
    // stays at -1 and the assertion after the loop fails.
    while (s.app.Time().GameTime() < lostAt + 6.0 && leftAt < 0.0) {
        s.app.RunFrame();
        const std::vector<std::string> toasts = s.Toasts();
        if (!toasts.empty()) {
            EXPECT_EQ(toasts, std::vector<std::string>{"Connection Lost"});
            lostToastAt = s.app.Time().GameTime();
        }
        if (s.Scene() == "Menu") {
            leftAt = s.app.Time().GameTime();
        }
    }
    ASSERT_GT(lostToastAt, 0.0);
    ASSERT_GT(leftAt, 0.0);
    EXPECT_GE(lostToastAt - lostAt, 1.0);
    EXPECT_LE(lostToastAt - lostAt, 1.5);
    // If the network went at 10.0, the second toast is due between 11.0 and 11.5; a toast at 11.2
    // puts the menu between 13.1 and 13.3.
    EXPECT_NEAR(leftAt - lostToastAt, 2.0, 0.1);
    EXPECT_EQ(s.menuLoads, 1);
}

TEST(ConnectionWatchdog, AFlappingNetworkLeavesOnce) {
    WatchdogScene s(true);
    for (int i = 0; i < 6; ++i) {
        // Odd steps restore the network and even ones drop it, so it is lost at 0, 2 and 4 and
        // once more after the loop, yet one toast and one load are expected.
        s.app.Net().Set(i % 2 == 1);
        s.app.RunFrames(3);
    }
    s.app.Net().Set(false);
    s.app.RunFor(4.0);
    EXPECT_EQ(s.Scene(), "Menu");
    EXPECT_EQ(s.menuLoads, 1);
    const std::vector<std::string> toasts = s.Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Internet Not Connected"), 1);
}

TEST(ConnectionWatchdog, OnlyRemoteMatchesOrMarkedScreensWatchReachability) {
    const struct {
        const char* what;
        bool remote;
        bool ludoOnline;
        bool watched;
    } cases[] = {
        {"remote match", true, false, true},
        {"computer match", false, false, false},
        {"computer match on a marked screen", false, true, true},
    };
    for (const auto& c : cases) {
        WatchdogScene s(c.remote, c.ludoOnline);
        s.app.Net().Set(false);
        // Four seconds outlasts the slowest leave the first test accepts, 1.5 to the toast and 2.1
        // more to the menu, so a match still active here was not being watched.
        s.app.RunFor(4.0);
        EXPECT_EQ(s.Scene(), c.watched ? "Menu" : "Match") << c.what;
    }
}

TEST(ConnectionWatchdog, ALongAbsenceLeavesAtOnceWithoutAToast) {
    const struct {
        // Ten seconds away is still in time and eleven is not, which pins the limit to that gap.
        double away;
        bool leaves;
    } cases[] = {{5.0, false}, {10.0, false}, {11.0, true}, {25.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        // From 10:59:55 the longer absences run past the start of the hour.
        WatchdogScene s(false);
        s.Background(c.away);
        s.app.RunFrame();
        EXPECT_EQ(s.Scene(), c.leaves ? "Menu" : "Match");
        EXPECT_TRUE(s.Toasts().empty());
        const std::vector<std::string> lines = s.app.GetLog().TakeNew();
        // The log line proves the return was examined: after a short absence the scene and the
        // toasts would look the same had the checker done nothing.
        const char* expected = c.leaves ? "user return did not in time" : "user return in time";
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
    }
}

TEST(ConnectionWatchdog, ComingBackLateDuringAReachabilityLeaveLoadsOnce) {
    WatchdogScene s(true);
    s.app.Net().Set(false);
    s.app.RunFrames(2);
    // Only two frames after the loss the first leave is still pending, and thirty seconds away is
    // long enough to ask for the menu a second time.
    s.Background(30.0);
    s.app.RunFor(4.0);
    EXPECT_EQ(s.Scene(), "Menu");
    EXPECT_EQ(s.menuLoads, 1);
}

}  // namespace
}  // namespace korvallo
