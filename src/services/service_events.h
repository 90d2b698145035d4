#pragma once
// The services' main-thread dispatcher: answers are queued with a delay in real time and
// handed to the game in a later frame, in the order they were queued, dropped when their
// owner's token has died.

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/frame_time.h"
#include "platform/liveness.h"

namespace korvallo {

class ServiceEvents {
  public:
    // Due times and frames are read from `time`, which must outlive this queue.
    explicit ServiceEvents(const FrameTime& time) : time_(time) {}

    // `call` runs once `delaySeconds` of real time have passed, in the first delivery round
    // after the one following the post: never in the frame it was posted in. Two posts with
    // the same due time run in posting order.
    void Post(LivenessToken owner, double delaySeconds, std::function<void()> call);

    // Runs every due call whose owner lives; once a frame. Calls may post again; those wait
    // for a later round.
    void Deliver();

    bool Empty() const { return queue_.empty(); }
    // Told each time a post is queued, so the owner can make sure frames keep coming.
    void SetOnPost(std::function<void()> onPost) { onPost_ = std::move(onPost); }

  private:
    struct Pending {
        double due = 0.0;
        std::uint64_t postedRound = 0;
        LivenessToken owner;
        std::function<void()> call;
    };
    std::deque<Pending> queue_;  // by due time, posting order among equals
    std::function<void()> onPost_;
    const FrameTime& time_;
    std::uint64_t round_ = 0;
};

}  // namespace korvallo
