#pragma once
// The store's in-app review flow: ask for a flow, then launch it. Whether a prompt is shown
// is the store's decision. Answers arrive in later frames on the main thread.

#include <functional>
#include <string>

#include "platform/liveness.h"

namespace korvallo {

struct ReviewFlowResult {
    bool ok = false;
    std::string error;
    int flow = 0;  // hand it back to LaunchReviewFlow
};

class StoreReview {
  public:
    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(LivenessToken owner,
                                   std::function<void(const ReviewFlowResult&)> done) = 0;
    // `done` gets false for a flow that was not requested or could not be launched.
    virtual void LaunchReviewFlow(int flow, LivenessToken owner,
                                  std::function<void(bool ok)> done) = 0;
};

}  // namespace korvallo
