#include "platform/motion/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/wake_signal.h"

namespace korvallo {

namespace {
// Frame deltas are floats summed up; a 0.5 s tween run for 30 frames of 1/60 s must end
// on the 30th frame, not the 31st.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void TweenCore::SetDelay(double seconds) {
    delay_ = seconds > 0.0 ? seconds : 0.0;
    TimingChanged();
}

void TweenCore::SetLoops(int count, LoopMode mode) {
    loops_ = count == -1 ? -1 : (count < 1 ? 1 : count);
    loopMode_ = mode;
    TimingChanged();
}

void TweenCore::TimingChanged() {
    if (auto parent = parent_.lock()) {
        parent->PartTimingChanged();
    }
}

bool TweenCore::IsOrIsInside(const TweenCore* other) const {
    for (const TweenCore* at = this; at != nullptr; at = at->parent_.lock().get()) {
        if (at == other) {
            return true;
        }
    }
    return false;
}

double TweenCore::Length() const {
    const double cycle = CycleDuration();
    const int passes = (loops_ < 0 || !(cycle > kTimeEpsilon)) ? 1 : loops_;
    return delay_ + cycle * passes;
}

bool TweenCore::Advance(double delta, int frames) {
    if (killed_ || completed_) {
        return true;
    }
    // Standing still (time scale 0) changes nothing once it began, so the node keeps any
    // value someone else gives it meanwhile.
    if (begun_ && !(delta > 0.0)) {
        return false;
    }
    for (int i = 0; i < frames; ++i) {
        elapsed_ += delta > 0.0 ? delta : 0.0;
    }
    SeekTo(elapsed_, true);
    return killed_ || completed_;
}

double TweenCore::NextBeginOrEnd(double later, bool crowded) const {
    if (killed_) {
        return later;
    }
    // Alone, a begin reads what stood still since the frame that made the tween, which a
    // jump's catching up reads the same; an end without a call only changes values.
    if (!begun_ && crowded) {
        return std::min(later, delay_);
    }
    const bool endless = loops_ < 0 && CycleDuration() > kTimeEpsilon && !InSequence();
    return atEnd_ || endless || !onComplete_ ? later : std::min(later, Length());
}

double TweenCore::NextEventAt(double /*time*/, bool crowded) const {
    // Between its begin and its end a plain tween only changes values, whatever its loops.
    return NextBeginOrEnd(std::numeric_limits<double>::infinity(), crowded);
}

void TweenCore::Rewind() {
    if (!begun_ || killed_) {
        return;
    }
    RenderStart();
    position_ = 0.0;
    cycleIndex_ = 0;
    atEnd_ = false;
}

void TweenCore::SeekTo(double time, bool topLevel) {
    if (killed_) {
        return;
    }
    // A part a sequence has already passed keeps its moment; showing it again would
    // overwrite the value a later (or, going backwards, earlier) part now sets.
    if (begun_ && time == position_) {
        return;
    }
    const bool forward = time >= position_;
    position_ = time;
    const double played = time - delay_;
    if (played < 0.0) {
        if (begun_) {
            RenderStart();  // a yoyoing sequence went back into this one's delay
            cycleIndex_ = 0;
            atEnd_ = false;
        }
        return;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
        if (killed_) {
            return;
        }
    }

    const double cycle = CycleDuration();
    // Passes too short to tell apart would only make the pass count overflow.
    const bool zeroLength = !(cycle > kTimeEpsilon);
    // Inside a sequence an endless loop plays once, so the sequence can end.
    const bool endless = loops_ < 0 && !zeroLength && topLevel;
    const long long passes = (zeroLength || loops_ < 0) ? 1 : loops_;
    const bool yoyo = loopMode_ == LoopMode::kYoyo;

    const bool end = !endless && (zeroLength || played + kTimeEpsilon >= cycle * passes);
    long long index = 0;
    double cycleTime = 0.0;
    if (end) {
        index = passes - 1;
        cycleTime = cycle;
    } else {
        index = static_cast<long long>(std::floor(std::min(played / cycle, 1e15)));
        cycleTime = played - static_cast<double>(index) * cycle;
        if (cycleTime < 0.0) {
            cycleTime = 0.0;
        }
    }

    if (index != cycleIndex_) {
        if (forward && index > cycleIndex_) {
            // Finish the pass being left, so its callbacks and its parts' ends all happen
            // even when one long frame jumps over the boundary.
            const bool wasBackwards = yoyo && (cycleIndex_ % 2 == 1);
            Render(wasBackwards ? 0.0 : cycle, !wasBackwards);
            if (killed_) {
                return;
            }
            if (!yoyo) {
                RenderStart();
            }
        }
        cycleIndex_ = index;
    }

    const bool backwards = yoyo && (index % 2 == 1);
    Render(backwards ? cycle - cycleTime : cycleTime, forward != backwards);
    if (killed_) {
        return;
    }

    if (!end) {
        atEnd_ = false;
        return;
    }
    if (atEnd_) {
        return;
    }
    atEnd_ = true;
    if (topLevel) {
        completed_ = true;
    }
    // Copies: the callback may replace or drop this tween's callback and wake.
    WakeSignal* wake = wakeOnComplete_;
    if (onComplete_) {
        auto call = onComplete_;
        call();
    }
    if (wake != nullptr) {
        wake->Notify();
    }
}

}  // namespace korvallo
