#include "platform/motion/frame_demand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/component.h"

namespace korvallo {

namespace {
Task WatchWhileBusy(std::function<bool()> busy) {
    // The predicate refers to the step's own copy: GCC 12 destroys an owning capture in a
    // co_await expression twice, which frees whatever the check holds on to.
    co_await WaitUntil([&busy] { return !busy(); });
}

Task WatchWhileMoving(WatchedMotion* motion) {
    co_await WaitUntilStill(*motion, [motion] { return !motion->Moving(); });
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

bool FrameDemand::Watching(const Component& owner) const {
    return task_ != 0 && owner.TaskRunning(task_);
}

void FrameDemand::Request(Component& owner, std::function<bool()> busy) {
    if (!Watching(owner)) {
        task_ = owner.StartTask(WatchWhileBusy(std::move(busy)), "motion");
    }
}

void FrameDemand::Request(Component& owner, WatchedMotion& motion) {
    if (!Watching(owner)) {
        task_ = owner.StartTask(WatchWhileMoving(&motion), "motion");
    }
}

}  // namespace korvallo
