#include "platform/motion/camera_shake.h"

#include <cmath>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/random.h"

namespace korvallo {

namespace {
constexpr float kTwoPi = 6.28318530717959f;
}  // namespace

Random& CameraShake::Source() {
    return random_ != nullptr ? *random_ : Rand();
}

void CameraShake::FollowOutsideMoves() {
    const Vec2 now = GetNode().Position();
    if (!(now == applied_)) {
        rest_ = rest_ + (now - applied_);
        applied_ = now;
    }
}

void CameraShake::Shake(float seconds, float magnitude, float frequency) {
    if (!IsActiveAndEnabled()) {
        return;  // nobody would see it, and it would wake up shifted later
    }
    if (shaking_) {
        FollowOutsideMoves();
    } else {
        rest_ = GetNode().Position();
        applied_ = rest_;
    }
    shaking_ = true;
    elapsed_ = 0.0;
    seconds_ = seconds > 0.0f ? seconds : 0.0f;
    // Reduced motion keeps the shake's timing and draws but moves nothing.
    magnitude_ = ReducedMotion(GetApp().Display().motion) ? 0.0f : std::fabs(magnitude);
    frequency_ = frequency > 0.0f ? frequency : 24.0f;
    Random& random = Source();
    phaseX_ = random.Range(0.0f, kTwoPi);
    phaseY_ = random.Range(0.0f, kTwoPi);
    startFrame_ = Clock().Frame();
    frames_.Request(*this, [this] { return shaking_; });
}

void CameraShake::Stop() {
    if (!shaking_) {
        return;
    }
    shaking_ = false;
    Node& node = GetNode();
    const Vec2 now = node.Position();
    // Exactly the resting place unless someone else moved the node meanwhile; then
    // their move is kept and only the shake's offset comes off.
    node.SetPosition(now == applied_ ? rest_ : rest_ + (now - applied_));
}

void CameraShake::Update(float deltaTime) {
    if (!shaking_ || Clock().Frame() <= startFrame_) {
        return;
    }
    const float delta = realtime_ ? Clock().UnscaledDeltaTime() : deltaTime;
    if (!(delta > 0.0f)) {
        return;
    }
    elapsed_ += delta;
    if (elapsed_ + 1e-6 >= seconds_) {
        Stop();
        return;
    }
    FollowOutsideMoves();
    const float t = static_cast<float>(elapsed_);
    const float left = 1.0f - t / seconds_;
    const float amplitude = magnitude_ * left * left;
    // Two unrelated frequencies so the offset wanders instead of tracing a line.
    const Vec2 offset{amplitude * std::sin(phaseX_ + kTwoPi * frequency_ * t),
                      amplitude * std::sin(phaseY_ + kTwoPi * frequency_ * 0.77f * t)};
    applied_ = rest_ + offset;
    GetNode().SetPosition(applied_);
}

void CameraShake::OnDisable() {
    // A hidden screen must not come back shifted.
    Stop();
}

}  // namespace korvallo
