/*
 * Holds a Route to the behaviour of a Sequence made of the same legs. Two nodes start at the same
 * place, one moved by each, and after every frame their positions, activity and completion counts
 * must agree exactly. The cases vary frame length, loops and delay, so that leg and pass
 * boundaries fall at different points within a frame. A separate test kills a route partway and
 * starts another on the same node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/motion/tween.h"
#include "platform/node.h"

namespace korvallo {
namespace {

struct RouteCase {
    const char* name;
    // Passed to RunFrame for every frame of the case, in place of the default length.
    double frameSeconds;
    int loops;
    LoopMode mode;
    float delay;
};

class RouteMatchesSequence : public ::testing::TestWithParam<RouteCase> {
  protected:
    RouteMatchesSequence() { app.GetLog().SetEcho(false); }

    Node& MakeNode(const std::string& name) {
        Node& node = app.PersistentRoot().CreateChild(name);
        // The same point as the first of kSquares, so the walk begins without a jump and a yoyo
        // comes back to that point.
        node.SetPosition({13.7f, -201.3f});
        return node;
    }

    App app;
};

// A pawn's walk: squares round a corner, then a step aside on a shared square, then a last
// leg with an easing that overshoots.
const std::vector<Vec2> kSquares{
    {13.7f, -201.3f}, {60.1f, -201.3f}, {60.1f, -154.9f}, {106.5f, -154.9f}, {152.9f, -154.9f}};
constexpr Vec2 kAside{164.9f, -150.0f};
constexpr Vec2 kBack{90.0f, -120.5f};

TEST_P(RouteMatchesSequence, ShowsWhatASequenceOfItsLegsShowsAtEveryFrame) {
    const RouteCase c = GetParam();
    Node& routed = MakeNode("Routed");
    Node& sequenced = MakeNode("Sequenced");
    int routeEnds = 0;
    int sequenceEnds = 0;

    Route route(routed);
    // The legs take 0.3, 0.2 and 0.25 s, so one pass lasts 0.75 s. The sequence below must be
    // given the same durations, easings and options, or the comparison means nothing.
    route.Along(kSquares, 0.3f, Ease::kLinear)
        .To(kAside, 0.2f, Ease::kLinear)
        .To(kBack, 0.25f, Ease::kOutBack)
        .SetLoops(c.loops, c.mode)
        .SetDelay(c.delay)
        .OnComplete([&] { ++routeEnds; });
    Sequence sequence(sequenced);
    sequence.Append(Tween::MoveAlong(sequenced, kSquares, 0.3f, Ease::kLinear))
        .Append(Tween::MoveTo(sequenced, kAside, 0.2f, Ease::kLinear))
        .Append(Tween::MoveTo(sequenced, kBack, 0.25f, Ease::kOutBack))
        .SetLoops(c.loops, c.mode)
        .SetDelay(c.delay)
        .OnComplete([&] { ++sequenceEnds; });

    // The limit turns a route that does not end into a failure rather than a hang. The longest
    // case needs far fewer frames: three passes and the delay are 2.3 s, or 69 frames at 30 a
    // second.
    for (int frame = 0; frame < 400 && (route.IsActive() || sequence.IsActive()); ++frame) {
        app.RunFrame(c.frameSeconds);
        // Compared exactly, with no tolerance, and the test stops at the first frame that differs,
        // since later ones would only repeat the failure.
        ASSERT_EQ(routed.Position(), sequenced.Position()) << "frame " << frame;
        ASSERT_EQ(route.IsActive(), sequence.IsActive()) << "frame " << frame;
        ASSERT_EQ(routeEnds, sequenceEnds) << "frame " << frame;
    }
    EXPECT_EQ(routeEnds, 1);
    // An even number of yoyo passes ends back at the start, while an odd number, or any restarting
    // loop, ends at the last leg's target.
    EXPECT_EQ(routed.Position(),
              c.mode == LoopMode::kYoyo && c.loops % 2 == 0 ? kSquares.front() : kBack);
}

// A frame of 0.21 s can swallow the whole 0.2 s leg, and one of 0.9 s the entire 0.75 s pass. At
// 0.35 s a frame is longer than any single leg, so the yoyo case crosses legs and turning points
// inside one frame.
INSTANTIATE_TEST_SUITE_P(
    FramesAndLoops, RouteMatchesSequence,
    ::testing::Values(RouteCase{"SixtyFramesASecond", 1.0 / 60.0, 1, LoopMode::kRestart, 0.0f},
                      RouteCase{"EightFramesASecond", 1.0 / 8.0, 1, LoopMode::kRestart, 0.0f},
                      RouteCase{"FramesLongerThanALeg", 0.21, 1, LoopMode::kRestart, 0.1f},
                      RouteCase{"OneFrameForTheWholeRoute", 0.9, 1, LoopMode::kRestart, 0.0f},
                      RouteCase{"RestartingThreeTimes", 1.0 / 30.0, 3, LoopMode::kRestart, 0.05f},
                      RouteCase{"YoyoThereAndBack", 1.0 / 24.0, 2, LoopMode::kYoyo, 0.0f},
                      RouteCase{"YoyoWithLongFrames", 0.35, 3, LoopMode::kYoyo, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteTest, KillStopsItWhereItIsAndANewRouteStartsFromThere) {
    App app;
    app.GetLog().SetEcho(false);
    Node& pawn = app.PersistentRoot().CreateChild("Pawn");
    bool completed = false;
    Route walk(pawn);
    walk.Along(kSquares, 0.3f, Ease::kLinear).To(kAside, 0.3f).OnComplete([&] {
        completed = true;
    });
    // 12 frames are 0.2 s, still within the first leg of 0.3 s.
    app.RunFrames(12);
    const Vec2 stopped = pawn.Position();
    // Killing by node reaches the route too, although it was started through its own object and
    // not through Tween.
    Tween::Kill(pawn);
    EXPECT_FALSE(walk.IsActive());

    Route back(pawn);
    back.To(kBack, 0.1f, Ease::kLinear);
    app.RunFrame();
    // The new route is already moving the pawn on the first frame after it was made.
    EXPECT_FALSE(pawn.Position() == stopped);
    // 0.1 s is 6 frames, so this runs well past the end and would show the killed walk if it were
    // still pulling at the pawn.
    app.RunFrames(30);
    EXPECT_EQ(pawn.Position(), kBack);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(Tween::IsTweening(pawn));
}

}  // namespace
}  // namespace korvallo
