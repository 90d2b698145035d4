#pragma once
// The store's review flow on the desktop: a request answers with a flow (an error
// offline), and launching it shows a rating dialog on the service overlay.

#include <set>

#include "services/desktop/simulator_kit.h"
#include "services/store_review.h"

namespace korvallo {

class SimulatedReview final : public StoreReview {
  public:
    explicit SimulatedReview(SimulatorKit kit) : kit_(kit) {}

    void RequestReviewFlow(LivenessToken owner,
                           std::function<void(const ReviewFlowResult&)> done) override;
    void LaunchReviewFlow(int flow, LivenessToken owner,
                          std::function<void(bool ok)> done) override;

  private:
    SimulatorKit kit_;
    int lastFlow_ = 0;
    std::set<int> open_;  // requested and not launched yet
    SimulatorLife life_;
};

}  // namespace korvallo
