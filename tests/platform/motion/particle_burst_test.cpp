/*
 * Checks how a burst of particles lives and draws, by throwing particles from a node, stepping the
 * app a set number of frames and reading the sprite commands back out of its draw list. Random
 * sources get fixed seeds so that a run repeats, and expected values come from counting frames of
 * 1/60 s against the lifetimes in the settings. Throws are made between frames, except in one test
 * where a second component makes one from its own Update. Seen and unseen bursts are compared by
 * giving each run an app of its own and matching the records they leave.
 */
#include "platform/motion/particle_burst.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/random.h"

namespace korvallo {
namespace {

// Builds a fresh draw list and copies out the commands for one sprite, in draw order. Being
// copies, they can be held across later frames and compared with a newer list.
std::vector<SpriteCommand> Particles(App& app, const std::string& sprite) {
    std::vector<SpriteCommand> out;
    for (const DrawCommand& command : app.BuildDrawList().commands) {
        if (const auto* s = std::get_if<SpriteCommand>(&command); s && s->sprite == sprite) {
            out.push_back(*s);
        }
    }
    return out;
}

// Lifetimes of 0.3 to 0.5 s are 18 to 30 frames, which is what the frame counts in the tests below
// are chosen around.
ParticleSettings Confetti() {
    ParticleSettings settings;
    settings.sprite = "fx/confetti";
    settings.colors = {Color::Hex("#FFC83D"), Color::Hex("#2DBE60"), Color::Hex("#E8453C")};
    settings.minLifetime = 0.3f;
    settings.maxLifetime = 0.5f;
    return settings;
}

class ParticleBurstTest : public ::testing::Test {
  protected:
    ParticleBurstTest() {
        app.GetLog().SetEcho(false);
        // Particles start at the emitter's centre, so (540, 960) is the position the tests expect
        // before any movement.
        emitter.Place({540.0f, 960.0f}, {100.0f, 100.0f});
    }

    App app;
    // Initialised from app, so it has to stay declared after it.
    Node& emitter = app.PersistentRoot().CreateChild("Emitter");
};

TEST_F(ParticleBurstTest, ParticlesDieAfterTheirLifetimeAndNothingIsDrawnAfter) {
    Random random(5);
    auto& burst = emitter.AddComponent<ParticleBurst>(Confetti(), random);
    int finished = 0;
    burst.SetOnFinished([&] { ++finished; });
    burst.Emit(25);
    // All 25 are in the draw list before any frame has run: Emit alone makes them visible.
    EXPECT_EQ(Particles(app, "fx/confetti").size(), 25u);
    app.RunFrames(17);  // 0.283 s: nobody's lifetime is over yet
    EXPECT_EQ(burst.ParticleCount(), 25u);
    app.RunFrames(14);  // 0.517 s: everybody's is
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(Particles(app, "fx/confetti").empty());
    EXPECT_EQ(finished, 1);
    // Further frames with no particles left must not report the end a second time.
    app.RunFrames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(app.HasTimedWork());
}

TEST_F(ParticleBurstTest, SameSeedThrowsTheSameBurst) {
    Node& other = app.PersistentRoot().CreateChild("Other");
    other.Place({540.0f, 960.0f}, {100.0f, 100.0f});
    Random a(42);
    Random b(42);
    ParticleSettings left = Confetti();
    ParticleSettings right = Confetti();
    // A sprite name of its own lets the two bursts be told apart in the one draw list they share.
    right.sprite = "fx/other";
    emitter.AddComponent<ParticleBurst>(left, a).Emit(12);
    other.AddComponent<ParticleBurst>(right, b).Emit(12);
    app.RunFrames(9);
    auto first = Particles(app, "fx/confetti");
    auto second = Particles(app, "fx/other");
    // Without this check two empty lists would compare equal and the test would pass on nothing.
    ASSERT_EQ(first.size(), 12u);
    // With the names made the same, the comparison covers every other field of the commands.
    for (auto& s : second) {
        s.sprite = "fx/confetti";
    }
    EXPECT_EQ(first, second);
}

TEST_F(ParticleBurstTest, ParticlesFallSpinShrinkAndFade) {
    ParticleSettings settings;
    settings.sprite = "fx/coin";
    // With no throwing speed only gravity moves the particle. Here and below, equal minimum and
    // maximum values keep the expected numbers free of what the random source draws.
    settings.minSpeed = settings.maxSpeed = 0.0f;
    settings.gravity = {0.0f, 600.0f};
    settings.minLifetime = settings.maxLifetime = 1.0f;
    settings.minSpin = settings.maxSpin = 90.0f;
    settings.startScale = 1.0f;
    settings.endScale = 0.5f;
    Random random(1);
    emitter.AddComponent<ParticleBurst>(settings, random).Emit(1);
    const SpriteCommand start = Particles(app, "fx/coin").at(0);
    EXPECT_EQ(start.dest.Center(), (Vec2{540.0f, 960.0f}));
    EXPECT_EQ(start.tint.a, 255);
    app.RunFrames(30);
    const SpriteCommand half = Particles(app, "fx/coin").at(0);
    // Half a second of 600 px/s^2, stepped per frame: close to 75 px.
    EXPECT_NEAR(half.pivot.y - 960.0f, 75.0f, 3.0f);
    // Half a second at 90 degrees a second is 45. The starting angle is subtracted, so it may be
    // anything.
    EXPECT_NEAR(half.rotationDegrees - start.rotationDegrees, 45.0f, 0.01f);
    // Halfway from scale 1 to 0.5 is 0.75. No size is set above, so the 40 rests on the default in
    // ParticleSettings.
    EXPECT_NEAR(half.dest.w, 40.0f * 0.75f, 0.01f);
    // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(half.tint.a, 128, 1);
}

// Throws out one particle from its Update, which comes before the burst's in the frame.
class Thrower : public Component {
  public:
    ParticleBurst* burst = nullptr;
    bool armed = false;

  protected:
    void Update(float /*deltaTime*/) override {
        // Disarming before the throw makes it a single one, however many frames follow.
        if (armed && burst != nullptr) {
            armed = false;
            burst->Emit(1);
        }
    }
};

TEST_F(ParticleBurstTest, AParticleThrownOutDuringAFrameStartsMovingInTheNextOne) {
    ParticleSettings settings;
    settings.sprite = "fx/coin";
    settings.minSpeed = settings.maxSpeed = 240.0f;
    settings.minLifetime = settings.maxLifetime = 1.0f;
    Random random(2);
    // The thrower must be added before the burst to be updated first. Its pointer can therefore
    // only be filled in afterwards, on the next line.
    auto& thrower = emitter.AddComponent<Thrower>();
    thrower.burst = &emitter.AddComponent<ParticleBurst>(settings, random);
    app.RunFrames(2);
    thrower.armed = true;
    app.RunFrame();
    const SpriteCommand thrown = Particles(app, "fx/coin").at(0);
    // The burst's own update ran after the throw in this same frame, yet the particle has neither
    // moved nor faded.
    EXPECT_EQ(thrown.pivot, (Vec2{540.0f, 960.0f}));
    EXPECT_EQ(thrown.tint.a, 255);
    app.RunFrame();
    const SpriteCommand next = Particles(app, "fx/coin").at(0);
    // At 240 px/s one frame is a step of 4 px, and a sixtieth of the lifetime is enough to lower
    // the alpha.
    EXPECT_FALSE(next.pivot == thrown.pivot);
    EXPECT_LT(next.tint.a, 255);
}

// A burst where nothing is meant to be drawn works out only its particles' lifetimes until
// it is drawn after all; how long it lasts, what the shared random source draws next and what
// it shows when drawn are those of a burst drawn all along.
struct BurstCourse {
    std::vector<size_t> counts;  // particles left after each frame
    // Stays -1 if the burst does not report its end within the counted frames.
    int finishedAtFrame = -1;
    std::uint64_t nextDraw = 0;
    std::vector<SpriteCommand> drawn;  // at the frame it is first drawn
};

// By then the first throw is 3 + 12 = 15 frames old, or 0.25 s. That is under the shortest
// lifetime of 0.3 s, so particles of both throws are still there to be drawn.
constexpr int kFirstDrawnFrame = 12;

BurstCourse RunBurst(const ParticleSettings& settings, bool unseen) {
    App app;
    app.GetLog().SetEcho(false);
    app.SetPictureUnseen(unseen);
    Node& node = app.PersistentRoot().CreateChild("Emitter");
    node.Place({540.0f, 960.0f}, {100.0f, 100.0f});
    Random random(7);
    auto& burst = node.AddComponent<ParticleBurst>(settings, random);
    BurstCourse course;
    // Declared ahead of the callback, which captures it by reference and so records the frame
    // being run when the burst ends.
    int frame = 0;
    burst.SetOnFinished([&] { course.finishedAtFrame = frame; });
    burst.Emit(30);
    app.RunFrames(3);
    burst.Emit(10);  // a second throw, of another state of the source
    // Taken before anything is drawn, so an unseen burst must already have moved the source on as
    // far as a seen one.
    course.nextDraw = random.Bits64();
    for (frame = 1; frame <= 40; ++frame) {
        app.RunFrame();
        course.counts.push_back(burst.ParticleCount());
        // The only place in the run where a draw list is asked for, which makes it the first
        // drawing of an unseen burst.
        if (frame == kFirstDrawnFrame) {
            course.drawn = Particles(app, settings.sprite);
        }
    }
    return course;
}

TEST_F(ParticleBurstTest, ABurstNobodySeesLastsAndDrawsAsOneThatIsSeen) {
    struct Case {
        const char* name;
        bool colors;
        float spawnRadius;
    };
    // Each case adds something more that has to come out the same when worked out late: first a
    // colour, then a starting place away from the centre.
    for (const Case& c : {Case{"plain white", false, 0.0f}, Case{"coloured", true, 0.0f},
                          Case{"coloured, from a disc", true, 30.0f}}) {
        SCOPED_TRACE(c.name);
        ParticleSettings settings = Confetti();
        if (!c.colors) {
            settings.colors.clear();
        }
        settings.spawnRadius = c.spawnRadius;
        const BurstCourse seen = RunBurst(settings, false);
        const BurstCourse unseen = RunBurst(settings, true);
        // Guards the comparison below against two empty lists, as the check on finishedAtFrame
        // guards against two runs that both kept -1.
        EXPECT_FALSE(seen.drawn.empty());
        EXPECT_EQ(unseen.drawn, seen.drawn);
        EXPECT_EQ(unseen.counts, seen.counts);
        EXPECT_GT(seen.finishedAtFrame, 0);
        EXPECT_EQ(unseen.finishedAtFrame, seen.finishedAtFrame);
        EXPECT_EQ(unseen.nextDraw, seen.nextDraw);
    }
}

TEST_F(ParticleBurstTest, HugeOrNegativeCountsStayBounded) {
    Random random(3);
    auto& burst = emitter.AddComponent<ParticleBurst>(Confetti(), random);
    burst.Emit(-5);
    EXPECT_FALSE(burst.IsPlaying());
    burst.Emit(1'000'000'000);
    // A throw into a full burst must not push the count past the limit either.
    burst.Emit(10);
    EXPECT_EQ(burst.ParticleCount(), ParticleBurst::kMaxParticles);
}

}  // namespace
}  // namespace korvallo
