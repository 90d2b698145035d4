#pragma once
// Keeps the frame loop running while a motion component has something moving: the
// loop only idles when no timed step is waiting, so a small watch step stands in for
// the motion until it settles.

#include <functional>

#include "platform/scheduler.h"

namespace korvallo {

class Component;

class FrameDemand {
  public:
    // Starts the watch unless it already runs. It ends by itself once `busy` is false and,
    // like any timed step, when the owner is hidden or destroyed (motion stands still then).
    void Request(Component& owner, std::function<bool()> busy);

  private:
    TaskId task_ = 0;
};

}  // namespace korvallo
