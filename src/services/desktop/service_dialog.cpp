/*
 * Turns a service's dialog text into an overlay request and the overlay's actions into one of
 * three outcomes. The panel is closed first and the outcome is posted as an event, so `done` never
 * runs inside the button's own handler.
 */
#include "services/desktop/service_dialog.h"

#include "services/desktop/service_overlay.h"

namespace korvallo {

bool OpenServiceDialog(const SimulatorKit& kit, const LivenessToken& life, DialogText text,
                       std::function<void(DialogOutcome)> done) {
    if (kit.overlay.IsOpen()) {
        return false;
    }
    OverlayRequest request;
    request.title = std::move(text.title);
    request.caption = std::move(text.caption);
    request.picture = std::move(text.picture);
    // A dialog that can only be closed gets a plain close button instead of accept / fail.
    const bool closeOnly = text.acceptLabel.empty();
    request.completeLabel = closeOnly ? "Close" : std::move(text.acceptLabel);
    request.failLabel = closeOnly ? "" : "Fail";
    request.owner = life;
    ServiceOverlay& overlay = kit.overlay;
    ServiceEvents& events = kit.events;
    // Captures the overlay and the event queue, not `kit`, which is only this call's parameter and
    // may be gone when a button is pressed.
    request.onAction = [&overlay, &events, life, done, closeOnly](OverlayAction action) {
        DialogOutcome outcome = DialogOutcome::kCancelled;
        if (action == OverlayAction::kComplete && !closeOnly) {
            outcome = DialogOutcome::kAccepted;
        } else if (action == OverlayAction::kFail) {
            // Close, and Complete on a close-only dialog, fall past the next test and stay
            // cancelled; other actions leave the panel open.
            outcome = DialogOutcome::kFailed;
        } else if (action != OverlayAction::kClose && action != OverlayAction::kComplete) {
            return;
        }
        overlay.Close();
        events.Post(life, 0.0, [done, outcome] {
            if (done) {
                done(outcome);
            }
        });
    };
    return overlay.Open(std::move(request));
}

}  // namespace korvallo
