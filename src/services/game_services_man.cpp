/*
 * Connects the game's buttons and labels to the platform services: achievement reports, the two
 * game-services screens, a sign-in status text, a blinking button picture and the review request.
 * The screens share ReadyToOpen, which either allows opening or deals with the obstacle itself.
 * Services are looked up through PlatformServices at each use, so nothing here stores a pointer to
 * them.
 */
#include "services/game_services_man.h"

#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"
#include "services/platform_services.h"

namespace korvallo {

void ReportAchievement(App& app, const std::string& id) {
    GameServices& games = PlatformServices::Of(app).Games();
    // A report made while signed out is dropped, not kept for later.
    if (games.SignedIn()) {
        // Nobody waits for the answer, so it needs no owner that lives.
        games.ReportAchievement(id, 100.0, LivenessToken(), {});
    }
}

// False means the press is finished: offline it has shown a toast, signed out it has started a
// sign-in. Callers just do nothing more.
bool GameServicesMan::ReadyToOpen() {
    App& app = GetApp();
    if (!app.Net().IsReachable()) {
        app.GetToasts().ShowInApp(kOffline, kToastSeconds, ToastPosition::kBottomCenter);
        return false;
    }
    GameServices& games = PlatformServices::Of(app).Games();
    if (games.SignedIn()) {
        return true;
    }
    // Its answer is not waited for: the screen opens on a later press.
    games.Authenticate(LivenessToken::Of(*this), [](bool) {});
    return false;
}

void GameServicesMan::ShowAchievement() {
    if (ReadyToOpen()) {
        PlatformServices::Of(GetApp()).Games().ShowAchievements();
    }
}

void GameServicesMan::ShowLeaderBoard() {
    if (ReadyToOpen()) {
        PlatformServices::Of(GetApp()).Games().ShowLeaderboard();
    }
}

// The text is set only on enabling, so a sign-in that completes while the label is showing appears
// the next time it is enabled.
void GameServicesStatus::OnEnable() {
    if (gameServicesStatus != nullptr) {
        gameServicesStatus->SetText(PlatformServices::Of(GetApp()).Games().SignedIn()
                                        ? "Status : Logged in"
                                        : "Status : Signed out");
    }
}

void LeaderboardButtonAnimation::OnEnable() {
    StartTask(Cycle(), "LeaderboardButton");
}

// Any index outside the list hides every image, which Cycle uses for its blank step. Null entries
// are skipped.
void LeaderboardButtonAnimation::ShowOnly(int index) {
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        if (images[i] != nullptr) {
            images[i]->SetActive(i == index);
        }
    }
}

// Three images give four equal steps: first, second, third, none. A null entry still takes its
// step, showing nothing.
Task LeaderboardButtonAnimation::Cycle() {
    while (true) {
        for (int i = 0; i < static_cast<int>(images.size()); ++i) {
            ShowOnly(i);
            co_await Wait(kStepSeconds);
        }
        ShowOnly(-1);
        // This wait also keeps an empty image list from looping forever without suspending.
        co_await Wait(kStepSeconds);
    }
}

void InAppReviewManager::RequestReview() {
    // One token covers both stages, so if this object goes away between the request and the
    // launch, the answer is dropped.
    const LivenessToken me = LivenessToken::Of(*this);
    PlatformServices::Of(GetApp()).Review().RequestReviewFlow(
        me, [this, me](const ReviewFlowResult& result) {
            // A failed request ends here silently, with no retry, and the launch result is ignored
            // too.
            if (result.ok) {
                PlatformServices::Of(GetApp()).Review().LaunchReviewFlow(result.flow, me,
                                                                         [](bool) {});
            }
        });
}

}  // namespace korvallo
