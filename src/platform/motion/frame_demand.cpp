#include "platform/motion/frame_demand.h"

#include "platform/app.h"
#include "platform/component.h"

namespace korvallo {

namespace {
Task WatchWhileBusy(std::function<bool()> busy) {
    co_await WaitUntil([busy = std::move(busy)] { return !busy(); });
}
}  // namespace

void FrameDemand::Request(Component& owner, std::function<bool()> busy) {
    if (task_ != 0 && owner.GetApp().Tasks().IsRunning(task_)) {
        return;
    }
    task_ = owner.StartTask(WatchWhileBusy(std::move(busy)), "motion");
}

}  // namespace korvallo
