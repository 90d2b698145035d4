#pragma once
// Small components a screen or panel carries to ask the advertising adapter for banners and
// interstitials as it shows, hides or starts; they have no handlers.

#include "platform/component.h"
#include "services/ads_manager.h"

namespace korvallo {

// The standard top banner while the object is shown.
class BannerTopShow : public Component {
  public:
    const char* TypeName() const override { return "BannerTopShow"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override { ads_.Get(GetApp()).ShowBannerTop(); }
    void OnDisable() override { ads_.Get(GetApp()).HideBannerTop(); }

  private:
    AdsManagerRef ads_;
};

// Full-width banners of the configured heights at the top and bottom while shown.
class BannerAdaptiveTopNBottom : public Component {
  public:
    int topSize = 60;
    int bottomSize = 60;

    const char* TypeName() const override { return "BannerAdaptiveTopNBottom"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    AdsManagerRef ads_;
};

// One interstitial request when the object starts.
class InterstitialOnStart : public Component {
  public:
    const char* TypeName() const override { return "InterstitialOnStart"; }

  protected:
    void Start() override { ads_.Get(GetApp()).Showinterstitial(); }

  private:
    AdsManagerRef ads_;
};

// One interstitial request each time the object is hidden.
class InterstitialOnHide : public Component {
  public:
    const char* TypeName() const override { return "InterstitialOnHide"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnDisable() override;

  private:
    AdsManagerRef ads_;
};

}  // namespace korvallo
