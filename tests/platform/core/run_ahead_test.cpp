#include <gtest/gtest.h>

#include <vector>

#include "platform/app.h"
#include "support.h"

namespace korvallo {
namespace {

using testing::OpenTestScene;

constexpr double kFrame = 1.0 / 8.0;

class Host : public Component {
  public:
    bool busy = false;
    bool NeedsEveryFrame() const override { return busy; }
};

// Records the frame and virtual time at which each wait of a list ends.
Task Waits(std::vector<double> seconds, bool realtime, const App& app,
           std::vector<std::pair<std::uint64_t, double>>& ends) {
    for (double s : seconds) {
        if (realtime) {
            co_await WaitRealtime(s);
        } else {
            co_await Wait(s);
        }
        ends.emplace_back(app.Time().Frame(), app.Time().GameTime());
    }
}

std::vector<std::pair<std::uint64_t, double>> Play(bool ahead, bool realtime, double until) {
    App app;
    app.GetLog().SetEcho(false);
    Host* host = nullptr;
    OpenTestScene(app,
                  [&host](Node& root) { host = &root.CreateChild("Host").AddComponent<Host>(); });
    app.RunFrame(kFrame);
    std::vector<std::pair<std::uint64_t, double>> ends;
    host->StartTask(Waits({0.05, 1.0, 0.3, 2.71, 0.0, 5.0}, realtime, app, ends));
    while (app.Time().GameTime() < until) {
        if (ahead) {
            app.RunAhead(kFrame, 1000);
        } else {
            app.RunFrame(kFrame);
        }
    }
    return ends;
}

// Every wait ends on the same frame and at the same virtual time either way.
TEST(RunAheadTest, WaitsEndOnTheSameFrameAndTimeAsFrameByFrame) {
    for (bool realtime : {false, true}) {
        const auto stepped = Play(false, realtime, 12.0);
        const auto ahead = Play(true, realtime, 12.0);
        ASSERT_EQ(stepped.size(), 6u);
        EXPECT_EQ(ahead, stepped) << (realtime ? "real time" : "game time");
    }
}

TEST(RunAheadTest, JumpsOverIdleFramesOnlyWhenNothingNeedsEveryFrame) {
    App app;
    app.GetLog().SetEcho(false);
    Host* host = nullptr;
    OpenTestScene(app,
                  [&host](Node& root) { host = &root.CreateChild("Host").AddComponent<Host>(); });
    app.RunFrame(kFrame);
    int marks = 0;
    host->Invoke("Mark", 1.0, [&marks] { ++marks; });
    // 1 s of 1/8-s frames: the mark is due on the eighth frame after the one that set it.
    EXPECT_EQ(app.RunAhead(kFrame, 1000), 8);
    EXPECT_EQ(marks, 1);
    // Nothing due at all: the jump goes to the limit.
    EXPECT_EQ(app.RunAhead(kFrame, 50), 50);
    host->Invoke("Mark", 1.0, [&marks] { ++marks; });
    host->busy = true;
    EXPECT_EQ(app.RunAhead(kFrame, 1000), 1);
    host->busy = false;
    // A step waiting for the next frame keeps the loop at single frames.
    host->StartTask([]() -> Task { co_await NextFrame(); }());
    EXPECT_EQ(app.RunAhead(kFrame, 1000), 1);
    EXPECT_EQ(app.RunAhead(kFrame, 1000), 6);
    EXPECT_EQ(marks, 2);
}

}  // namespace
}  // namespace korvallo
