#pragma once
// The primary advertising network as the game sees it: full-screen adverts (interstitial,
// rewarded video, app-open) that are loaded, then shown once, and banners. Every answer
// arrives on the main thread in a later frame, and only while its owner's token lives.

#include <functional>
#include <string>

#include "platform/liveness.h"

namespace korvallo {

enum class FullScreenAd { kInterstitial, kRewarded, kAppOpen };
enum class BannerSlot { kTop, kBottom, kAdaptiveTop, kAdaptiveBottom, kRectangle };

// An advert is asked for by its unit: the identifier the network knows the app's placement
// by. A unit it does not know finds no advert.
inline constexpr const char* kUnusedUnit = "unused";

// The units the networks publish for testing; each answers them with test adverts.
struct PublishedTestUnits {
    static constexpr const char* kAppOpen = "test/app-open";
    static constexpr const char* kBannerTop = "test/banner";
    static constexpr const char* kBannerBottom = "test/banner";
    static constexpr const char* kInterstitial = "test/interstitial";
    static constexpr const char* kRewarded = "test/rewarded";
};

struct AdLoadResult {
    bool loaded = false;
    std::string error;  // "no fill", "offline", ... when not loaded
};
using AdLoadDone = std::function<void(const AdLoadResult&)>;

// Interstitial: opened -> closed, or failed (nothing was shown).
struct InterstitialEvents {
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failed;
};

// Rewarded video: opening -> reward earned (only if watched to the end) -> closed, or failed.
struct RewardedEvents {
    std::function<void()> opening;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failed;
};

// App-open advert: presented -> dismissed, or presented -> failed, or failed alone when it
// could not be shown at all.
struct AppOpenEvents {
    std::function<void()> presented;
    std::function<void()> dismissed;
    std::function<void(const std::string& error)> failed;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // Starts the SDK; `done` follows in a later frame. Loads asked before that fail.
    virtual void Initialize(LivenessToken owner, std::function<void()> done) = 0;
    virtual bool Initialized() const = 0;

    // Fetches one advert of `kind` for `unit`; loading takes time and may find no fill. A
    // loaded advert stays until it is shown. `done` may be empty.
    virtual void Load(FullScreenAd kind, const std::string& unit, LivenessToken owner,
                      AdLoadDone done) = 0;
    virtual bool IsLoaded(FullScreenAd kind) const = 0;

    // Each show uses up the loaded advert of its kind; without one it fails.
    virtual void ShowInterstitial(LivenessToken owner, InterstitialEvents events) = 0;
    virtual void ShowRewarded(LivenessToken owner, RewardedEvents events) = 0;
    virtual void ShowAppOpen(LivenessToken owner, AppOpenEvents events) = 0;

    // Loads a fresh banner of `unit` into the slot and shows it when it arrives, replacing
    // the one there. `height` is in reference pixels; 0 takes the network's standard height.
    virtual void ShowBanner(BannerSlot slot, const std::string& unit, int height) = 0;
    // Hiding a slot that never loaded is fine.
    virtual void HideBanner(BannerSlot slot) = 0;
    virtual bool BannerShown(BannerSlot slot) const = 0;
};

}  // namespace korvallo
