#include "ludo/screen/online_network_checker.h"

#include <chrono>

#include "core/game_context.h"
#include "platform/app.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

// The device's UTC clock to the second, so an absence across the hour counts in full.
std::int64_t UtcSeconds(App& app) {
    return std::chrono::floor<std::chrono::seconds>(app.Clock().UtcNow().time_since_epoch())
        .count();
}

}  // namespace

void OnlineNetworkChecker::OnEnable() {
    if (ludoOnline || EnsureAdsManager(GetApp()).Context().isOnlinneMode) {
        sceneLoaded_ = false;
        StartTask(Reachability(), "ReachabilityStep");
    }
}

Task OnlineNetworkChecker::Reachability() {
    for (;;) {
        if (!Net().IsReachable()) {
            if (!sceneLoaded_ && !leaving_) {
                sceneLoaded_ = true;
                leaving_ = true;
                GetToasts().ShowInApp("Internet Not Connected", kNotConnectedToastSeconds,
                                      ToastPosition::kBottomCenter);
                StartTask(LoadSceneAsync(), "LoadSceneAsync");
            }
            co_return;
        }
        co_await NextFrame();
    }
}

Task OnlineNetworkChecker::LoadSceneAsync() {
    std::shared_ptr<AsyncLoad> load = Scenes().LoadAsync(sceneName);
    if (load->isDone) {
        co_return;  // not registered; the scene manager has logged it
    }
    load->allowSceneActivation = false;
    // Polled here rather than through an awaited predicate: GCC 12 frees an owning capture of
    // the load inside co_await twice, which corrupted the heap as the match was left.
    while (!(load->progress > kActivationProgress)) {
        co_await NextFrame();
    }
    co_await Wait(kLostToastDelay);
    GetToasts().ShowInApp("Connection Lost", kLostToastSeconds, ToastPosition::kBottomCenter);
    co_await Wait(kLeaveDelay);
    load->allowSceneActivation = true;
}

void OnlineNetworkChecker::Update(float /*deltaTime*/) {
    if (leaveNow_) {
        leaveNow_ = false;
        Scenes().Load(sceneName);
    }
    Sleep();  // until the next return from the background asks to leave
}

void OnlineNetworkChecker::OnApplicationPause(bool paused) {
    App& app = GetApp();
    if (paused) {
        _Real_Time = UtcSeconds(app) + kAbsenceSeconds;
        wentToBackground_ = true;
        return;
    }
    if (!wentToBackground_) {
        return;
    }
    wentToBackground_ = false;
    if (UtcSeconds(app) > _Real_Time) {
        app.GetLog().Write("user return did not in time");
        // One leave per match: a leave for lost reachability already loading takes the
        // player out; a second load would replace the screen twice.
        if (leaving_) {
            return;
        }
        leaving_ = true;
        // The notice arrives while the app walks its components; the screen is replaced on
        // the first frame back instead of under that walk.
        leaveNow_ = true;
        Wake();
        return;
    }
    app.GetLog().Write("user return in time");
}

}  // namespace korvallo
