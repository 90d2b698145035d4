#pragma once
// The one persistent advertising object: it carries the game context across screen loads,
// paces interstitials (the first request of the process shows the app-open advert), plays
// rewarded videos with their four outcomes, shows and hides banners, and covers the screen
// with a short "loading" panel before a full-screen advert.

#include <functional>
#include <string>

#include "core/game_context.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/liveness.h"
#include "services/ad_network.h"

namespace korvallo {

class App;
class PlatformServices;

// Identifiers and looks; settings of the adapter.
struct AdsConfig {
    // Primary network units; an empty one becomes "unused" at start (outside test mode).
    std::string appOpenUnit = "korvallo/app-open";
    std::string bannerTopUnit = "korvallo/banner-top";
    std::string bannerBottomUnit = "korvallo/banner-bottom";
    std::string interstitialUnit = "korvallo/interstitial";
    std::string rewardedUnit = "korvallo/rewarded";
    std::string fallbackGameId = "4455661";
    std::string fallbackInterstitial = "Interstitial_Android";
    std::string fallbackRewarded = "Rewarded_Android";
    bool TestMode = false;
    int overlayTextSize = 100;
    Color overlayTextColor{0xFF, 0xFF, 0xFF, 0xFF};
};

// A rewarded video's outcomes; only one of them is called, and only while the owner lives.
struct RewardedCallbacks {
    std::function<void()> complete;
    std::function<void()> skiped;
    std::function<void()> clicked;
    std::function<void()> unknown;
};

class AdsManager : public Component {
  public:
    static constexpr const char* kNodeName = "AdsManager";
    static constexpr const char* kOverlayName = "AdLoadingOverlay";
    static constexpr const char* kOverlayText = "Please Wait,\n Ad is Loading...";
    static constexpr double ad_delay = 2.0;
    static constexpr double kOverlayLead = 0.5;
    static constexpr double kOverlayHold = 2.5;
    static constexpr double kFirstRewardedDelay = 2.0;
    static constexpr double kRewardedCloseWait = 0.5;
    static constexpr int kRewardIdle = -1;
    static constexpr int kRewardShown = 0;
    static constexpr int kRewardEarned = 2;

    // --- state (restarts with each launch) ---
    int appopenCount = 0;
    double delayTime = 0.0;
    int Reward_Result = kRewardIdle;

    GameContext& Context() { return context_; }
    const GameContext& Context() const { return context_; }

    // Applies before the first advertising call; identifiers are fixed from then on.
    void Configure(AdsConfig config) { config_ = std::move(config); }
    const AdsConfig& Config() const { return config_; }

    // --- operations used by the screens ---
    void Showinterstitial();
    void ShowRewarded(LivenessToken owner, RewardedCallbacks callbacks);
    void ShowBannerTop();
    void ShowBannerBottom();
    void ShowRectangle();
    void ShowAdaptiveBannerTop(int size);
    void ShowAdaptiveBannerBottom(int size);
    // Hiding a banner that never loaded is fine.
    void HideBannerTop();
    void HideBannerBottom();
    void HideRectangle();
    void HideAdaptiveBannerTop();
    void HideAdaptiveBannerBottom();
    void HideAllBanners();

    bool OverlayShown() const;
    // A rewarded video is between its request and its outcome.
    bool RewardedPending() const { return Reward_Result != kRewardIdle; }

    const char* TypeName() const override { return "AdsManager"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void Awake() override;

  private:
    enum class AdKind { kAppOpen, kInterstitial, kFallbackInterstitial };

    // The services once the app has installed them; nothing is asked of them before (a bare
    // simulation or test keeps the adapter silent).
    bool EnsureStarted();
    void BuildOverlay();
    void SetOverlay(bool shown);
    bool AdvertReady(AdKind kind) const;
    void ShowOverlayThen(AdKind kind);
    Task OverlayStep(AdKind kind);
    void ShowAdvert(AdKind kind);
    void RequestInterstitial();
    void RequestRewarded();
    void LoadFallback(const std::string& placement);
    void FinishPrimaryRewarded();
    const std::string& UnitFor(FullScreenAd kind) const;
    const std::string& UnitFor(BannerSlot slot) const;
    void Request(FullScreenAd kind, AdLoadDone done = {});
    void ShowSlot(BannerSlot slot, int height);
    void HideSlot(BannerSlot slot, bool withFallback);
    void EndRewarded(std::function<void()> RewardedCallbacks::*which);
    LivenessToken Me() const { return LivenessToken::Of(*this); }

    GameContext context_;
    AdsConfig config_;
    PlatformServices* services_ = nullptr;
    bool started_ = false;
    Node* overlay_ = nullptr;
    TaskId overlayStep_ = 0;
    LivenessToken rewardOwner_;
    RewardedCallbacks rewarded_;
};

// The instance under the app's persistent root, made on first use, so the context's defaults
// apply once per process however many screens ask for it.
AdsManager& EnsureAdsManager(App& app);
// Nothing when no screen has asked for it yet.
AdsManager* FindAdsManager(App& app);
// What a panel or screen that may have carried banners does as it goes: the adaptive top and
// bottom banners and the top banner are hidden. Never makes an adapter, so a screen taken
// down with the app builds none on the way out.
void HideCarriedBanners(App& app);

// A screen component's lookup of the adapter: searched for once, on first use, then kept
// for as long as that instance lives, so per-frame code reads the context through a pointer.
class AdsManagerRef {
  public:
    AdsManager& Get(App& app);

  private:
    AdsManager* ads_ = nullptr;
    LivenessToken life_;
};

}  // namespace korvallo
