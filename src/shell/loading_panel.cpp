/*
 * Each enabling starts a timed cover that hides the dice, asks for an interstitial if an
 * advertising manager exists, and undoes the hiding after kCoverSeconds or when the panel is
 * disabled sooner.
 */
#include "shell/loading_panel.h"

#include "platform/node.h"
#include "services/ads_manager.h"

namespace korvallo {

void LoadingPanel::OnEnable() {
    StartTask(Cover(), "LoadingPanel");
}

void LoadingPanel::OnDisable() {
    // Hidden before its 2 s (the screen moved on): the dice still come back.
    if (!BeingDestroyed()) {
        GiveDiceBack();
    }
}

void LoadingPanel::GiveDiceBack() {
    if (diceTaken_ && dice != nullptr) {
        dice->SetActive(true);
    }
    diceTaken_ = false;
}

Task LoadingPanel::Cover() {
    // Only dice that were showing are taken. Dice already hidden leave diceTaken_ false, so
    // GiveDiceBack does not reveal them.
    if (dice != nullptr && dice->ActiveSelf()) {
        dice->SetActive(false);
        diceTaken_ = true;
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
    GiveDiceBack();
}

}  // namespace korvallo
