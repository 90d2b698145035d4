/*
 * Takes a request for a rewarded video through whatever steps remain: initialize the network, load
 * an advert, show it. Each step continues in the callback of the one before, carrying the owner
 * token and the outcomes along. A failed load or a failed showing ends in the unknown outcome.
 */
#include "shop/rewarded_video.h"

#include <memory>

#include "services/platform_services.h"

namespace korvallo {

namespace {

void Call(const std::function<void()>& f) {
    if (f) {
        f();
    }
}

AdNetwork& Ads(App& app) {
    return PlatformServices::Of(app).Ads();
}

void Show(App& app, const LivenessToken& owner, const RewardedOutcomes& outcomes) {
    // Shared by two callbacks that run after this function has returned, so it cannot be a local
    // variable.
    auto earned = std::make_shared<bool>(false);
    RewardedEvents events;
    events.rewardEarned = [earned] { *earned = true; };
    // The reward is only noted when earned; the outcome is reported on closing, as complete if the
    // flag is set and skiped otherwise.
    events.closed = [earned, outcomes] { Call(*earned ? outcomes.complete : outcomes.skiped); };
    events.failed = [outcomes](const std::string&) { Call(outcomes.unknown); };
    Ads(app).ShowRewarded(owner, std::move(events));
}

void LoadAndShow(App& app, const LivenessToken& owner, const RewardedOutcomes& outcomes) {
    Ads(app).Load(FullScreenAd::kRewarded, owner,
                  [&app, owner, outcomes](const AdLoadResult& result) {
                      if (result.loaded) {
                          Show(app, owner, outcomes);
                      } else {
                          Call(outcomes.unknown);
                      }
                  });
}

}  // namespace

void PlayRewardedVideo(App& app, LivenessToken owner, RewardedOutcomes outcomes) {
    // The answers look the network up again when they arrive (a test may have swapped it);
    // the app outlives every answer, which only runs while `owner` does.
    AdNetwork& ads = Ads(app);
    if (ads.IsLoaded(FullScreenAd::kRewarded)) {
        Show(app, owner, outcomes);
    } else if (ads.Initialized()) {
        LoadAndShow(app, owner, outcomes);
    } else {
        ads.Initialize(owner, [&app, owner, outcomes] { LoadAndShow(app, owner, outcomes); });
    }
}

}  // namespace korvallo
