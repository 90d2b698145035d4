#include "platform/motion/frame_demand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/component.h"

namespace korvallo {

namespace {
Task WatchWhileBusy(std::function<bool()> busy, MotionEvents* motion) {
    // The predicate refers to the step's own copy: GCC 12 destroys an owning capture in a
    // co_await expression twice, which frees whatever the check holds on to.
    if (motion != nullptr) {
        co_await WaitUntilStill(*motion, [&busy] { return !busy(); });
    } else {
        co_await WaitUntil([&busy] { return !busy(); });
    }
}
}  // namespace

int FramesToReach(double now, double step, double target, int maxFrames) {
    // Far more than the rounding of summed frame deltas, far less than a frame.
    constexpr double kEarly = 1e-5;
    const double left = target - kEarly - now;
    if (!(left > 0.0)) {
        return 1;
    }
    if (!(step > 0.0) || !(target < std::numeric_limits<double>::infinity())) {
        return maxFrames;
    }
    const double frames = std::ceil(left / step);
    return frames >= static_cast<double>(maxFrames) ? maxFrames
                                                    : std::max(1, static_cast<int>(frames));
}

void FrameDemand::Request(Component& owner, std::function<bool()> busy) {
    Watch(owner, std::move(busy), nullptr);
}

void FrameDemand::Request(Component& owner, std::function<bool()> busy, MotionEvents& motion) {
    Watch(owner, std::move(busy), &motion);
}

void FrameDemand::Watch(Component& owner, std::function<bool()> busy, MotionEvents* motion) {
    if (task_ != 0 && owner.TaskRunning(task_)) {
        return;
    }
    task_ = owner.StartTask(WatchWhileBusy(std::move(busy), motion), "motion");
}

}  // namespace korvallo
