#pragma once
// Keeps the frame loop running while a motion component has something moving: the
// loop only idles when no timed step is waiting, so a small watch step stands in for
// the motion until it settles.

#include <functional>

#include "platform/scheduler.h"
#include "platform/task.h"

namespace korvallo {

class Component;

// How many frames of `step` seconds a clock at `now` takes to reach `target`, at least 1 and
// at most `maxFrames`; counted a hair early, so rounding never makes a motion's event late.
int FramesToReach(double now, double step, double target, int maxFrames);

// Motion that knows its next event (MotionEvents) and whether it still moves at all.
class WatchedMotion : public MotionEvents {
  public:
    virtual bool Moving() const = 0;

  protected:
    WatchedMotion() = default;
    ~WatchedMotion() = default;
    WatchedMotion(const WatchedMotion&) = default;
    WatchedMotion& operator=(const WatchedMotion&) = default;
};

class FrameDemand {
  public:
    // Starts the watch unless it already runs. It ends by itself once `busy` is false and,
    // like any timed step, when the owner is hidden or destroyed (motion stands still then).
    void Request(Component& owner, std::function<bool()> busy);
    // The same until `motion` stops moving; where nothing is drawn the frame loop jumps from
    // one of its events to the next (`motion` lives as long as `owner`). A pawn's walk asks
    // for each of its parts, and all but the first find the watch running.
    void Request(Component& owner, WatchedMotion& motion);

  private:
    bool Watching(const Component& owner) const;

    TaskId task_ = 0;
};

}  // namespace korvallo
