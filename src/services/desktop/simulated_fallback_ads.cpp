/*
 * Plays a second advertising network whose adverts are kept by placement name. Initialize must
 * succeed before a load can, and a load puts its placement in a set that Show takes it from. Show
 * runs the advert on the shared overlay, so it is refused while another panel is open. An advert
 * that ends without failing is reported as completed or skipped.
 */
#include "services/desktop/simulated_fallback_ads.h"

#include <memory>

#include "services/desktop/service_overlay.h"

namespace korvallo {

void SimulatedFallbackAds::Post(std::function<void()> call, double delay) {
    kit_.events.Post(life_.Token(), delay, std::move(call));
}

void SimulatedFallbackAds::Initialize(std::string gameId, bool testMode, LivenessToken owner,
                                      std::function<void(bool ok)> done) {
    Post(
        [this, gameId, testMode, owner, done] {
            const bool ok = kit_.Online() && !gameId.empty();
            // Once initialised it stays so: a later attempt that fails answers false but does not
            // undo the earlier success.
            initialized_ = initialized_ || ok;
            kit_.Log("Ads (desktop): fallback network " + gameId +
                     (testMode ? " (test mode)" : "") +
                     (ok ? " initialised" : " failed to initialise"));
            Answer(owner, done, ok);
        },
        kit_.config.answerSeconds);
}

void SimulatedFallbackAds::Load(const std::string& placement, LivenessToken owner,
                                AdLoadDone done) {
    Post(
        [this, placement, owner, done] {
            AdLoadResult result;
            if (!initialized_) {
                result.error = "not initialised";
            } else if (!kit_.Online()) {
                result.error = "offline";
            } else if (!kit_.Chance(kit_.config.fallbackFillRate)) {
                result.error = "no fill";
            } else {
                result.loaded = true;
                // A set holds a placement once, so loading it twice still gives a single show.
                loaded_.insert(placement);
            }
            kit_.Log("Ads (desktop): fallback " + placement +
                     (result.loaded ? " loaded" : " not loaded: " + result.error));
            Answer(owner, done, result);
        },
        kit_.config.loadSeconds);
}

bool SimulatedFallbackAds::IsLoaded(const std::string& placement) const {
    return loaded_.count(placement) != 0;
}

void SimulatedFallbackAds::Show(const std::string& placement, LivenessToken owner,
                                FallbackShowEvents events) {
    // Made before the checks because the failure answer and the overlay's callback both need the
    // events.
    auto shared = std::make_shared<FallbackShowEvents>(std::move(events));
    std::string why;
    if (loaded_.count(placement) == 0) {
        why = "not ready";
    } else if (kit_.overlay.IsOpen()) {
        why = "another advert is showing";
    } else if (!kit_.Online()) {
        why = "offline";
    } else {
        // Taken only when the show can start; the refusals above keep the advert for another try.
        // A failed draw below still uses it up.
        loaded_.erase(placement);
        if (kit_.Chance(kit_.config.failureRate)) {
            why = "failed to show";
        }
    }
    if (!why.empty()) {
        kit_.Log("Ads (desktop): fallback " + placement + " show failed: " + why);
        Post([owner, shared, why] { Answer(owner, shared->failed, why); });
        return;
    }
    OverlayRequest request;
    request.caption = "Fallback advert: " + placement;
    request.countdownSeconds = kit_.config.videoSeconds;
    request.countdownLabel = "Ends in";
    request.countdownDoneLabel = "Thanks for watching";
    request.selfCloseSeconds = kit_.config.selfCloseSeconds;
    request.skipLabel = "Skip";
    request.clickLabel = "Visit";
    // Remembers across actions that the countdown ended. It is shared because the overlay calls a
    // copy of the callback, and a value changed in that copy would be lost.
    auto watched = std::make_shared<bool>(false);
    // Clicks and the end of the countdown leave the panel open; the other actions close it and
    // post one final answer.
    request.onAction = [this, owner, shared, watched](OverlayAction action) {
        FallbackOutcome outcome = FallbackOutcome::kCompleted;
        switch (action) {
            case OverlayAction::kCountdownEnded:
                *watched = true;
                return;
            case OverlayAction::kClick:
                Post([owner, shared] { Answer(owner, shared->clicked); });
                return;
            case OverlayAction::kFail:
                kit_.overlay.Close();
                Post([owner, shared] { Answer(owner, shared->failed, "playback failed"); });
                return;
            // Complete counts as watched to the end even while the countdown is running.
            case OverlayAction::kComplete:
                break;
            // Skip is reported as skipped even after the countdown has ended, unlike the close
            // cross.
            case OverlayAction::kSkip:
                outcome = FallbackOutcome::kSkipped;
                break;
            default:  // closed by hand or by itself: skipped unless it ran to the end
                // With a 5 second video, closing at 3 seconds gives skipped and closing at 6 gives
                // completed.
                outcome = *watched ? FallbackOutcome::kCompleted : FallbackOutcome::kSkipped;
                break;
        }
        // Does nothing after a self-close, when the overlay has already closed itself.
        kit_.overlay.Close();
        Post([owner, shared, outcome] { Answer(owner, shared->completed, outcome); });
    };
    request.owner = life_.Token();
    kit_.overlay.Open(std::move(request));
    Post([owner, shared] { Answer(owner, shared->started); });
}

// Decided at once, with no load time and no event. A call made while offline also clears a banner
// shown earlier.
void SimulatedFallbackAds::ShowBanner(int /*height*/) {
    // The fallback banner is only a state here; the primary network draws the strips.
    bannerShown_ = initialized_ && kit_.Online();
}

}  // namespace korvallo
