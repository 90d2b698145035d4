#pragma once
// A burst of small pictures thrown out from a node (coins, confetti, sparks) that fall,
// spin, shrink and fade, then vanish. Draws nothing once the last one is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/motion/frame_demand.h"
#include "platform/random.h"
#include "platform/task.h"

namespace korvallo {

struct ParticleSettings {
    std::string sprite;
    std::vector<Color> colors;  // each particle takes one at random; none: white
    float minSpeed = 300.0f;    // reference pixels a second
    float maxSpeed = 700.0f;
    // Direction range in degrees, clockwise from pointing right (so 270 is straight up).
    float minAngle = 0.0f;
    float maxAngle = 360.0f;
    Vec2 gravity{0.0f, 1400.0f};  // pixels a second squared; y grows downwards
    float minLifetime = 0.6f;     // seconds
    float maxLifetime = 1.0f;
    float minSpin = -360.0f;  // degrees a second
    float maxSpin = 360.0f;
    float size = 40.0f;  // edge of the square picture at scale 1
    float startScale = 1.0f;
    float endScale = 0.4f;
    bool fade = true;          // alpha from 1 down to 0 over the lifetime
    float spawnRadius = 0.0f;  // particles start anywhere within this of the node's centre
    bool realtime = false;     // on while the game's time scale is 0
};

class ParticleBurst : public Component, private WatchedMotion {
  public:
    // Draws from `random`, so a seeded source replays the same burst.
    ParticleBurst(ParticleSettings settings, Random& random);
    // Draws from the App's random source.
    explicit ParticleBurst(ParticleSettings settings);

    // Throws out `count` more particles from the node's centre as it is now. Where nothing
    // is meant to be drawn (App::PictureUnseen) only what decides how long they last is
    // worked out, and the draws of the rest are skipped in the random source: the burst ends
    // on the same frame and every later draw of the source is the same. The source's state is
    // kept, so a burst drawn after all works its particles out then and shows what it would
    // have shown.
    void Emit(int count);
    bool IsPlaying() const { return !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    // Called each time the last particle of a burst is gone.
    void SetOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }

    void Draw(DrawContext& context) override;
    const char* TypeName() const override { return "ParticleBurst"; }

    // A burst this big is already a blur; more would only cost frames.
    static constexpr size_t kMaxParticles = 2000;

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

  private:
    // Its event is the call at its end, the frame the last particle is gone.
    int FramesUntilEvent(double realDelta, int maxFrames) const override;
    void CatchUp(int frames) override;
    bool Moving() const override { return IsPlaying(); }
    // Moves the particles through frames `first`..`last` of this step's length.
    void Move(std::uint64_t first, std::uint64_t last);
    // Brings every particle's flight up to the last frame moved (drawing is what looks).
    void Fly();

    // Where each particle flies is only seen when it is drawn, so the frames it flew through
    // are noted (as runs of frames of one length) and flown when the burst is next drawn;
    // where nothing is drawn only the ages move, and those are shared by every particle
    // thrown out in the same frame. Each value still adds up frame by frame as it always did.
    struct Particle {
        Vec2 position;  // reference space, as of the frames flown
        Vec2 velocity;
        float rotation = 0.0f;
        float spin = 0.0f;
        float lifetime = 1.0f;
        Color color;
        std::uint64_t bornFrame = 0;
        // Thrown out where nothing is drawn, it has only its lifetime until worked out from
        // the kept state of throw number `replay` (0: worked out) as its `ordinal`-th.
        std::uint64_t replay = 0;
        std::uint32_t ordinal = 0;
        // The frame it is gone in, counted for the clock's run of equal frames `goneRun`
        // (0: not counted), so a long slow burst is counted once, not at every jump.
        mutable std::uint64_t goneRun = 0;
        mutable std::uint64_t goneFrame = 0;
    };
    // The particles thrown out in one frame, which age together.
    struct Cohort {
        std::uint64_t bornFrame = 0;
        float age = 0.0f;
        float longestLifetime = 0.0f;
    };
    struct Flight {
        float delta = 0.0f;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    };

    // Calls `visit(particle, age)` for every particle, oldest first.
    template <typename Visit>
    void ForEachAged(Visit&& visit) const;
    Random& Source();
    // One particle's draws, in their fixed order.
    Particle Throw(Random& random, Vec2 origin) const;
    Particle ThrowUnseen(Random& random) const;
    // Works out the particles thrown out unseen, as they would have been thrown.
    void WorkOutUnseen();
    // Lets go of the kept states no particle still needs.
    void DropSpentReplays();
    void KeepFrames();

    ParticleSettings settings_;
    Random* random_ = nullptr;
    std::vector<Particle> particles_;  // in the order thrown out
    std::vector<Cohort> cohorts_;      // oldest first, one for each frame that threw some out
    std::vector<Flight> unflown_;      // the frames moved since the particles last flew
    // The random source and the node's centre as each unseen throw found them.
    struct Replay {
        Random source;
        Vec2 origin;
    };
    std::vector<std::unique_ptr<Replay>> replays_;  // oldest first
    std::uint64_t firstReplay_ = 1;                 // the number of replays_[0]
    std::function<void()> onFinished_;
    FrameDemand frames_;
    // The frame whose first `caughtUp_` frames CatchUp already moved.
    std::uint64_t caughtUpFrame_ = 0;
    int caughtUp_ = 0;
};

}  // namespace korvallo
