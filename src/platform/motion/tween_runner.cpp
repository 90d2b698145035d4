#include "platform/motion/tween_runner.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

TweenRunner::~TweenRunner() {
    // Also reached without OnDestroy when the whole App goes away; a sequence elsewhere
    // that holds one of these tweens must never write to this node again.
    KillAll();
}

TweenRunner& TweenRunner::For(Node& node) {
    if (auto* runner = node.GetComponent<TweenRunner>()) {
        return *runner;
    }
    return node.AddComponent<TweenRunner>();
}

std::weak_ptr<TweenCore> TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdFrame = Clock().Frame();
    tweens_.push_back(tween);
    KeepFrames();
    return tween;
}

void TweenRunner::KillAll() {
    // Copied: killing a sequence kills its parts, which may sit in this same list.
    const auto tweens = tweens_;
    for (const auto& tween : tweens) {
        tween->Kill();
    }
}

bool TweenRunner::HasActive() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const auto& t) { return !t->Killed() && !t->Completed(); });
}

bool TweenRunner::HasOwnWork() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->Killed() && !t->Completed() && !t->InSequence();
    });
}

void TweenRunner::KeepFrames() {
    if (IsActiveAndEnabled() && HasOwnWork()) {
        frames_.Request(*this, [this] { return HasOwnWork(); });
    }
}

void TweenRunner::OnEnable() {
    KeepFrames();
}

void TweenRunner::Update(float deltaTime) {
    const FrameTime& time = Clock();
    const std::uint64_t frame = time.Frame();
    // An index loop over shared copies: completion callbacks may start new tweens here
    // (they begin next frame) or kill any of these.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->Killed() || tween->Completed() || tween->InSequence() ||
            tween->createdFrame >= frame) {
            continue;
        }
        const double delta = tween->Realtime() ? time.UnscaledDeltaTime() : deltaTime;
        if (tween->Advance(delta) && tween->Completed()) {
            // A finished sequence lets go of its parts, which are finished too.
            tween->Kill();
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->Killed(); });
}

void TweenRunner::OnDestroy() {
    KillAll();
    tweens_.clear();
}

}  // namespace korvallo
