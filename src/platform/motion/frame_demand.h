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

class FrameDemand {
  public:
    // Starts the watch unless it already runs. It ends by itself once `busy` is false and,
    // like any timed step, when the owner is hidden or destroyed (motion stands still then).
    void Request(Component& owner, std::function<bool()> busy);
    // The same for motion that knows its next event: where nothing is drawn the frame loop
    // jumps from one such event to the next (`motion` lives as long as `owner`).
    void Request(Component& owner, std::function<bool()> busy, MotionEvents& motion);

  private:
    void Watch(Component& owner, std::function<bool()> busy, MotionEvents* motion);

    TaskId task_ = 0;
};

}  // namespace korvallo
