// Jumping over the frames in which only motion moves (the picture unseen) must leave every
// call, timed step and value where single frames put them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_burst.h"
#include "platform/motion/tween.h"
#include "platform/random.h"
#include "support.h"

namespace korvallo {
namespace {

using testing::Drawn;
using testing::OpenTestScene;

constexpr double kFrame = 1.0 / 8.0;

// One line per call: when it came and where everything stood.
struct Mark {
    std::string what;
    std::uint64_t frame = 0;
    double time = 0.0;
    std::vector<Vec2> at;
    size_t particles = 0;
    friend bool operator==(const Mark&, const Mark&) = default;
    friend void PrintTo(const Mark& mark, std::ostream* out) {
        *out << mark.what << " frame " << mark.frame << " at " << mark.time << " s, "
             << mark.particles << " particles, nodes";
        for (Vec2 at : mark.at) {
            *out << " (" << at.x << ", " << at.y << ")";
        }
    }
};

struct Stage {
    App& app;
    std::vector<Node*> nodes;
    ParticleBurst* burst = nullptr;
    std::vector<Mark> marks;

    void Note(const std::string& what) {
        Mark mark{what, app.Time().Frame(), app.Time().GameTime(), {}, burst->ParticleCount()};
        for (const Node* node : nodes) {
            mark.at.push_back(node->Position());
        }
        marks.push_back(std::move(mark));
    }
};

class Host : public Component {};

// Runs `frames` frames of kFrame, jumping wherever the frame loop may (`ahead`) or one by one;
// returns how many steps that took.
int RunFrames(App& app, bool ahead, int frames) {
    int steps = 0;
    for (int done = 0; done < frames; ++steps) {
        if (ahead) {
            done += app.RunAhead(kFrame, frames - done);
        } else {
            app.RunFrame(kFrame);
            ++done;
        }
    }
    return steps;
}

Task TimedSteps(Stage& stage, Host& host) {
    // A step that reads where a walk without any call of its own has got to.
    co_await Wait(1.0);
    stage.Note("one second");
    stage.app.Time().SetTimeScale(0.5f);
    co_await Wait(0.7);
    stage.Note("slowed");
    // A tween started by a step: its own begin and end come later.
    Tween::MoveTo(*stage.nodes[1], {-40.0f, 15.0f}, 0.55f).OnComplete([&stage] {
        stage.Note("second walk done");
    });
    stage.app.Time().SetTimeScale(1.0f);
    co_await Wait(2.0);
    stage.Note("late look");
    host.StopAllTasks();
}

void Build(Stage& stage, Host& host) {
    Node& a = *stage.nodes[0];
    Node& b = *stage.nodes[1];
    Node& c = *stage.nodes[2];
    // An end whose call starts a timed step, which must run at the same virtual time.
    Tween::MoveTo(a, {300.0f, 120.0f}, 0.9f).OnComplete([&stage, &host] {
        stage.Note("a done");
        host.Invoke("after a", 0.2, [&stage] { stage.Note("after a"); });
    });
    // No call at all: only its values must come out the same.
    Tween::MoveAlong(b, {{10.0f, 10.0f}, {80.0f, -35.0f}, {160.0f, 40.0f}}, 1.3f, Ease::kInOutQuad);
    // A late start, a call in the middle and a part that begins after another.
    Sequence steps(c);
    steps.Append(Tween::MoveTo(c, {50.0f, 50.0f}, 0.4f))
        .AppendCallback([&stage] { stage.Note("sequence call"); })
        .Append(Tween::MoveTo(c, {-20.0f, 90.0f}, 0.35f).OnComplete([&stage] {
            stage.Note("part done");
        }));
    steps.SetDelay(0.3f).OnComplete([&stage] { stage.Note("sequence done"); });
    // Passes end between frames; the last one calls.
    Tween::ScaleTo(a, 1.4f, 0.3f).SetLoops(3, LoopMode::kYoyo).OnComplete([&stage] {
        stage.Note("pulse done");
    });
    // A second move on a node whose first still runs begins from wherever the first has got.
    Node& d = *stage.nodes[3];
    Tween::MoveTo(d, {200.0f, -60.0f}, 1.1f);
    host.Invoke("turn d", 0.4, [&d] { Tween::MoveTo(d, {-90.0f, 30.0f}, 0.5f, Ease::kLinear); });
    // Long after the rest, a walk of legs there and back again sets out from (and so ends on)
    // wherever another move on its node has got by then.
    Node& e = *stage.nodes[4];
    Tween::MoveTo(e, {5.0f, 70.0f}, 0.6f, Ease::kLinear).SetDelay(5.0f);
    Route walk(e);
    walk.Along(std::vector<Vec2>{{40.0f, 0.0f}, {40.0f, 40.0f}}, 0.5f, Ease::kLinear)
        .To({-15.0f, 25.0f}, 0.3f)
        .SetLoops(2, LoopMode::kYoyo)
        .SetDelay(5.3f)
        .OnComplete([&stage] { stage.Note("walk done"); });
    stage.burst->Emit(25);
    stage.burst->SetOnFinished([&stage] { stage.Note("burst gone"); });
    host.StartTask(TimedSteps(stage, host));
    // The clock's pace changes while steps and motion wait: counts made before must not hold.
    host.Invoke("speed up", 0.45, [&stage] { stage.app.Time().SetTimeScale(1.5f); });
}

struct Played {
    std::vector<Mark> marks;
    int steps = 0;
};

Played Play(bool ahead, bool unseen) {
    App app;
    app.GetLog().SetEcho(false);
    app.SetPictureUnseen(unseen);
    app.Rand().Seed(11);
    Stage stage{app, {}, nullptr, {}};
    Host* host = nullptr;
    OpenTestScene(app, [&](Node& root) {
        host = &root.CreateChild("Host").AddComponent<Host>();
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            stage.nodes.push_back(&root.CreateChild(name));
        }
        ParticleSettings settings;
        settings.minLifetime = 0.4f;
        settings.maxLifetime = 1.7f;
        stage.burst = &root.CreateChild("Burst").AddComponent<ParticleBurst>(settings);
    });
    app.RunFrame(kFrame);
    Build(stage, *host);
    Played played;
    played.steps = RunFrames(app, ahead, 70);
    stage.Note("end");
    played.marks = std::move(stage.marks);
    return played;
}

TEST(MotionJumpTest, CallsStepsAndValuesLandWhereSingleFramesPutThem) {
    const Played stepped = Play(false, true);
    const Played ahead = Play(true, true);
    ASSERT_EQ(stepped.marks.size(), 13u);
    ASSERT_EQ(ahead.marks.size(), stepped.marks.size());
    for (size_t i = 0; i < stepped.marks.size(); ++i) {
        EXPECT_EQ(ahead.marks[i], stepped.marks[i]) << stepped.marks[i].what;
    }
    // It did jump: far fewer steps than frames.
    EXPECT_LT(ahead.steps * 2, stepped.steps);
}

// A burst's end counted while the clock ran at one pace must not hold once it runs faster.
TEST(MotionJumpTest, ABurstEndsOnItsOwnFrameAfterTheClockSpeedsUp) {
    std::uint64_t ends[2] = {0, 0};
    for (bool ahead : {false, true}) {
        App app;
        app.GetLog().SetEcho(false);
        app.SetPictureUnseen(true);
        Host* host = nullptr;
        ParticleBurst* burst = nullptr;
        OpenTestScene(app, [&](Node& root) {
            host = &root.CreateChild("Host").AddComponent<Host>();
            ParticleSettings settings;
            settings.minLifetime = 2.9f;
            settings.maxLifetime = 3.0f;
            burst = &root.CreateChild("Burst").AddComponent<ParticleBurst>(settings);
        });
        app.RunFrame(kFrame);
        std::uint64_t& end = ends[ahead ? 1 : 0];
        burst->SetOnFinished([&end, &app] { end = app.Time().Frame(); });
        burst->Emit(10);
        host->Invoke("faster", 0.5, [&app] { app.Time().SetTimeScale(3.0f); });
        RunFrames(app, ahead, 60);
    }
    EXPECT_GT(ends[0], 0u);
    EXPECT_EQ(ends[1], ends[0]);
}

struct BurstCase {
    const char* name;
    ParticleSettings settings;
};

ParticleSettings Sparks() {
    ParticleSettings settings;
    settings.sprite = "fx/spark";
    settings.minLifetime = 0.9f;
    settings.maxLifetime = 2.6f;
    settings.spawnRadius = 30.0f;
    return settings;
}

// One particle that flies straight, so where it is can be worked out by hand.
ParticleSettings Dart() {
    ParticleSettings settings;
    settings.sprite = "fx/dart";
    settings.minSpeed = settings.maxSpeed = 320.0f;
    settings.minAngle = settings.maxAngle = 0.0f;
    settings.minSpin = settings.maxSpin = 50.0f;
    settings.gravity = {0.0f, 900.0f};
    settings.minLifetime = settings.maxLifetime = 5.0f;
    return settings;
}

// The sprites of a burst at frames `looks`: drawn at every frame, or unseen and jumped, and
// drawn only at those frames. Particles are thrown out at the start, in the middle of the
// flight and in the frame the clock speeds up.
std::vector<std::vector<SpriteCommand>> BurstAt(const ParticleSettings& settings, bool jump,
                                                const std::vector<int>& looks) {
    App app;
    app.GetLog().SetEcho(false);
    app.SetPictureUnseen(jump);
    Random random(23);
    Host* host = nullptr;
    ParticleBurst* burst = nullptr;
    OpenTestScene(app, [&](Node& root) {
        host = &root.CreateChild("Host").AddComponent<Host>();
        Node& emitter = root.CreateChild("Emitter");
        emitter.Place({300.0f, 400.0f}, {10.0f, 10.0f});
        burst = &emitter.AddComponent<ParticleBurst>(settings, random);
    });
    app.RunFrame(kFrame);
    burst->Emit(20);
    host->Invoke("more", 0.4, [&] { burst->Emit(15); });
    host->Invoke("faster", 0.9, [&] {
        app.Time().SetTimeScale(1.6f);
        burst->Emit(5);
    });
    std::vector<std::vector<SpriteCommand>> seen;
    int frames = 0;
    for (int look : looks) {
        while (frames < look) {
            if (jump) {
                frames += app.RunAhead(kFrame, look - frames);
            } else {
                app.RunFrame(kFrame);
                app.BuildDrawList();
                ++frames;
            }
        }
        seen.push_back(Drawn<SpriteCommand>(app));
    }
    return seen;
}

TEST(MotionJumpTest, ABurstDrawnAfterAJumpShowsWhatEveryFrameDrawnShowed) {
    const std::vector<int> looks = {3, 4, 11, 16, 30};
    for (const BurstCase& burst : {BurstCase{"sparks", Sparks()}, BurstCase{"dart", Dart()}}) {
        const auto drawn = BurstAt(burst.settings, false, looks);
        const auto jumped = BurstAt(burst.settings, true, looks);
        ASSERT_EQ(jumped.size(), drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(jumped[i], drawn[i]) << burst.name << " at frame " << looks[i];
        }
        EXPECT_FALSE(drawn[1].empty()) << burst.name;
    }
}

TEST(MotionJumpTest, AParticleMovesFromTheFrameAfterItWasThrownOutAndAddsUpEveryFrame) {
    const std::vector<int> looks = {4};
    const std::vector<SpriteCommand> jumped = BurstAt(Dart(), true, looks)[0];
    ASSERT_FALSE(jumped.empty());
    // The first dart, thrown out in frame 1, has flown the four frames after it, of 1/8 s each.
    const ParticleSettings dart = Dart();
    Vec2 position{300.0f, 400.0f};
    Vec2 velocity{std::cos(0.0f) * 320.0f, std::sin(0.0f) * 320.0f};
    for (int frame = 2; frame <= 5; ++frame) {
        const float dt = static_cast<float>(kFrame);
        velocity = velocity + dart.gravity * dt;
        position = position + velocity * dt;
    }
    EXPECT_EQ(jumped[0].pivot, position);
}

struct Animated {
    std::vector<std::string> shown;  // each picture handed over, with the frame
    std::uint64_t finishedFrame = 0;
    Vec2 finishedAt;
    Vec2 endPosition;
    Vec2 endScale;
    int steps = 0;
};

// A roll that plays once, with a track, and ends into a looping sway; the clock slows on the
// way. Unseen, the frame loop jumps it from one of its ends to the next.
Animated Animate(bool ahead) {
    App app;
    app.GetLog().SetEcho(false);
    app.SetPictureUnseen(true);
    Animated out;
    Host* host = nullptr;
    Node* dice = nullptr;
    Animator* animator = nullptr;
    OpenTestScene(app, [&](Node& root) {
        host = &root.CreateChild("Host").AddComponent<Host>();
        dice = &root.CreateChild("Dice");
        dice->SetPosition({40.0f, 60.0f});
        animator = &dice->AddComponent<Animator>([&](const std::string& sprite) {
            out.shown.push_back(std::to_string(app.Time().Frame()) + " " + sprite);
        });
    });
    AnimationState roll;
    roll.name = "Roll";
    roll.frames = {"r0", "r1", "r2", "r3", "r4", "r5"};
    roll.framesPerSecond = 3.0f;
    roll.loop = false;
    roll.scale = {{0.0f, {1.0f, 1.0f}}, {2.0f, {1.5f, 0.5f}}};
    roll.next = "Sway";
    roll.onFinish = [&] {
        out.finishedFrame = app.Time().Frame();
        out.finishedAt = dice->GetLayout().scale;
    };
    AnimationState sway;
    sway.name = "Sway";
    sway.frames = {"s0", "s1"};
    sway.framesPerSecond = 2.0f;
    sway.offset = {{0.0f, {0.0f, 0.0f}}, {0.5f, {12.0f, -4.0f}}, {1.0f, {0.0f, 0.0f}}};
    animator->AddState(roll).AddState(sway);
    app.RunFrame(kFrame);
    animator->Play("Roll");
    host->Invoke("slower", 0.6, [&app] { app.Time().SetTimeScale(0.7f); });
    out.steps = RunFrames(app, ahead, 60);
    out.endPosition = dice->Position();
    out.endScale = dice->GetLayout().scale;
    return out;
}

TEST(MotionJumpTest, AnAnimatorsEndAndPoseLandWhereSingleFramesPutThem) {
    const Animated stepped = Animate(false);
    const Animated ahead = Animate(true);
    EXPECT_GT(stepped.finishedFrame, 0u);
    EXPECT_EQ(ahead.finishedFrame, stepped.finishedFrame);
    EXPECT_EQ(ahead.finishedAt, stepped.finishedAt);
    EXPECT_EQ(ahead.endPosition, stepped.endPosition);
    EXPECT_EQ(ahead.endScale, stepped.endScale);
    // The last picture is the same; in a jump only the pictures nobody saw are left out.
    ASSERT_FALSE(ahead.shown.empty());
    EXPECT_EQ(ahead.shown.back().substr(ahead.shown.back().find(' ')),
              stepped.shown.back().substr(stepped.shown.back().find(' ')));
    EXPECT_LT(ahead.steps * 2, stepped.steps);
}

TEST(MotionJumpTest, WhilePicturesAreSeenMotionRunsEveryFrame) {
    const Played stepped = Play(false, false);
    const Played ahead = Play(true, false);
    EXPECT_EQ(ahead.marks, stepped.marks);
    // The last motion ends on frame 26; before it every step was a single frame.
    ASSERT_EQ(stepped.marks[9].what, "second walk done");
    EXPECT_GE(ahead.steps, static_cast<int>(stepped.marks[9].frame) - 1);
    EXPECT_LT(ahead.steps, stepped.steps);
}

}  // namespace
}  // namespace korvallo
