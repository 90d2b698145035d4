#include "shell/loading_panel.h"

#include "platform/node.h"
#include "services/ads_manager.h"

namespace korvallo {

void LoadingPanel::OnEnable() {
    StartTask(Cover(), "LoadingPanel");
}

Task LoadingPanel::Cover() {
    if (dice != nullptr) {
        dice->SetActive(false);
    }
    if (cover != nullptr) {
        cover->SetActive(true);
    }
    if (AdsManager* ads = FindAdsManager(GetApp())) {
        if (requestInterstitial) {
            requestInterstitial();
        } else {
            ads->Showinterstitial();
        }
    }
    co_await Wait(kCoverSeconds);
    if (cover != nullptr) {
        cover->SetActive(false);
    }
    if (dice != nullptr) {
        dice->SetActive(true);
    }
}

}  // namespace korvallo
