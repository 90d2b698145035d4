#include "shell/main_menu_banner.h"

#include "core/counters.h"
#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
#include "platform/app.h"
#include "platform/liveness.h"
#include "platform/node.h"
#include "rewards/seven_day_reward.h"
#include "services/ads_manager.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {

// The opening after which every menu opening asks for a review.
constexpr int kReviewAfterOpenings = 3;

}  // namespace

void MainMenuBanner::Start() {
    SettingsStore& store = Store();
    // 1.
    const SevenDayReward* reward =
        dailyrewards != nullptr ? dailyrewards->GetComponent<SevenDayReward>() : nullptr;
    // 2. A new player is greeted instead; the menu shows the greeting once its cover lifts,
    // where it can be seen.
    if (store.GetInt(keys::kWelcomeScreenShowed, 0) != 0 &&
        ReadCount(store, keys::kReviewindex) > kReviewAfterOpenings) {
        RequestReview();
    }
    // 3.
    MenuBannerValues& banner = Process().Get<MenuBannerValues>();
    if (banner.gameplayOpen && (store.GetInt(keys::kFirstTimeReward, 0) != 1 ||
                                (reward != nullptr && reward->CheckReward()))) {
        if (dailyrewards != nullptr && dailyrewards->ChildCount() > 0) {
            dailyrewards->Child(0)->SetActive(true);
        }
        banner.gameplayOpen = false;
    }
    // 4. Saturating, so a counter at its top neither wraps nor stops the menu.
    AddToCount(store, keys::kReviewindex, 1);
}

void MainMenuBanner::OnDisable() {
    // Never makes an adapter: the menu may be going down with the app.
    if (AdsManager* ads = FindAdsManager(GetApp())) {
        ads->HideBannerTop();
    }
}

void MainMenuBanner::RequestReview() {
    StoreReview& review = PlatformServices::Of(GetApp()).Review();
    const LivenessToken token = LivenessToken::Of(*this);
    review.RequestReviewFlow(token, [token, &review](const ReviewFlowResult& result) {
        if (!result.ok) {
            return;  // the store said no; nothing to tell the player
        }
        review.LaunchReviewFlow(result.flow, token, [](bool) {});
    });
    GetLog().Write("Review requested");
}

}  // namespace korvallo
