#include "platform/motion/frame_demand.h"

#include "platform/component.h"

namespace korvallo {

namespace {
Task WatchWhileBusy(std::function<bool()> busy) {
    // The predicate refers to the step's own copy: GCC 12 destroys an owning capture in a
    // co_await expression twice, which frees whatever the check holds on to.
    co_await WaitUntil([&busy] { return !busy(); });
}
}  // namespace

void FrameDemand::Request(Component& owner, std::function<bool()> busy) {
    if (task_ != 0 && owner.TaskRunning(task_)) {
        return;
    }
    task_ = owner.StartTask(WatchWhileBusy(std::move(busy)), "motion");
}

}  // namespace korvallo
