/*
 * Checks tweens and sequences by starting them on nodes of a real app, running an exact number of
 * frames and reading the nodes back. Durations are picked to be whole frames of 1/60 s, so 0.25 s
 * is 15 frames, and many tests look one frame before an end as well as on it. Single tweens come
 * first, with their timing, loops, delays, killing and destruction. Sequences follow, with their
 * order, nesting, looping and refusal of parts they cannot hold. Callbacks capture local counters
 * by reference, which the tests read between frames.
 */
#include "platform/motion/tween.h"

#include <gtest/gtest.h>

#include "platform/motion/ease_names.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() { app.GetLog().SetEcho(false); }

    Node& MakeNode(const std::string& name, Vec2 position = {}) {
        Node& node = app.PersistentRoot().CreateChild(name);
        node.SetPosition(position);
        return node;
    }

    App app;
};

struct ReachCase {
    Ease ease;
    int frames;  // the duration, in frames of 1/60 s
};

// Joins the shared fixture to a parameter, so MakeNode and app can be used in a TEST_P.
class TweenReachesTarget : public TweenTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(TweenReachesTarget, LandsExactlyOnTheTargetAtItsDurationAndCompletesOnce) {
    const auto [ease, frames] = GetParam();
    Node& pawn = MakeNode("Pawn", {13.7f, -201.3f});
    const Vec2 target{517.3f, 911.9f};
    int completions = 0;
    Tween::MoveTo(pawn, target, static_cast<float>(frames) / 60.0f, ease).OnComplete([&] {
        ++completions;
    });

    // One frame short of the duration. For the case of a single frame this runs none at all, and
    // the pawn must still be at its start.
    app.RunFrames(frames - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(pawn.Position() == target);

    app.RunFrame();
    EXPECT_EQ(completions, 1);
    // Exact on purpose: a start plus a scaled difference can miss the target by a rounding error,
    // and so can an easing that overshoots or bounces.
    EXPECT_EQ(pawn.Position(), target);

    app.RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pawn.Position(), target);
    EXPECT_FALSE(Tween::IsTweening(pawn));
}

INSTANTIATE_TEST_SUITE_P(
    Eases, TweenReachesTarget,
    ::testing::Values(ReachCase{Ease::kLinear, 30}, ReachCase{Ease::kOutQuad, 30},
                      ReachCase{Ease::kOutBack, 13}, ReachCase{Ease::kOutElastic, 20},
                      ReachCase{Ease::kInOutBounce, 7}, ReachCase{Ease::kLinear, 1}),
    [](const auto& info) {
        // The frame count is part of the name because kLinear appears twice and test names must be
        // unique.
        return testing_names::EaseName(info.param.ease) + "In" + std::to_string(info.param.frames) +
               "Frames";
    });

TEST_F(TweenTest, EachKindOfTweenEndsOnItsTarget) {
    Node& node = MakeNode("Card");
    float alpha = 1.0f;
    float number = 0.0f;
    // The four tweens last 6, 12, 18 and 24 frames, so each block of 6 frames below ends exactly
    // one of them.
    Tween::ScaleTo(node, Vec2{0.94f, 1.5f}, 0.1f);
    Tween::RotateTo(node, 725.0f, 0.2f, Ease::kInOutSine);
    Tween::FadeTo(
        node, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.25f, 0.3f);
    Tween::Float(
        node, 10.0f, 1234.0f, 0.4f, [&](float v) { number = v; }, Ease::kLinear);

    app.RunFrames(6);
    EXPECT_EQ(node.GetLayout().scale, (Vec2{0.94f, 1.5f}));
    app.RunFrames(6);
    // More than two full turns, and kept as 725 rather than wrapped round to 5.
    EXPECT_EQ(node.GetLayout().rotation, 725.0f);
    app.RunFrames(6);
    EXPECT_EQ(alpha, 0.25f);
    // 18 of 24 frames in, the number is still on its way while the fade has just ended.
    EXPECT_GT(number, 10.0f);
    EXPECT_LT(number, 1234.0f);
    app.RunFrames(6);
    EXPECT_EQ(number, 1234.0f);
}

TEST_F(TweenTest, KeepsTheFrameLoopAwakeOnlyWhileSomethingMoves) {
    Node& node = MakeNode("Badge");
    EXPECT_FALSE(app.HasTimedWork());
    Tween::ScaleTo(node, 1.2f, 0.25f).SetLoops(2, LoopMode::kYoyo);
    EXPECT_TRUE(app.HasTimedWork());
    // Two passes of 0.25 s are 30 frames, so frame 29 is still busy and frame 31 is past the end.
    app.RunFrames(29);
    EXPECT_TRUE(app.HasTimedWork());
    app.RunFrames(2);
    EXPECT_FALSE(app.HasTimedWork());
}

TEST_F(TweenTest, ZeroSecondsCompletesOnTheNextFrame) {
    Node& node = MakeNode("Pawn", {5.0f, 5.0f});
    int completions = 0;
    Tween::MoveTo(node, {80.0f, 90.0f}, 0.0f).OnComplete([&] { ++completions; });
    // Creating the tween does not touch the node, even with no duration. The jump waits for the
    // next update.
    EXPECT_EQ(node.Position(), (Vec2{5.0f, 5.0f}));
    app.RunFrame();
    EXPECT_EQ(node.Position(), (Vec2{80.0f, 90.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartsOnTheFrameAfterItWasCreatedEvenWhenCreatedMidFrame) {
    Node& node = MakeNode("Pawn");
    Node& other = MakeNode("Other");
    // A tween already running means the runner exists and updates in this frame's pass.
    Tween::MoveTo(node, {0.0f, 1.0f}, 10.0f);
    int completions = 0;
    // Lasts a single frame, so that its completion creates the next tween from inside the update
    // pass.
    Tween::Float(other, 0.0f, 1.0f, 1.0f / 60.0f, [](float) {}).OnComplete([&] {
        Tween::MoveTo(node, {60.0f, 0.0f}, 1.0f, Ease::kLinear).OnComplete([&] { ++completions; });
    });
    app.RunFrame();  // the Float completes and starts the move
    // The move takes 60 frames, counted from the one after its creation. Had it also been advanced
    // in the frame that created it, it would already complete here.
    app.RunFrames(59);
    EXPECT_EQ(completions, 0);
    app.RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.Position(), (Vec2{60.0f, 0.0f}));
}

TEST_F(TweenTest, GameTimeTweenStandsStillAtTimeScaleZeroWhileRealtimeTweenMoves) {
    Node& game = MakeNode("Board", {0.0f, 0.0f});
    Node& ui = MakeNode("PauseMenu", {0.0f, 0.0f});
    Tween::MoveTo(game, {100.0f, 0.0f}, 0.5f, Ease::kLinear);
    Tween::MoveTo(ui, {100.0f, 0.0f}, 0.5f, Ease::kLinear).SetRealtime();

    app.Time().SetTimeScale(0.0f);
    // 15 frames are half of 0.5 s, but only the realtime tween counts them while the time scale is
    // zero.
    app.RunFrames(15);
    EXPECT_EQ(game.Position(), (Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(ui.Position().x, 50.0f, 0.01f);

    app.Time().SetTimeScale(1.0f);
    // The realtime tween has now had its 30 frames. The other has had only these 15, so it is half
    // way.
    app.RunFrames(15);
    EXPECT_EQ(ui.Position(), (Vec2{100.0f, 0.0f}));
    EXPECT_NEAR(game.Position().x, 50.0f, 0.01f);
    app.RunFrames(15);
    EXPECT_EQ(game.Position(), (Vec2{100.0f, 0.0f}));
}

TEST_F(TweenTest, HiddenNodeStandsStillAndGoesOnWhenShownAgain) {
    Node& node = MakeNode("Pawn");
    int completions = 0;
    Tween::MoveTo(node, {120.0f, 0.0f}, 1.0f, Ease::kLinear).OnComplete([&] { ++completions; });
    app.RunFrames(30);
    node.SetActive(false);
    // Twice the tween's whole duration: had hidden time counted, the move would have ended here.
    app.RunFrames(120);
    EXPECT_NEAR(node.Position().x, 60.0f, 0.01f);
    EXPECT_EQ(completions, 0);
    node.SetActive(true);
    app.RunFrames(30);
    EXPECT_EQ(node.Position(), (Vec2{120.0f, 0.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    struct Case {
        const char* how;
        bool byNode;
    };
    for (const Case c : {Case{"handle", false}, Case{"node", true}}) {
        SCOPED_TRACE(c.how);
        Node& node = MakeNode(c.how);
        // These locals last for one turn of the loop and the tweens refer to them, so both tweens
        // must be over, finished or killed, before the turn ends.
        float alpha = 1.0f;
        int completions = 0;
        TweenHandle move = Tween::MoveTo(node, {100.0f, 0.0f}, 1.0f, Ease::kLinear).OnComplete([&] {
            ++completions;
        });
        Tween::FadeTo(
            node, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f)
            .OnComplete([&] { ++completions; });
        app.RunFrames(30);
        if (c.byNode) {
            Tween::Kill(node);
        } else {
            move.Kill();
        }
        const Vec2 stopped = node.Position();
        const float stoppedAlpha = alpha;
        // Only 30 frames were left, so a tween still alive would certainly have finished by now.
        app.RunFrames(90);
        EXPECT_EQ(node.Position(), stopped);
        EXPECT_FALSE(move.IsActive());
        if (c.byNode) {
            // Every tween of the node stopped, the fade included.
            EXPECT_EQ(alpha, stoppedAlpha);
            EXPECT_EQ(completions, 0);
        } else {
            // Killing by handle ends that one tween. The fade on the same node runs to its end and
            // gives the single completion.
            EXPECT_EQ(alpha, 0.0f);
            EXPECT_EQ(completions, 1);
        }
    }
}

TEST_F(TweenTest, DestroyedNodeEndsItsTweensAndTheirHandlesStaySafe) {
    Node& owner = MakeNode("Owner");
    Node& coin = owner.CreateChild("Coin");
    int completions = 0;
    TweenHandle move = Tween::MoveTo(coin, {300.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    // A sequence on another node holding the coin's tween must not reach into it either.
    Node& director = MakeNode("Director");
    bool after = false;
    Sequence flight(director);
    flight.Append(Tween::ScaleTo(coin, 2.0f, 0.5f))
        .AppendCallback([&] { after = true; })
        .Append(Tween::RotateTo(director, 90.0f, 0.2f));

    app.RunFrames(10);
    // The coin is a child of the owner and goes with it, about a sixth of a second into its
    // tweens.
    owner.Destroy();
    app.RunFrames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    // Every call on the handle of an ended tween must do nothing and still allow chaining. The
    // callback set here must not run either.
    move.SetDelay(1.0f).SetLoops(3).OnComplete([&] { ++completions; }).Kill();
    // The sequence belongs to the director, so it plays on past the part whose node is gone and
    // still reaches its callback and the rotation.
    EXPECT_TRUE(after);
    EXPECT_EQ(director.GetLayout().rotation, 90.0f);
    EXPECT_FALSE(flight.IsActive());
}

TEST_F(TweenTest, DestroyedSequenceOwnerStopsThePartsItHeldOnOtherNodes) {
    Node& director = MakeNode("Director");
    Node& coin = MakeNode("Coin", {0.0f, 0.0f});
    int completions = 0;
    Sequence flight(director);
    // The part moves the coin, but its time comes from the sequence on the director.
    flight.Append(Tween::MoveTo(coin, {100.0f, 0.0f}, 1.0f, Ease::kLinear).OnComplete([&] {
        ++completions;
    }));
    app.RunFrames(30);
    director.Destroy();
    app.RunFrame();
    const Vec2 stopped = coin.Position();
    EXPECT_NEAR(stopped.x, 50.0f, 0.01f);  // a node waiting to be destroyed gets no update
    app.RunFrames(60);
    // The coin itself still exists. It stands still because the sequence that drove it went with
    // its owner.
    EXPECT_EQ(coin.Position(), stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tween::IsTweening(coin));
}

TEST_F(TweenTest, DestroyingTheNodeFromItsOwnCompletionIsSafe) {
    Node& coin = MakeNode("Coin");
    // Destroys the node from within the update of its own tween, while a second tween on the same
    // node still has 0.4 s to go.
    Tween::MoveTo(coin, {1.0f, 1.0f}, 0.1f).OnComplete([&] { coin.Destroy(); });
    Tween::ScaleTo(coin, 3.0f, 0.5f);
    app.RunFrames(40);
    EXPECT_EQ(app.PersistentRoot().Find("Coin"), nullptr);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItBegins) {
    Node& node = MakeNode("Pawn", {0.0f, 0.0f});
    Tween::MoveTo(node, {100.0f, 0.0f}, 0.5f, Ease::kLinear).SetDelay(0.25f);
    app.RunFrames(10);
    EXPECT_EQ(node.Position(), (Vec2{0.0f, 0.0f}));
    node.SetPosition({50.0f, 0.0f});  // moved by something else during the delay
    // The delay has 5 frames left, and 15 more are half the move. Starting from the 50 set above,
    // half way to 100 is 75. Had the start been read at creation, it would be 50.
    app.RunFrames(5 + 15);
    EXPECT_NEAR(node.Position().x, 75.0f, 0.01f);
    app.RunFrames(15);
    EXPECT_EQ(node.Position(), (Vec2{100.0f, 0.0f}));
}

struct LoopCase {
    int loops;
    LoopMode mode;
    float endX;         // where it rests after all passes
    // 8 of 30 frames is 0.26667 of a pass: 26.6667 when the pass restarts from 0, and 73.3333 when
    // it runs back from 100.
    float secondPassX;  // 8 frames into the second pass
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlaysEveryPassThenCompletesOnce) {
    const auto [loops, mode, endX, secondPassX] = GetParam();
    Node& node = MakeNode("Pulse");
    int completions = 0;
    Tween::MoveTo(node, {100.0f, 0.0f}, 0.5f, Ease::kLinear).SetLoops(loops, mode).OnComplete([&] {
        ++completions;
    });
    app.RunFrames(38);  // 0.5 s passes of 30 frames: 8 frames into the second
    EXPECT_NEAR(node.Position().x, secondPassX, 0.01f);
    // Brings the total to one frame before the end: with 2 loops, 38 + 21 = 59 of 60 frames. A
    // case with one loop would make this count negative.
    app.RunFrames(30 * loops - 38 - 1);
    EXPECT_EQ(completions, 0);
    app.RunFrame();
    EXPECT_EQ(completions, 1);
    // Exact again: an even number of yoyo passes must come back to precisely 0.
    EXPECT_EQ(node.Position().x, endX);
    app.RunFrames(60);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenLoops,
                         ::testing::Values(LoopCase{2, LoopMode::kYoyo, 0.0f, 73.3333f},
                                           LoopCase{3, LoopMode::kYoyo, 100.0f, 73.3333f},
                                           LoopCase{3, LoopMode::kRestart, 100.0f, 26.6667f}),
                         [](const auto& info) {
                             return std::to_string(info.param.loops) +
                                    (info.param.mode == LoopMode::kYoyo ? "Yoyo" : "Restart");
                         });

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    Node& node = MakeNode("Spinner");
    int completions = 0;
    TweenHandle spin =
        Tween::RotateTo(node, 360.0f, 0.5f, Ease::kLinear).SetLoops(-1).OnComplete([&] {
            ++completions;
        });
    // 600 frames are 20 passes of 0.5 s. None of them may count as a completion, and neither does
    // the kill.
    app.RunFrames(600);
    EXPECT_TRUE(spin.IsActive());
    spin.Kill();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(TweenTest, OddOptionsStillEndTheTween) {
    struct Case {
        const char* name;
        float seconds;
        int loops;
        float delay;
        int framesToEnd;
    };
    // Negative seconds act like zero and end on the next frame. An endless loop of next to no
    // length ends there too instead of spinning through passes for ever. Zero loops still play one
    // pass of 6 frames, and a negative delay counts as none rather than as a head start of 2 s.
    for (const Case c :
         {Case{"negative_seconds", -3.0f, 1, 0.0f, 1},
          Case{"tiny_endless_loop", 1e-30f, -1, 0.0f, 1}, Case{"zero_loops", 0.1f, 0, 0.0f, 6},
          Case{"negative_delay", 0.1f, 1, -2.0f, 6}}) {
        SCOPED_TRACE(c.name);
        Node& node = MakeNode(c.name, {0.0f, 0.0f});
        int completions = 0;
        Tween::MoveTo(node, {9.0f, 9.0f}, c.seconds, Ease::kLinear)
            .SetLoops(c.loops)
            .SetDelay(c.delay)
            .OnComplete([&] { ++completions; });
        app.RunFrames(c.framesToEnd);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(node.Position(), (Vec2{9.0f, 9.0f}));
    }
}

TEST_F(TweenTest, MoveAlongWalksTheWaypointsAtAnEvenSpeedAndEndsOnTheLast) {
    Node& coin = MakeNode("Coin", {0.0f, 0.0f});
    Tween::MoveAlong(coin, {{100.0f, 0.0f}, {100.0f, 100.0f}}, 1.0f, Ease::kLinear);
    app.RunFrames(15);
    EXPECT_NEAR(coin.Position().x, 50.0f, 0.01f);
    EXPECT_NEAR(coin.Position().y, 0.0f, 0.01f);
    // The walk is 200 px long. After 45 of 60 frames it has covered 150, which is 50 down the
    // second leg.
    app.RunFrames(30);
    EXPECT_NEAR(coin.Position().x, 100.0f, 0.01f);
    EXPECT_NEAR(coin.Position().y, 50.0f, 0.01f);
    app.RunFrames(15);
    EXPECT_EQ(coin.Position(), (Vec2{100.0f, 100.0f}));
}

TEST_F(TweenTest, CurvedPathPassesThroughEveryWaypointAndEndsOnTheLast) {
    Node& coin = MakeNode("Coin", {0.0f, 0.0f});
    const Vec2 top{200.0f, -300.0f};
    const Vec2 end{400.0f, 0.0f};
    Tween::MoveAlong(coin, {top, end}, 1.0f, Ease::kLinear, PathShape::kCurved);
    float closest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        app.RunFrame();
        const Vec2 d = coin.Position() - top;
        // Squared distances are compared, which saves the root. The limit further down is squared
        // to match.
        closest = std::min(closest, d.x * d.x + d.y * d.y);
        EXPECT_LE(coin.Position().y, 0.5f);  // the curve bows up through the top, not below
    }
    // The two straight legs alone are about 721 px, so the coin moves some 12 px or more a frame
    // on average and may step over the top without landing on it. A limit of 20 px leaves room for
    // that.
    EXPECT_LT(closest, 20.0f * 20.0f);
    EXPECT_EQ(coin.Position(), end);
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderEachFromWhereThePreviousStopped) {
    Node& panel = MakeNode("Panel", {0.0f, 0.0f});
    Node& label = MakeNode("Label");
    std::vector<std::string> events;
    Sequence open(panel);
    // In frames, the first move takes 0 to 15, the callback falls at 15 and the interval lasts
    // until 30. The second move runs from 30 to 45, with the joined scale beside it from 30 to 60,
    // so the sequence is done at 60.
    open.Append(Tween::MoveTo(panel, {100.0f, 0.0f}, 0.25f, Ease::kLinear).OnComplete([&] {
            events.push_back("moved");
        }))
        .AppendCallback([&] { events.push_back("called"); })
        .AppendInterval(0.25f)
        .Append(Tween::MoveTo(panel, {100.0f, 200.0f}, 0.25f, Ease::kLinear).OnComplete([&] {
            events.push_back("dropped");
        }))
        .Join(Tween::ScaleTo(label, 2.0f, 0.5f).OnComplete([&] { events.push_back("scaled"); }));
    open.OnComplete([&] { events.push_back("done"); });

    app.RunFrames(15);
    // The part's own completion comes before the callback placed after it, although both fall in
    // the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "called"}));
    EXPECT_EQ(panel.Position(), (Vec2{100.0f, 0.0f}));
    app.RunFrames(14);
    EXPECT_EQ(panel.Position(), (Vec2{100.0f, 0.0f}));  // the interval
    app.RunFrames(9);
    // Frame 38 is 8 frames into the 15 of the second move.
    EXPECT_NEAR(panel.Position().y, 200.0f * 8.0f / 15.0f, 0.01f);
    EXPECT_EQ(panel.Position().x, 100.0f);
    app.RunFrames(7);
    EXPECT_EQ(panel.Position(), (Vec2{100.0f, 200.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "called", "dropped"}));
    app.RunFrames(15);
    // The longer of the joined parts decides when the sequence ends, and its completion comes
    // before that of the sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "called", "dropped", "scaled", "done"}));
    EXPECT_EQ(label.GetLayout().scale, (Vec2{2.0f, 2.0f}));
    EXPECT_FALSE(Tween::IsTweening(panel));
    EXPECT_FALSE(Tween::IsTweening(label));
}

TEST_F(TweenTest, LongSequenceWalksEveryPartInTurn) {
    // More parts than a sequence lays out without the heap, each one square further.
    constexpr int kParts = 12;
    Node& pawn = MakeNode("Pawn", {0.0f, 0.0f});
    Sequence walk(pawn);
    for (int part = 1; part <= kParts; ++part) {
        // Every part is made while the pawn is still at 0, so each must read its start when its
        // turn comes.
        walk.Append(
            Tween::MoveTo(pawn, {10.0f * static_cast<float>(part), 0.0f}, 0.25f, Ease::kLinear));
    }
    for (int part = 1; part <= kParts; ++part) {
        app.RunFrames(15);
        EXPECT_NEAR(pawn.Position().x, 10.0f * static_cast<float>(part), 0.001f) << part;
    }
    // One spare frame before the exact checks, since 180 steps of 1/60 s need not add up to
    // precisely 3 s.
    app.RunFrames(1);
    EXPECT_EQ(pawn.Position(), (Vec2{10.0f * kParts, 0.0f}));
    EXPECT_FALSE(Tween::IsTweening(pawn));
}

TEST_F(TweenTest, PartsAddedOrRetimedWhileASequencePlaysMoveTheLaterParts) {
    Node& node = MakeNode("Pawn", {0.0f, 0.0f});
    Sequence outer(node);
    Sequence inner(node);
    inner.Append(Tween::MoveTo(node, {60.0f, 0.0f}, 0.25f, Ease::kLinear));
    TweenHandle last = Tween::MoveTo(node, {0.0f, 60.0f}, 0.25f, Ease::kLinear);
    outer.Append(inner).Append(last);
    int completions = 0;
    outer.OnComplete([&] { ++completions; });
    app.RunFrames(5);  // under way: every part has been placed once
    // A nested sequence that grows pushes back what follows it, and so does a new delay.
    inner.Append(Tween::MoveTo(node, {60.0f, 60.0f}, 0.25f, Ease::kLinear));
    // In frames, the plan is now the first move until 15, the added one until 30, the delay until
    // 45 and the last move until 60. Before these two changes the whole would have ended at 30.
    last.SetDelay(0.25f);

    auto at = [&node](Vec2 expected) {
        EXPECT_NEAR(node.Position().x, expected.x, 0.01f);
        EXPECT_NEAR(node.Position().y, expected.y, 0.01f);
    };
    app.RunFrames(10);
    at({60.0f, 0.0f});
    app.RunFrames(15);
    at({60.0f, 60.0f});
    app.RunFrames(15);
    at({60.0f, 60.0f});  // the last part's delay
    app.RunFrames(7);
    // Frame 52 is 7 frames into the last move, which leaves 8/15 of the way from x = 60 back to 0.
    EXPECT_NEAR(node.Position().x, 60.0f * 8.0f / 15.0f, 0.01f);
    app.RunFrames(7);
    EXPECT_EQ(completions, 0);
    app.RunFrames(1);
    EXPECT_EQ(node.Position(), (Vec2{0.0f, 60.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopingSequenceReplaysFromTheStartAndOneLongFrameMissesNoStep) {
    Node& node = MakeNode("Dice", {0.0f, 0.0f});
    int calls = 0;
    int completions = 0;
    Sequence hop(node);
    hop.Append(Tween::MoveTo(node, {0.0f, -50.0f}, 0.25f, Ease::kLinear))
        .AppendCallback([&] { ++calls; })
        .Append(Tween::MoveTo(node, {30.0f, 0.0f}, 0.25f, Ease::kLinear));
    hop.SetLoops(3).OnComplete([&] { ++completions; });

    app.RunFrames(30 + 8);  // a whole pass, then into the second
    EXPECT_EQ(calls, 1);
    // The second pass starts again from (0, 0), not from (30, 0) where the first one ended, so x
    // is 0 and y is 8/15 of the way up.
    EXPECT_NEAR(node.Position().y, -50.0f * 8.0f / 15.0f, 0.01f);
    EXPECT_EQ(node.Position().x, 0.0f);
    // Only 52 frames, about 0.87 s, are left. The one long frame must still run the callbacks of
    // both the second and the third pass, which brings the calls to 3.
    app.RunFrame(2.0);  // past the end in one frame
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.Position(), (Vec2{30.0f, 0.0f}));
}

TEST_F(TweenTest, YoyoSequencePlaysItsPartsBackwardsInReverseOrder) {
    Node& node = MakeNode("Token", {0.0f, 0.0f});
    int calls = 0;
    Sequence corner(node);
    corner.Append(Tween::MoveTo(node, {100.0f, 0.0f}, 0.25f, Ease::kLinear))
        .AppendCallback([&] { ++calls; })
        .Append(Tween::MoveTo(node, {100.0f, 100.0f}, 0.25f, Ease::kLinear));
    corner.SetLoops(2, LoopMode::kYoyo);

    app.RunFrames(30 + 8);  // 8 frames back from the far corner
    EXPECT_EQ(node.Position().x, 100.0f);
    // 8 of the 15 frames of the last move are undone, so 7/15 of it remains.
    EXPECT_NEAR(node.Position().y, 100.0f * 7.0f / 15.0f, 0.01f);
    app.RunFrames(15);
    // Frame 53 is 23 frames into the way back: 15 undid the last move entirely and 8 belong to the
    // first.
    EXPECT_NEAR(node.Position().x, 100.0f * 7.0f / 15.0f, 0.01f);
    EXPECT_EQ(node.Position().y, 0.0f);
    app.RunFrames(7);
    EXPECT_EQ(node.Position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(calls, 1);  // calls happen going forward only
}

TEST_F(TweenTest, SequenceRefusesToHoldItselfOrATweenTwice) {
    Node& node = MakeNode("Node");
    Sequence outer(node);
    Sequence inner(node);
    TweenHandle move = Tween::MoveTo(node, {10.0f, 0.0f}, 0.1f, Ease::kLinear);
    inner.Append(move);
    // Only the first of these is taken. The move already belongs to inner, and outer cannot be a
    // part of itself.
    outer.Append(inner).Append(move).Append(outer);
    inner.Append(outer);  // would hold its own holder
    int completions = 0;
    outer.OnComplete([&] { ++completions; });
    // The move lasts 6 frames. Had it been held twice, or the two sequences held each other, outer
    // would not be complete after 7.
    app.RunFrames(7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.Position(), (Vec2{10.0f, 0.0f}));
}

}  // namespace
}  // namespace korvallo
