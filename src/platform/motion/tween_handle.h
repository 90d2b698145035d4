#pragma once
// What a caller keeps of a tween: options set right after starting it, and a way to
// stop it. It never keeps the tween alive, so it is safe to hold after the node is gone.

#include <functional>
#include <memory>

#include "platform/motion/ease.h"
#include "platform/motion/tween_core.h"

namespace korvallo {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Waits this long before it begins (and before it reads its start value).
    TweenHandle& SetDelay(float seconds);
    // Runs on real time: goes on while the game's time scale is 0.
    TweenHandle& SetRealtime(bool realtime = true);
    // `count` passes (-1: until killed); yoyo plays every second pass backwards.
    TweenHandle& SetLoops(int count, LoopMode mode = LoopMode::kRestart);
    TweenHandle& SetEase(Ease ease);
    // Called once it reaches its end; never when it is killed or its node is destroyed.
    TweenHandle& OnComplete(std::function<void()> onComplete);
    // Wakes the sleepers of `signal` (which outlives the tween) once it reaches its end.
    TweenHandle& WakeOnComplete(WakeSignal& signal);

    // Stops it where it is; its completion is not called.
    void Kill();
    // Neither finished, killed nor gone with its node.
    bool IsActive() const;

    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

  private:
    std::weak_ptr<TweenCore> core_;
};

}  // namespace korvallo
