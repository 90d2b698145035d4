#pragma once
// The primary advertising network on the desktop: loads take the configured time and may
// find no fill (always none offline); a shown advert is the service overlay; banners are
// strips at the screen's edges that let touches through, so they never hide game buttons.

#include <array>
#include <string>

#include "services/ad_network.h"
#include "services/desktop/service_overlay.h"
#include "services/desktop/simulator_kit.h"

namespace korvallo {

class Node;

class SimulatedAdNetwork final : public AdNetwork {
  public:
    // Banner strips are made under `bannerParent`.
    SimulatedAdNetwork(SimulatorKit kit, Node& bannerParent);
    ~SimulatedAdNetwork() override;

    void Initialize(LivenessToken owner, std::function<void()> done) override;
    bool Initialized() const override { return initialized_; }
    void Load(FullScreenAd kind, const std::string& unit, LivenessToken owner,
              AdLoadDone done) override;
    bool IsLoaded(FullScreenAd kind) const override;
    void ShowInterstitial(LivenessToken owner, InterstitialEvents events) override;
    void ShowRewarded(LivenessToken owner, RewardedEvents events) override;
    void ShowAppOpen(LivenessToken owner, AppOpenEvents events) override;
    void ShowBanner(BannerSlot slot, const std::string& unit, int height) override;
    void HideBanner(BannerSlot slot) override;
    bool BannerShown(BannerSlot slot) const override;

  private:
    static constexpr size_t kKinds = 3;
    static constexpr size_t kSlots = 5;

    // Why a show cannot start now, or empty; uses up the loaded advert when it can.
    std::string TakeLoaded(FullScreenAd kind);
    // The overlay of a full-screen video of `kind`, with the countdown's labels.
    OverlayRequest VideoRequest(FullScreenAd kind, const char* countdownLabel,
                                const char* doneLabel) const;
    void Fail(const LivenessToken& owner, std::function<void(const std::string&)> failed,
              std::string error);
    void Post(std::function<void()> call, double delay = 0.0);
    Node& BannerNode(BannerSlot slot);

    SimulatorKit kit_;
    Node& bannerParent_;
    bool initialized_ = false;
    std::array<bool, kKinds> loaded_{};
    std::array<std::string, kKinds> loadedUnit_{};  // the unit each loaded advert came for
    std::array<int, kSlots> bannerRequest_{};       // bumps on each show or hide of the slot
    std::array<Node*, kSlots> banners_{};
    SimulatorLife life_;
};

}  // namespace korvallo
