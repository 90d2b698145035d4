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
    std::weak_ptr<TweenCore> handle = tween;
    tweens_.push_back(std::move(tween));
    Wake();
    KeepFrames();
    return handle;
}

void TweenRunner::KillAll() {
    // Killing only marks, and never adds to or takes from this list (a sequence marks its
    // parts too, which may sit in it): a frame's step lets the killed go.
    for (const auto& tween : tweens_) {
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
        frames_.Request(*this, *this);
    }
}

int TweenRunner::FramesUntilEvent(double realDelta, int maxFrames) const {
    const double scale = Clock().TimeScale();
    // With more than one tween on the node, one may be moving a value another begins from.
    const bool crowded = std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
                             return !t->Killed() && !t->Completed() && !t->InSequence();
                         }) > 1;
    int frames = maxFrames;
    for (const auto& tween : tweens_) {
        if (frames == 1) {
            break;
        }
        if (tween->Killed() || tween->Completed() || tween->InSequence()) {
            continue;
        }
        // The delta each frame hands the tween, as Update gives it.
        const double delta = tween->Realtime() ? static_cast<float>(realDelta)
                                               : static_cast<float>(realDelta * scale);
        frames = FramesToReach(tween->Elapsed(), delta, tween->NextEvent(crowded), frames);
    }
    return frames;
}

void TweenRunner::OnEnable() {
    KeepFrames();
}

void TweenRunner::CatchUp(int frames) {
    const FrameTime& time = Clock();
    if (caughtUpFrame_ == time.Frame()) {
        return;
    }
    caughtUpFrame_ = time.Frame();
    caughtUp_ = frames;
    Step(time, frames);
}

void TweenRunner::Update(float /*deltaTime*/) {
    if (tweens_.empty()) {
        Sleep();  // shown again with its tweens over: nothing to do until the next Add
        return;
    }
    const FrameTime& time = Clock();
    // A frame that stands for several (nothing drawn, no event between) moves through each.
    int frames = time.StepFrames();
    if (caughtUpFrame_ == time.Frame()) {
        frames -= caughtUp_;
    }
    Step(time, frames);
}

void TweenRunner::Step(const FrameTime& time, int frames) {
    if (frames <= 0) {
        return;
    }
    const std::uint64_t frame = time.Frame();
    // An index loop over shared copies: completion callbacks may start new tweens here
    // (they begin next frame) or kill any of these.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->Killed() || tween->Completed() || tween->InSequence() ||
            tween->createdFrame >= frame) {
            continue;
        }
        const double delta =
            tween->Realtime() ? time.FrameUnscaledDeltaTime() : time.FrameDeltaTime();
        if (tween->Advance(delta, frames) && tween->Completed()) {
            // A finished sequence lets go of its parts, which are finished too.
            tween->Kill();
        }
    }
    // Parts of sequences move with their sequence, wherever it runs: with none of its own
    // left, the runner has nothing to do until the next Add.
    bool ownWork = false;
    std::erase_if(tweens_, [&ownWork](const auto& t) {
        if (t->Killed()) {
            return true;
        }
        ownWork = ownWork || (!t->Completed() && !t->InSequence());
        return false;
    });
    if (!ownWork) {
        Sleep();
    }
}

void TweenRunner::OnDestroy() {
    KillAll();
    tweens_.clear();
}

}  // namespace korvallo
