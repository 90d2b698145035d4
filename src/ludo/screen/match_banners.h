#pragma once
// The banner adverts the match screen shows and hides: the advertising adapter's banners on
// the screen, nothing at all in tests that put the silent base in.

#include "services/ads_manager.h"

namespace korvallo {

class App;

class MatchBanners {
  public:
    virtual ~MatchBanners() = default;
    virtual void ShowAdaptiveBannerTop(int /*size*/) {}
    virtual void HideAdaptiveBannerTop() {}
    virtual void HideAdaptiveBannerBottom() {}
    virtual void HideBannerTop() {}
};

// The adapter's own banners. Hiding never makes an adapter: a screen taken down with the
// app must not build one on the way out.
class AdapterMatchBanners final : public MatchBanners {
  public:
    explicit AdapterMatchBanners(App& app) : app_(app) {}
    void ShowAdaptiveBannerTop(int size) override {
        EnsureAdsManager(app_).ShowAdaptiveBannerTop(size);
    }
    void HideAdaptiveBannerTop() override { Hide(&AdsManager::HideAdaptiveBannerTop); }
    void HideAdaptiveBannerBottom() override { Hide(&AdsManager::HideAdaptiveBannerBottom); }
    void HideBannerTop() override { Hide(&AdsManager::HideBannerTop); }

  private:
    void Hide(void (AdsManager::*hide)()) {
        if (AdsManager* ads = FindAdsManager(app_)) {
            (ads->*hide)();
        }
    }

    App& app_;
};

}  // namespace korvallo
