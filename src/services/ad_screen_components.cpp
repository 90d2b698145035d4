#include "services/ad_screen_components.h"

#include "platform/app.h"

namespace korvallo {

void BannerAdaptiveTopNBottom::OnEnable() {
    AdsManager& ads = ads_.Get(GetApp());
    ads.ShowAdaptiveBannerTop(topSize);
    ads.ShowAdaptiveBannerBottom(bottomSize);
}

void BannerAdaptiveTopNBottom::OnDisable() {
    AdsManager& ads = ads_.Get(GetApp());
    ads.HideAdaptiveBannerTop();
    ads.HideAdaptiveBannerBottom();
}

void InterstitialOnHide::OnDisable() {
    // A screen being taken down hides its objects too; that is no request of the player's.
    if (!BeingDestroyed()) {
        ads_.Get(GetApp()).Showinterstitial();
    }
}

}  // namespace korvallo
