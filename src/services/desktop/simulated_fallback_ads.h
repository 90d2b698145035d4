#pragma once
// The fallback advertising network on the desktop: placements load with the configured
// time and fill rate, and play in the service overlay, where a person or a script picks
// completed, skipped or failed and may click the advert first.

#include <set>
#include <string>

#include "services/desktop/simulator_kit.h"
#include "services/fallback_ad_network.h"

namespace korvallo {

class SimulatedFallbackAds final : public FallbackAdNetwork {
  public:
    explicit SimulatedFallbackAds(SimulatorKit kit) : kit_(kit) {}

    void Initialize(std::string gameId, bool testMode, LivenessToken owner,
                    std::function<void(bool ok)> done) override;
    bool Initialized() const override { return initialized_; }
    void Load(const std::string& placement, LivenessToken owner, AdLoadDone done) override;
    bool IsLoaded(const std::string& placement) const override;
    void Show(const std::string& placement, LivenessToken owner,
              FallbackShowEvents events) override;
    void ShowBanner(int height) override;
    void HideBanner() override { bannerShown_ = false; }
    bool BannerShown() const override { return bannerShown_; }

  private:
    void Post(std::function<void()> call, double delay = 0.0);

    SimulatorKit kit_;
    bool initialized_ = false;
    bool bannerShown_ = false;
    std::set<std::string> loaded_;
    SimulatorLife life_;
};

}  // namespace korvallo
