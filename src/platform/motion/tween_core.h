#pragma once
// The timeline of one tween or sequence: delay, loops and completion, shared by the
// node's runner that owns it and the sequence it may sit in. Subclasses say what a
// moment of one pass looks like.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/motion/ease.h"

namespace korvallo {

class WakeSignal;

enum class LoopMode {
    kRestart,  // each pass starts again from the beginning
    kYoyo,     // every second pass plays backwards
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- options ---
    void SetDelay(double seconds);
    // `count` passes; 0 or less than -1 count as one, -1 loops until killed.
    void SetLoops(int count, LoopMode mode);
    void SetRealtime(bool realtime) { realtime_ = realtime; }
    void SetOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
    // Wakes the sleepers of `signal` as it completes (after its completion's call), which
    // `signal` outlives. Unlike a call this is no event a jump must land on: a sleeper only
    // looks again at what stands, and finds the same at the next frame that runs.
    void SetWakeOnComplete(WakeSignal* signal) { wakeOnComplete_ = signal; }
    virtual void SetEase(Ease /*ease*/) {}

    // --- state ---
    bool Killed() const { return killed_; }
    bool Completed() const { return completed_; }
    bool Begun() const { return begun_; }
    bool Realtime() const { return realtime_; }
    // Stops without completing; a sequence stops its parts too.
    virtual void Kill() { killed_ = true; }

    // --- driving ---
    // Top level: moves on by `delta` seconds (`frames` times, as that many frames would add
    // it up, showing only the last moment); true once it completed or was killed.
    bool Advance(double delta, int frames = 1);
    // Top level: the time on its own clock (as Advance adds it up) of the next moment it
    // does more than change values: a call comes (its completion's, a part's, a sequence's)
    // or it begins and reads start values that something else may be changing meanwhile,
    // which `crowded` says of its own begin (other tweens run on the node). Infinity when
    // none is left; the present when it cannot tell (a looping sequence).
    double NextEvent(bool crowded) const { return NextEventAt(elapsed_, crowded); }
    double Elapsed() const { return elapsed_; }
    bool Looping() const { return loops_ != 1; }
    double Delay() const { return delay_; }
    // NextEvent on its own timeline (delay included) as shown at `time` (a sequence asks
    // its parts at their moment).
    virtual double NextEventAt(double time, bool crowded) const;
    // Inside a sequence: shows the moment `time` of its own timeline (delay included),
    // firing completion whenever it reaches its end.
    void Seek(double time) { SeekTo(time, false); }
    // Back to how it looked before it began (a restarting sequence replays it).
    void Rewind();
    // Length on a sequence's timeline: the delay and every pass (an endless loop counts once).
    double Length() const;

    // --- bookkeeping for the runner and sequences ---
    std::uint64_t createdFrame = 0;
    // Driven by the sequence that holds it instead of by its runner.
    bool InSequence() const { return !parent_.expired(); }
    // Whether `other` is this one or holds it, directly or through nested sequences.
    bool IsOrIsInside(const TweenCore* other) const;
    void SetParent(std::weak_ptr<TweenCore> parent) { parent_ = std::move(parent); }

  protected:
    TweenCore() = default;

    // Seconds of one pass.
    virtual double CycleDuration() const = 0;
    // First moment after the delay: read start values here, so a tween that follows
    // another starts from where that one left off.
    virtual void Begin() {}
    // Shows `cycleTime` (0..CycleDuration) of a pass; `forward` tells the direction.
    virtual void Render(double cycleTime, bool forward) = 0;
    // Shows the state before the pass began.
    virtual void RenderStart() = 0;
    // The earliest of `later`, the begin (if `crowded` and still to come) and the end's call.
    double NextBeginOrEnd(double later, bool crowded) const;
    // Its Length changed: the sequence holding it places its parts again. A length changes
    // only through the delay, the loops and (for a sequence) the items.
    void TimingChanged();
    // A part's Length changed (sequences).
    virtual void PartTimingChanged() {}

  private:
    void SeekTo(double time, bool topLevel);

    double delay_ = 0.0;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::kRestart;
    bool realtime_ = false;
    std::function<void()> onComplete_;
    WakeSignal* wakeOnComplete_ = nullptr;

    double elapsed_ = 0.0;   // top level only
    double position_ = 0.0;  // last shown moment
    long long cycleIndex_ = 0;
    bool begun_ = false;
    bool atEnd_ = false;
    bool completed_ = false;
    bool killed_ = false;
    std::weak_ptr<TweenCore> parent_;
};

}  // namespace korvallo
