#include "services/service_events.h"

#include <algorithm>

namespace korvallo {

void ServiceEvents::Post(LivenessToken owner, double delaySeconds, std::function<void()> call) {
    Pending pending;
    pending.due = time_.RealTime() + std::max(0.0, delaySeconds);
    pending.postedRound = round_;
    pending.owner = std::move(owner);
    pending.call = std::move(call);
    // After every entry due at the same time or earlier, so equal times keep posting order.
    const auto at = std::upper_bound(queue_.begin(), queue_.end(), pending.due,
                                     [](double due, const Pending& p) { return due < p.due; });
    queue_.insert(at, std::move(pending));
    if (onPost_) {
        onPost_();
    }
}

void ServiceEvents::Deliver() {
    const double now = time_.RealTime();
    const std::uint64_t round = round_++;
    // A button press comes before the frame's time advances, so frame numbers cannot tell
    // "posted this frame" apart; delivery rounds can: only what was posted before the
    // previous round is due. Entries posted during a call carry a later round; one at the
    // front stops the loop, keeping the order of what follows.
    while (!queue_.empty() && queue_.front().due <= now && queue_.front().postedRound < round) {
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        if (next.call && next.owner.Alive()) {
            next.call();
        }
    }
}

}  // namespace korvallo
