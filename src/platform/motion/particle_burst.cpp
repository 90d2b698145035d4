/*
 * Throws out particles, ages them frame by frame and draws them as sprites. Emit files new
 * particles under the cohort of the current frame; Update calls Move, which advances the cohorts'
 * ages, notes the frames as a Flight and drops particles whose time is over. Positions lag behind
 * until Fly works through the noted frames, so Draw calls it before reading them. particles_ and
 * cohorts_ must stay in the order thrown out, because they are walked side by side.
 */
#include "platform/motion/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/draw_context.h"
#include "platform/node.h"
#include "platform/random.h"

namespace korvallo {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// Counts runs, not frames: consecutive frames of equal length extend one run.
constexpr size_t kMostUnflown = 64;
}  // namespace

ParticleBurst::ParticleBurst(ParticleSettings settings, Random& random)
    : settings_(std::move(settings)), random_(&random) {}

ParticleBurst::ParticleBurst(ParticleSettings settings) : settings_(std::move(settings)) {}

Random& ParticleBurst::Source() {
    return random_ != nullptr ? *random_ : Rand();
}

void ParticleBurst::Emit(int count) {
    if (count <= 0) {
        return;
    }
    // The inner min keeps the unsigned subtraction from wrapping. With 1990 particles alive, a
    // request for 50 throws 10 and the other 40 are dropped, not kept for later.
    const size_t room = kMaxParticles - std::min(kMaxParticles, particles_.size());
    const size_t n = std::min(room, static_cast<size_t>(count));
    if (n == 0) {
        return;
    }
    Random& random = Source();
    const Vec2 origin = GetNode().WorldCenter();
    const std::uint64_t frame = Clock().Frame();
    const bool unseen = GetApp().PictureUnseen();
    if (unseen) {
        // Copied before the loop below draws anything, so a replay starts from the state the first
        // particle of this throw found.
        replays_.push_back(std::make_unique<Replay>(Replay{random, origin}));
    }
    // The number of the entry just pushed: with firstReplay_ at 3 and two entries it is 4. Numbers
    // start at 1 because 0 marks a particle that needs no replay.
    const std::uint64_t replay = firstReplay_ + replays_.size() - 1;
    // Thrown out this frame, they have not moved yet: a cohort of this frame is still at 0.
    if (cohorts_.empty() || cohorts_.back().bornFrame != frame) {
        cohorts_.push_back({frame, 0.0f, 0.0f});
    }
    Cohort& cohort = cohorts_.back();
    particles_.reserve(particles_.size() + n);
    for (size_t i = 0; i < n; ++i) {
        Particle p = unseen ? ThrowUnseen(random) : Throw(random, origin);
        if (unseen) {
            p.replay = replay;
            p.ordinal = static_cast<std::uint32_t>(i);
        }
        p.bornFrame = frame;
        // Several throws in one frame share a cohort, so this is the longest over all of them.
        cohort.longestLifetime = std::max(cohort.longestLifetime, p.lifetime);
        particles_.push_back(p);
    }
    KeepFrames();
}

ParticleBurst::Particle ParticleBurst::Throw(Random& random, Vec2 origin) const {
    // One fixed order of draws per particle keeps a seeded burst identical; ThrowUnseen
    // keeps the same order.
    Particle p;
    const float angle = random.Range(settings_.minAngle, settings_.maxAngle) * kDegreesToRadians;
    const float speed = random.Range(settings_.minSpeed, settings_.maxSpeed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // A negative draw becomes 0; such a particle goes at the next Move that has time to pass.
    p.lifetime = std::max(0.0f, random.Range(settings_.minLifetime, settings_.maxLifetime));
    p.spin = random.Range(settings_.minSpin, settings_.maxSpin);
    p.rotation = random.Range(0.0f, 360.0f);
    p.color = settings_.colors.empty() ? Color{}
                                       : settings_.colors[static_cast<size_t>(random.Range(
                                             0, static_cast<int>(settings_.colors.size())))];
    p.position = origin;
    if (settings_.spawnRadius > 0.0f) {
        const float a = random.Range(0.0f, 360.0f) * kDegreesToRadians;
        // The square root spreads the starts evenly over the disc, not bunched at its centre.
        const float r = settings_.spawnRadius * std::sqrt(random.Value());
        p.position = origin + Vec2{std::cos(a) * r, std::sin(a) * r};
    }
    return p;
}

// Must use up the random source exactly as Throw does. A draw added to or moved in one has to
// change in the other, or the lifetimes and all later draws drift apart.
ParticleBurst::Particle ParticleBurst::ThrowUnseen(Random& random) const {
    Particle p;
    random.Skip(2);  // angle, speed
    p.lifetime = std::max(0.0f, random.Range(settings_.minLifetime, settings_.maxLifetime));
    random.Skip(2);  // spin, rotation
    if (!settings_.colors.empty()) {
        // Made as a real call with its result ignored, so it uses up just what the same call in
        // Throw does.
        random.Range(0, static_cast<int>(settings_.colors.size()));
    }
    if (settings_.spawnRadius > 0.0f) {
        random.Skip(2);  // the start's angle and distance
    }
    return p;
}

// Throws each kept replay again from its own copy of the random state, leaving the live source
// alone. `next` runs on from particle to particle: if only ordinals 2 and 5 are left, the first
// takes three throws and keeps the third, and the second takes three more.
void ParticleBurst::WorkOutUnseen() {
    for (size_t r = 0; r < replays_.size(); ++r) {
        Random source = replays_[r]->source;
        const Vec2 origin = replays_[r]->origin;
        const std::uint64_t replay = firstReplay_ + r;
        std::uint32_t next = 0;
        // Those gone already are thrown again too, so the ones after them draw what they drew.
        for (Particle& p : particles_) {
            if (p.replay != replay) {
                continue;
            }
            Particle thrown;
            for (; next <= p.ordinal; ++next) {
                thrown = Throw(source, origin);
            }
            p.position = thrown.position;
            p.velocity = thrown.velocity;
            p.rotation = thrown.rotation;
            p.spin = thrown.spin;
            p.color = thrown.color;
            // Lifetime and birth frame are left as they are, since ageing already relies on them.
            p.replay = 0;
        }
    }
    firstReplay_ += replays_.size();
    replays_.clear();
}

// Only the front of the list is released. With entries 4, 5 and 6 and particles left from 5 and 6,
// entry 4 goes and firstReplay_ becomes 5; with particles from 4 and 6, entry 5 stays too. If no
// particle needs one, all go.
void ParticleBurst::DropSpentReplays() {
    std::uint64_t oldest = firstReplay_ + replays_.size();
    for (const Particle& p : particles_) {
        if (p.replay != 0) {
            oldest = std::min(oldest, p.replay);
        }
    }
    const auto spent = static_cast<std::ptrdiff_t>(oldest - firstReplay_);
    replays_.erase(replays_.begin(), replays_.begin() + spent);
    firstReplay_ = oldest;
}

// Also called on enabling, because the watch ends when the owner is hidden while particles may
// remain.
void ParticleBurst::KeepFrames() {
    if (IsActiveAndEnabled() && IsPlaying()) {
        frames_.Request(*this, *this);
    }
}

void ParticleBurst::OnEnable() {
    KeepFrames();
}

int ParticleBurst::FramesUntilEvent(double realDelta, int maxFrames) const {
    const float dt = settings_.realtime ? static_cast<float>(realDelta)
                                        : static_cast<float>(realDelta * Clock().TimeScale());
    // Without a call to make, or with no time passing, there is no frame to stop at.
    if (!onFinished_ || !(dt > 0.0f)) {
        return maxFrames;
    }
    // Counted as Move adds the ages up, so the end lands on its own frame.
    const FrameTime& time = Clock();
    const bool sameRun = time.ContinuesRun(realDelta);
    const std::uint64_t now = time.Frame();
    int last = 1;
    bool far = false;
    ForEachAged([&](const Particle& p, float age) {
        // ForEachAged cannot be left early, so once the limit is reached the remaining visits do
        // nothing.
        if (far) {
            return;
        }
        int frames = 0;
        // An end counted earlier still holds while the frames keep their length: gone in frame
        // 130, seen from frame 100, gives 30 with no adding up.
        if (sameRun && p.goneRun == time.Run() && p.goneFrame > now) {
            frames = static_cast<int>(
                std::min<std::uint64_t>(p.goneFrame - now, static_cast<std::uint64_t>(maxFrames)));
        } else {
            while (age < p.lifetime && frames < maxFrames) {
                age += dt;
                ++frames;
            }
            // Kept only if the count reached the particle's end; one cut short by maxFrames says
            // nothing about it.
            if (sameRun && age >= p.lifetime) {
                p.goneRun = time.Run();
                p.goneFrame = now + static_cast<std::uint64_t>(frames);
            }
        }
        last = std::max(last, frames);
        far = last >= maxFrames;
    });
    return far ? maxFrames : last;
}

void ParticleBurst::CatchUp(int frames) {
    const std::uint64_t frame = Clock().Frame();
    if (caughtUpFrame_ == frame || frames <= 0) {
        return;
    }
    caughtUpFrame_ = frame;
    caughtUp_ = frames;
    // At frame 100, standing for 10 frames, `first` is 91. CatchUp(4) moves 91 to 94, and Update
    // then goes on from 95.
    const auto first = frame + 1 - static_cast<std::uint64_t>(Clock().StepFrames());
    Move(first, first + static_cast<std::uint64_t>(frames) - 1);
}

void ParticleBurst::Update(float /*deltaTime*/) {
    if (particles_.empty()) {
        return;
    }
    // A frame that stands for several (nothing drawn, no call between) moves through each.
    const FrameTime& time = Clock();
    const std::uint64_t frame = time.Frame();
    std::uint64_t first = frame + 1 - static_cast<std::uint64_t>(time.StepFrames());
    if (caughtUpFrame_ == frame) {
        first += static_cast<std::uint64_t>(caughtUp_);
    }
    Move(first, frame);
    if (particles_.empty() && onFinished_) {
        // Called through a copy, so the callback may set another one without destroying the
        // function that is running.
        auto call = onFinished_;
        call();
    }
}

template <typename Visit>
void ParticleBurst::ForEachAged(Visit&& visit) const {
    // Both lists run in the order thrown out.
    auto cohort = cohorts_.begin();
    for (const Particle& p : particles_) {
        // Has no end check: it relies on every particle's cohort still being in the list.
        while (cohort->bornFrame != p.bornFrame) {
            ++cohort;
        }
        visit(p, cohort->age);
    }
}

void ParticleBurst::Move(std::uint64_t first, std::uint64_t last) {
    if (particles_.empty()) {
        return;
    }
    const FrameTime& time = Clock();
    const float dt = settings_.realtime ? time.FrameUnscaledDeltaTime() : time.FrameDeltaTime();
    if (!(dt > 0.0f)) {
        return;
    }
    // A particle moves from the frame after the one that threw it out until its lifetime is
    // over; a cohort ages as long as its longest-lived particle would.
    for (Cohort& cohort : cohorts_) {
        // A cohort born in frame 95 ages only for 96 to 100 when the frames moved are 91 to 100.
        for (std::uint64_t at = std::max(first, cohort.bornFrame + 1);
             at <= last && cohort.age < cohort.longestLifetime; ++at) {
            cohort.age += dt;
        }
    }
    // Joined only when length and frame numbers both fit: 91 to 100 followed by 101 becomes 91 to
    // 101.
    if (!unflown_.empty() && unflown_.back().delta == dt && unflown_.back().last + 1 == first) {
        unflown_.back().last = last;
    } else if (first <= last) {
        // Frames of ever-changing lengths that nobody draws (a window's burst under reduced
        // motion): flown as they come once there are many, so the list stays short.
        if (unflown_.size() >= kMostUnflown) {
            Fly();
        }
        unflown_.push_back({dt, first, last});
    }
    // Packs the survivors to the front without changing their order, which the walk along the
    // cohorts needs.
    size_t kept = 0;
    auto cohort = cohorts_.begin();
    for (Particle& p : particles_) {
        while (cohort->bornFrame != p.bornFrame) {
            ++cohort;
        }
        if (cohort->age < p.lifetime) {
            particles_[kept++] = p;
        }
    }
    const bool someGone = kept < particles_.size();
    particles_.resize(kept);
    // Comes after the particles are sifted: none in such a cohort has a longer lifetime, so none
    // is left to look for it.
    std::erase_if(cohorts_, [](const Cohort& c) { return c.age >= c.longestLifetime; });
    if (particles_.empty()) {
        unflown_.clear();
    }
    if (someGone && !replays_.empty()) {
        DropSpentReplays();
    }
}

void ParticleBurst::Fly() {
    // Has to come first, as it sets the starting position and velocity that the flight below adds
    // to.
    if (!replays_.empty()) {
        WorkOutUnseen();
    }
    for (Particle& p : particles_) {
        for (const Flight& flight : unflown_) {
            const float dt = flight.delta;
            for (std::uint64_t at = std::max(flight.first, p.bornFrame + 1); at <= flight.last;
                 ++at) {
                // Velocity changes before position, so the order shapes the path: from rest,
                // gravity 1400 and a frame of 0.1 s give a speed of 140 and a move of 14.
                p.velocity = p.velocity + settings_.gravity * dt;
                p.position = p.position + p.velocity * dt;
                p.rotation += p.spin * dt;
            }
        }
    }
    // Noted frames are flown once; left in the list, they would move the particles again at the
    // next draw.
    unflown_.clear();
}

void ParticleBurst::Draw(DrawContext& context) {
    // Reduced motion: the burst still runs its course (its draws and its end stay the same)
    // but nothing flies across the screen.
    if (context.list == nullptr || ReducedMotion(GetApp().Display().motion)) {
        return;
    }
    Fly();
    ForEachAged([&](const Particle& p, float age) {
        const float life = p.lifetime > 0.0f ? std::clamp(age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const float scale = std::lerp(settings_.startScale, settings_.endScale, life);
        const float alpha = (settings_.fade ? 1.0f - life : 1.0f) * context.alpha;
        // With the default settings, a particle halfway through its life has scale 0.7, an edge of
        // 28 and half its alpha.
        const float edge = settings_.size * scale;
        // Written as negated comparisons so that NaN is skipped as well.
        if (!(edge > 0.0f) || !(alpha > 0.0f)) {
            return;
        }
        SpriteCommand sprite;
        sprite.sprite = settings_.sprite;
        sprite.dest = {p.position.x - edge * 0.5f, p.position.y - edge * 0.5f, edge, edge};
        sprite.rotationDegrees = p.rotation;
        sprite.pivot = p.position;
        sprite.tint = p.color.WithAlpha(alpha);
        sprite.clip = context.clip;
        context.list->commands.emplace_back(std::move(sprite));
    });
}

}  // namespace korvallo
