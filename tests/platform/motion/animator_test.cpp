/*
 * Plays animation states on a node inside a headless run of the app and checks the pictures, the
 * node's pose and the current state after a counted number of frames. The animator reports each
 * picture through a callback that appends to shown, so that list is the history the tests compare.
 * A frame lasts 1/60 s, and the expected frame counts follow from that and each state's rate.
 */
#include "platform/motion/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : dice(app.PersistentRoot().CreateChild("Dice")) {
        app.GetLog().SetEcho(false);
        animator =
            &dice.AddComponent<Animator>([this](const std::string& s) { shown.push_back(s); });
    }

    // Builds a state with pictures only; tests that need movement fill in the scale, rotation or
    // offset tracks themselves.
    static AnimationState Frames(std::string name, std::vector<std::string> frames, float fps,
                                 bool loop) {
        AnimationState state;
        state.name = std::move(name);
        state.frames = std::move(frames);
        state.framesPerSecond = fps;
        state.loop = loop;
        return state;
    }

    App app;
    // Must stay after app, because the constructor creates this node from the app's root.
    Node& dice;
    Animator* animator = nullptr;
    std::vector<std::string> shown;
};

TEST_F(AnimatorTest, LoopingFramesAdvanceAtTheirRateAndWrapAround) {
    animator->AddState(Frames("Spin", {"a", "b", "c"}, 10.0f, true));
    ASSERT_TRUE(animator->Play("Spin"));
    EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
    // At 10 frames a second each picture stays for 6 frames of 1/60 s.
    app.RunFrames(5);
    EXPECT_EQ(shown.back(), "a");
    app.RunFrame();
    EXPECT_EQ(shown.back(), "b");
    EXPECT_EQ(animator->CurrentFrame(), 1);
    app.RunFrames(6);
    EXPECT_EQ(shown.back(), "c");
    app.RunFrames(6);
    EXPECT_EQ(shown.back(), "a");
    // Four pictures have been handed over so far: a, b, c and a again.
    app.RunFrames(60);
    // The picture is handed over only when it changes: 10 times a second.
    EXPECT_EQ(shown.size(), 4u + 10u);
}

// Nothing calls Play here: the state added first is the entry state, and the first frame starts
// it.
TEST_F(AnimatorTest, EntryStatePlaysWhenTheAnimatorStarts) {
    animator->AddState(Frames("Idle", {"idle"}, 12.0f, true));
    animator->AddState(Frames("Roll", {"r1", "r2"}, 12.0f, true));
    app.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(shown, (std::vector<std::string>{"idle"}));
}

// Roll shows 6 pictures at 30 a second, 2 frames each, so it lasts 12 frames. It does not loop, so
// at its end it calls onFinish once and goes on to the state named in next.
TEST_F(AnimatorTest, TriggerFollowsTheTransitionAndAFinishedStateMovesOn) {
    int finished = 0;
    AnimationState roll = Frames("Roll", {"r1", "r2", "r3", "r4", "r5", "r6"}, 30.0f, false);
    roll.onFinish = [&] { ++finished; };
    roll.next = "Idle";
    animator->AddState(Frames("Idle", {"face"}, 12.0f, true))
        .AddState(std::move(roll))
        .AddState(Frames("Win", {"star"}, 12.0f, true))
        .AddTransition("Idle", "RollDice", "Roll")
        .AddTransition("*", "Win", "Win");
    app.RunFrame();

    struct Case {
        const char* trigger;
        bool taken;
        const char* state;
    };
    // The cases run in order on one animator. The second RollDice is refused because the only
    // transition for it starts at Idle, and the state is Roll by then.
    for (const Case c : {Case{"Unknown", false, "Idle"}, Case{"RollDice", true, "Roll"},
                         Case{"RollDice", false, "Roll"}}) {
        SCOPED_TRACE(c.trigger);
        EXPECT_EQ(animator->SetTrigger(c.trigger), c.taken);
        EXPECT_EQ(animator->CurrentState(), c.state);
    }
    EXPECT_EQ(shown.back(), "r1");
    // Five steps of 2 frames lead from r1 to r6.
    app.RunFrames(2 * 5);
    EXPECT_EQ(shown.back(), "r6");
    EXPECT_EQ(animator->CurrentState(), "Roll");
    EXPECT_EQ(finished, 0);
    app.RunFrames(2);  // the last picture is shown for its whole 1/30 s
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(shown.back(), "face");

    EXPECT_TRUE(animator->SetTrigger("Win"));  // from any state
    EXPECT_EQ(animator->CurrentState(), "Win");
    // A whole second in a looping state must not call Roll's onFinish again.
    app.RunFrames(60);
    EXPECT_EQ(finished, 1);
}

// Both pictures are over after 2 frames. The remaining 8 must neither hand over o2 again nor leave
// the state.
TEST_F(AnimatorTest, NonLoopingStateWithoutNextHoldsItsLastFrame) {
    animator->AddState(Frames("Open", {"o1", "o2"}, 60.0f, false));
    animator->Play("Open");
    app.RunFrames(10);
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_EQ(shown, (std::vector<std::string>{"o1", "o2"}));
    EXPECT_EQ(animator->CurrentState(), "Open");
}

// A refused Play leaves the running state alone, so a mistyped name shows up in the log and not as
// a frozen picture.
TEST_F(AnimatorTest, UnknownStateIsRefusedAndLogged) {
    animator->AddState(Frames("Idle", {"face"}, 12.0f, true));
    animator->Play("Idle");
    EXPECT_FALSE(animator->Play("Dance"));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(app.GetLog().Contains("no state 'Dance'"));
}

TEST_F(AnimatorTest, PropertyTracksMoveTheNodeAndLeavingTheStatePutsItBack) {
    dice.SetPosition({200.0f, 300.0f});
    AnimationState bounce;
    bounce.name = "Bounce";
    bounce.loop = false;
    bounce.scale = {{0.0f, {1.0f, 1.0f}}, {0.5f, {2.0f, 3.0f}}};
    bounce.rotation = {{0.0f, 0.0f}, {0.5f, 90.0f}};
    bounce.offset = {{0.0f, {0.0f, 0.0f}}, {0.25f, {0.0f, -40.0f}}, {0.5f, {0.0f, 0.0f}}};
    animator->AddState(std::move(bounce)).AddState(Frames("Still", {"face"}, 12.0f, true));
    animator->Play("Bounce");
    // 15 frames are 0.25 s, halfway to the keys at 0.5 s: scale y is between 1 and 3 at 2, and
    // rotation is at 45 degrees. The offset is at its middle key, so y is 300 - 40 = 260.
    app.RunFrames(15);
    EXPECT_NEAR(dice.Position().y, 260.0f, 0.01f);
    EXPECT_NEAR(dice.GetLayout().scale.y, 2.0f, 0.01f);
    EXPECT_NEAR(dice.GetLayout().rotation, 45.0f, 0.01f);
    app.RunFrames(15);
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_EQ(dice.GetLayout().scale, (Vec2{2.0f, 3.0f}));
    // The finished state held its last scale until now. Play puts back position, scale and
    // rotation at once, without a frame in between.
    animator->Play("Still");
    EXPECT_EQ(dice.Position(), (Vec2{200.0f, 300.0f}));
    EXPECT_EQ(dice.GetLayout().scale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(dice.GetLayout().rotation, 0.0f);
}

// At 6 pictures a second each one lasts 10 frames, so frame 15 shows b. The three together take 30
// frames, and the 31 run here go just past the end, as they would at the normal pace.
TEST_F(AnimatorTest, ReducedMotionHoldsTheFirstPoseButPlaysTheFramesAndEndsOnTime) {
    app.Display().motion = MotionPace::kReduced;
    dice.SetPosition({200.0f, 300.0f});
    AnimationState sway = Frames("Sway", {"a", "b", "c"}, 6.0f, false);
    sway.rotation = {{0.0f, 0.0f}, {0.5f, 90.0f}};
    sway.offset = {{0.0f, {0.0f, 0.0f}}, {0.25f, {0.0f, -40.0f}}, {0.5f, {0.0f, 0.0f}}};
    animator->AddState(std::move(sway));
    animator->Play("Sway");
    app.RunFrames(15);
    EXPECT_EQ(dice.Position(), (Vec2{200.0f, 300.0f}));
    EXPECT_EQ(dice.GetLayout().rotation, 0.0f);
    EXPECT_EQ(shown.back(), "b") << "the frames still play";
    app.RunFrames(16);
    EXPECT_TRUE(animator->IsFinished());
}

// Neither the 30 hidden frames nor the 30 at time scale zero count, and they are not caught up
// later: after the switch to realtime, b still takes its full 6 frames to appear.
TEST_F(AnimatorTest, StandsStillWhileHiddenOrAtTimeScaleZeroUnlessRealtime) {
    animator->AddState(Frames("Spin", {"a", "b"}, 10.0f, true));
    animator->Play("Spin");
    dice.SetActive(false);
    app.RunFrames(30);
    dice.SetActive(true);
    app.Time().SetTimeScale(0.0f);
    app.RunFrames(30);
    EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
    animator->SetRealtime(true);
    app.RunFrames(6);
    EXPECT_EQ(shown.back(), "b");
}

}  // namespace
}  // namespace korvallo
