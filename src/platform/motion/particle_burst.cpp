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
    const size_t room = kMaxParticles - std::min(kMaxParticles, particles_.size());
    const size_t n = std::min(room, static_cast<size_t>(count));
    Random& random = Source();
    const Vec2 origin = GetNode().WorldCenter();
    const std::uint64_t frame = Clock().Frame();
    particles_.reserve(particles_.size() + n);
    for (size_t i = 0; i < n; ++i) {
        // One fixed order of draws per particle keeps a seeded burst identical.
        Particle p;
        const float angle =
            random.Range(settings_.minAngle, settings_.maxAngle) * kDegreesToRadians;
        const float speed = random.Range(settings_.minSpeed, settings_.maxSpeed);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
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
        p.bornFrame = frame;
        particles_.push_back(p);
    }
    KeepFrames();
}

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
    if (!onFinished_ || !(dt > 0.0f)) {
        return maxFrames;
    }
    // Counted as Move adds the ages up, so the end lands on its own frame.
    const FrameTime& time = Clock();
    const bool sameRun = time.ContinuesRun(realDelta);
    const std::uint64_t now = time.Frame();
    int last = 1;
    for (const Particle& p : particles_) {
        int frames = 0;
        if (sameRun && p.goneRun == time.Run() && p.goneFrame > now) {
            frames = static_cast<int>(
                std::min<std::uint64_t>(p.goneFrame - now, static_cast<std::uint64_t>(maxFrames)));
        } else {
            float age = p.age;
            while (age < p.lifetime && frames < maxFrames) {
                age += dt;
                ++frames;
            }
            if (sameRun && age >= p.lifetime) {
                p.goneRun = time.Run();
                p.goneFrame = now + static_cast<std::uint64_t>(frames);
            }
        }
        last = std::max(last, frames);
        if (last >= maxFrames) {
            return maxFrames;
        }
    }
    return last;
}

void ParticleBurst::CatchUp(int frames) {
    const std::uint64_t frame = Clock().Frame();
    if (caughtUpFrame_ == frame || frames <= 0) {
        return;
    }
    caughtUpFrame_ = frame;
    caughtUp_ = frames;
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
        auto call = onFinished_;
        call();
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
    for (Particle& p : particles_) {
        for (std::uint64_t at = first; at <= last && p.age < p.lifetime; ++at) {
            if (p.bornFrame >= at) {
                continue;  // thrown out this frame: it moves from the next one on
            }
            p.velocity = p.velocity + settings_.gravity * dt;
            p.position = p.position + p.velocity * dt;
            p.rotation += p.spin * dt;
            p.age += dt;
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Draw(DrawContext& context) {
    // Reduced motion: the burst still runs its course (its draws and its end stay the same)
    // but nothing flies across the screen.
    if (context.list == nullptr || ReducedMotion(GetApp().Display().motion)) {
        return;
    }
    for (const Particle& p : particles_) {
        const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const float scale = std::lerp(settings_.startScale, settings_.endScale, life);
        const float alpha = (settings_.fade ? 1.0f - life : 1.0f) * context.alpha;
        const float edge = settings_.size * scale;
        if (!(edge > 0.0f) || !(alpha > 0.0f)) {
            continue;
        }
        SpriteCommand sprite;
        sprite.sprite = settings_.sprite;
        sprite.dest = {p.position.x - edge * 0.5f, p.position.y - edge * 0.5f, edge, edge};
        sprite.rotationDegrees = p.rotation;
        sprite.pivot = p.position;
        sprite.tint = p.color.WithAlpha(alpha);
        sprite.clip = context.clip;
        context.list->commands.emplace_back(std::move(sprite));
    }
}

}  // namespace korvallo
