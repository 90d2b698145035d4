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

std::vector<std::pair<std::uint64_t, double>> Play(bool ahead, bool realtime, double until,
                                                   int* steps = nullptr) {
    App app;
    app.GetLog().SetEcho(false);
    Host* host = nullptr;
    OpenTestScene(app,
                  [&host](Node& root) { host = &root.CreateChild("Host").AddComponent<Host>(); });
    app.RunFrame(kFrame);
    std::vector<std::pair<std::uint64_t, double>> ends;
    host->StartTask(Waits({0.05, 1.0, 0.3, 2.71, 0.0, 5.0}, realtime, app, ends));
    while (app.Time().GameTime() < until) {
        if (steps != nullptr) {
            ++*steps;
        }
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
        int steps = 0;
        const auto ahead = Play(true, realtime, 12.0, &steps);
        ASSERT_EQ(stepped.size(), 6u);
        EXPECT_EQ(ahead, stepped) << (realtime ? "real time" : "game time");
        // One jump to each wait's end (the zero wait's frame included), one past the last.
        EXPECT_EQ(steps, 7);
    }
}

// Frames of changing lengths (and a time scale change) break the runs of equal frames over
// which a wait's due frame is kept: each wait still ends where single frames of the same
// lengths end it.
TEST(RunAheadTest, WaitsEndWhereSingleFramesEndThemWhenFrameLengthsChange) {
    const std::vector<double> lengths = {kFrame, 1.0 / 60.0, kFrame, kFrame, 0.1, 1.0 / 30.0};
    for (bool realtime : {false, true}) {
        std::vector<std::pair<double, int>> spans;
        std::vector<std::pair<std::uint64_t, double>> ends[2];
        for (bool ahead : {true, false}) {
            App app;
            app.GetLog().SetEcho(false);
            Host* host = nullptr;
            OpenTestScene(app, [&host](Node& root) {
                host = &root.CreateChild("Host").AddComponent<Host>();
            });
            app.RunFrame(kFrame);
            auto& out = ends[ahead ? 0 : 1];
            host->StartTask(Waits({0.05, 1.0, 0.3, 2.71, 0.0, 5.0, 0.77}, realtime, app, out));
            host->Invoke("slower", 3.2, [&app] { app.Time().SetTimeScale(0.6f); });
            if (ahead) {
                for (size_t i = 0; app.Time().RealTime() < 16.0; ++i) {
                    const double length = lengths[(i / 3) % lengths.size()];
                    spans.emplace_back(length, app.RunAhead(length, 1000));
                }
            } else {
                for (const auto& [length, frames] : spans) {
                    for (int f = 0; f < frames; ++f) {
                        app.RunFrame(length);
                    }
                }
            }
        }
        ASSERT_EQ(ends[0].size(), 7u);
        EXPECT_EQ(ends[0], ends[1]) << (realtime ? "real time" : "game time");
        int frames = 0;
        for (const auto& span : spans) {
            frames += span.second;
        }
        EXPECT_LT(spans.size() * 4, static_cast<size_t>(frames)) << "it jumped";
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
