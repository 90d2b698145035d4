/*
 * Passes options and queries on to a tween that its runner owns, through a weak pointer locked for
 * one call at a time. When the tween is gone or the handle is empty, the setters do nothing and
 * still return the handle, so a chain of options needs no checks.
 */
#include "platform/motion/tween_handle.h"

namespace korvallo {

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto core = core_.lock()) {
        core->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealtime(bool realtime) {
    if (auto core = core_.lock()) {
        core->SetRealtime(realtime);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopMode mode) {
    if (auto core = core_.lock()) {
        core->SetLoops(count, mode);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto core = core_.lock()) {
        core->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
    if (auto core = core_.lock()) {
        core->SetOnComplete(std::move(onComplete));
    }
    return *this;
}

TweenHandle& TweenHandle::WakeOnComplete(WakeSignal& signal) {
    if (auto core = core_.lock()) {
        core->SetWakeOnComplete(&signal);
    }
    return *this;
}

void TweenHandle::Kill() {
    if (auto core = core_.lock()) {
        core->Kill();
    }
}

bool TweenHandle::IsActive() const {
    auto core = core_.lock();
    // A tween still waiting out its delay counts as active, since neither flag is set before it
    // ends.
    return core && !core->Killed() && !core->Completed();
}

}  // namespace korvallo
