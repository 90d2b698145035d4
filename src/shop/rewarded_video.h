#pragma once
// Plays one rewarded video and reports how it went through four outcomes. The advertising
// network is started and a video fetched first when none is ready, so a press always leads
// to a video or to a failure. Every outcome arrives in a later frame and only while `owner`
// lives.

#include <functional>

#include "platform/liveness.h"

namespace korvallo {

class App;

struct RewardedOutcomes {
    std::function<void()> complete;  // watched to the end: the reward is earned
    std::function<void()> skiped;    // closed before the end
    std::function<void()> clicked;   // the player left through the advert
    std::function<void()> unknown;   // no video could be loaded or played
};

void PlayRewardedVideo(App& app, LivenessToken owner, RewardedOutcomes outcomes);

}  // namespace korvallo
