/*
 * Hands out numbered review flows and lets each be launched once. RequestReviewFlow puts a new
 * number in open_ after the reply delay, and LaunchReviewFlow takes it out again before showing
 * the dialog, so a request must come before every launch.
 */
#include "services/desktop/simulated_review.h"

#include "services/desktop/service_dialog.h"

namespace korvallo {

void SimulatedReview::RequestReviewFlow(LivenessToken owner,
                                        std::function<void(const ReviewFlowResult&)> done) {
    kit_.events.Post(life_.Token(), kit_.config.answerSeconds, [this, owner, done] {
        ReviewFlowResult result;
        if (kit_.Online()) {
            result.ok = true;
            // Numbers start at 1 and are not reused; a request that fails offline consumes none.
            result.flow = ++lastFlow_;
            open_.insert(result.flow);
        } else {
            result.error = "offline";
        }
        kit_.Log(std::string("Store review (desktop): flow ") +
                 (result.ok ? "ready" : "failed: " + result.error));
        Answer(owner, done, result);
    });
}

void SimulatedReview::LaunchReviewFlow(int flow, LivenessToken owner,
                                       std::function<void(bool)> done) {
    const auto fail = [this, owner, done] {
        kit_.events.Post(life_.Token(), 0.0, [owner, done] { Answer(owner, done, false); });
    };
    // Erasing is both the check and the use: an unknown number or a second launch of the same one
    // removes nothing and fails. The number stays spent even if the dialog then cannot open.
    if (open_.erase(flow) == 0) {
        fail();
        return;
    }
    // The store never tells whether the player rated; closing the dialog is success too.
    const bool opened = OpenServiceDialog(
        kit_, life_.Token(), {"Rate Korvallo", "Enjoying the game?", "ui/star", "Submit"},
        [owner, done](DialogOutcome outcome) {
            // Accepted and cancelled both answer true; only a failed outcome answers false.
            Answer(owner, done, outcome != DialogOutcome::kFailed);
        });
    if (!opened) {
        fail();
    }
}

}  // namespace korvallo
