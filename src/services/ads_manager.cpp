/*
 * Runs the app's adverts over two networks, a primary one and a fallback. Show and hide requests
 * first pass through EnsureStarted, which finds the services, settles the unit identifiers and
 * starts both networks once. Interstitials go from pacing to a readiness check, then to a timed
 * cover, then to the advert itself. A rewarded video keeps its owner and callbacks in this object
 * until EndRewarded clears them and calls at most one. The free functions at the end find or
 * create the holder node, and AdsManagerRef caches the result for screen components.
 */
#include "services/ads_manager.h"

#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {

constexpr Color kOverlayBackdrop{0x0B, 0x0C, 0x18, 0xFF};

// A holder that is about to be destroyed no longer counts.
Node* LiveHolder(App& app) {
    // A holder waiting to be destroyed can still be among the children beside its replacement, so
    // a match by name alone could return the dying one.
    for (const auto& child : app.PersistentRoot().Children()) {
        if (child->Name() == AdsManager::kNodeName && !child->IsDestroyPending()) {
            return child.get();
        }
    }
    return nullptr;
}

void UseOrUnused(std::string& unit) {
    if (unit.empty()) {
        unit = kUnusedUnit;
    }
}

}  // namespace

void AdsManager::Awake() {
    BuildOverlay();
    // The services may not be installed yet. A false result can be ignored here because later show
    // and hide requests try again.
    EnsureStarted();
}

// Builds the cover once and leaves it hidden, whether or not services exist; from then on
// SetOverlay only switches it on and off.
void AdsManager::BuildOverlay() {
    // The holder spans the screen so its cover can.
    GetNode().Stretch();
    Node& overlay = GetNode().CreateChild(kOverlayName);
    overlay.Stretch();
    // Opaque and on top of everything, so nothing under it takes a tap while it shows.
    overlay.AddComponent<RoundedRect>(kOverlayBackdrop).SetRaycastTarget(true);
    overlay.SetBlocksInput(true);
    Text& text = ui::AddText(overlay, "Text", kOverlayText, {540.0f, 960.0f}, {1080.0f, 400.0f},
                             config_.overlayTextSize, config_.overlayTextColor);
    text.SetBestFit(true, 40);
    overlay.SetActive(false);
    overlay_ = &overlay;
}

// Tells whether the services can be used; once it has returned true, services_ is not null. While
// PlatformServices is not found nothing is changed, so the next call searches again. After the
// first success it returns at once.
bool AdsManager::EnsureStarted() {
    if (started_) {
        return true;
    }
    services_ = PlatformServices::Find(GetApp());
    if (services_ == nullptr) {
        return false;
    }
    // Set before the networks are initialised, so a nested call during the setup returns early
    // instead of starting them twice.
    started_ = true;
    App& app = GetApp();
    app.GetLog().Write("Adsmanager started");
    // Test mode replaces all five primary units, configured ones included. Otherwise only the
    // empty ones are changed.
    if (config_.TestMode) {
        config_.appOpenUnit = PublishedTestUnits::kAppOpen;
        config_.bannerTopUnit = PublishedTestUnits::kBannerTop;
        config_.bannerBottomUnit = PublishedTestUnits::kBannerBottom;
        config_.interstitialUnit = PublishedTestUnits::kInterstitial;
        config_.rewardedUnit = PublishedTestUnits::kRewarded;
    } else {
        for (std::string* unit :
             {&config_.appOpenUnit, &config_.bannerTopUnit, &config_.bannerBottomUnit,
              &config_.interstitialUnit, &config_.rewardedUnit}) {
            UseOrUnused(*unit);
        }
    }
    // The first primary loads wait for this ready callback. The rewarded one is held back a
    // further kFirstRewardedDelay, 2 seconds, so it does not start together with the app-open and
    // interstitial loads.
    services_->Ads().Initialize(Me(), [this] {
        Request(FullScreenAd::kAppOpen, [this](const AdLoadResult& r) {
            if (!r.loaded) {
                GetLog().Write("App-open advert not loaded: " + r.error);
            }
        });
        RequestInterstitial();
        InvokeRealtime("FirstRewarded", kFirstRewardedDelay, [this] { RequestRewarded(); });
    });
    services_->FallbackAds().Initialize(config_.fallbackGameId, config_.TestMode, Me(),
                                        [this](bool ok) {
                                            if (ok) {
                                                LoadFallback(config_.fallbackRewarded);
                                                LoadFallback(config_.fallbackInterstitial);
                                            }
                                        });
    app.Device().Awake().Set(true);
    return true;
}

// --- interstitials ---

void AdsManager::Showinterstitial() {
    if (!EnsureStarted()) {
        return;
    }
    // Real time keeps the gap running while the game is paused. For example, a first request at
    // 10.0 sets delayTime; one at 11.5 shows nothing, since 1.5 is under ad_delay, and leaves
    // delayTime alone; one at 12.0 passes and starts a new gap.
    const double now = Clock().RealTime();
    if (appopenCount == 0) {
        // The gap also runs from this first request, so a second one right behind it cannot
        // put an interstitial over the app-open advert.
        delayTime = now;
        ShowOverlayThen(AdKind::kAppOpen);
    } else if (now - delayTime >= ad_delay) {
        delayTime = now;
        FallbackAdNetwork& fallback = services_->FallbackAds();
        if (services_->Ads().IsLoaded(FullScreenAd::kInterstitial)) {
            ShowOverlayThen(AdKind::kInterstitial);
        } else if (!fallback.Initialized()) {
            fallback.Initialize(config_.fallbackGameId, true, Me(), [this](bool ok) {
                if (ok) {
                    LoadFallback(config_.fallbackRewarded);
                    LoadFallback(config_.fallbackInterstitial);
                }
            });
            RequestInterstitial();
            return;  // not counted
        } else {
            // The primary network has nothing loaded, so the fallback gets this turn while a new
            // primary interstitial is requested for a later one.
            ShowOverlayThen(AdKind::kFallbackInterstitial);
            RequestInterstitial();
        }
    }
    // Counts requests, not adverts shown. One that falls inside the gap or finds no advert ready
    // is counted too, so the app-open advert is tried only by a request that finds zero.
    ++appopenCount;
}

// Reads services_ without a check, so EnsureStarted must have succeeded first. The app-open advert
// must be loaded and the network reachable as well.
bool AdsManager::AdvertReady(AdKind kind) const {
    switch (kind) {
        case AdKind::kAppOpen:
            return Net().IsReachable() && services_->Ads().IsLoaded(FullScreenAd::kAppOpen);
        case AdKind::kInterstitial:
            return services_->Ads().IsLoaded(FullScreenAd::kInterstitial);
        case AdKind::kFallbackInterstitial:
            return services_->FallbackAds().IsLoaded(config_.fallbackInterstitial);
    }
    return false;
}

void AdsManager::ShowOverlayThen(AdKind kind) {
    // "Ad is Loading" over a screen that no advert will follow would only freeze it.
    if (!AdvertReady(kind)) {
        return;
    }
    // The earlier step would otherwise hide the new cover too soon. With covers begun at 0 s and
    // 2.2 s, the first would end at 3.0 s, only 0.3 s after the second asked for its advert.
    if (overlayStep_ != 0) {
        StopTask(overlayStep_);
    }
    overlayStep_ = StartTask(OverlayStep(kind), "AdOverlay");
}

// The cover goes up at 0 s, the advert is asked for at 0.5 s, and the cover comes down at 3.0 s if
// nothing has hidden it before. That last step is needed because an advert might report neither a
// show nor an error.
Task AdsManager::OverlayStep(AdKind kind) {
    SetOverlay(true);
    // Real time: a paused game must not keep the cover up.
    co_await WaitRealtime(kOverlayLead);
    ShowAdvert(kind);
    co_await WaitRealtime(kOverlayHold);
    SetOverlay(false);
}

void AdsManager::SetOverlay(bool shown) {
    if (overlay_ != nullptr) {
        overlay_->SetActive(shown);
    }
}

bool AdsManager::OverlayShown() const {
    return overlay_ != nullptr && overlay_->ActiveSelf();
}

void AdsManager::ShowAdvert(AdKind kind) {
    // Hiding twice does no harm, so the network callbacks and the timed end of OverlayStep may
    // come in either order.
    auto hide = [this] { SetOverlay(false); };
    auto hideOnError = [this](const std::string& error) {
        GetLog().Write("Advert not shown: " + error);
        SetOverlay(false);
    };
    switch (kind) {
        case AdKind::kAppOpen:
            // Checked again because the connection can drop during the half second of cover.
            // Returning is enough: OverlayStep still takes the cover down.
            if (!Net().IsReachable()) {
                return;
            }
            // Only this kind of advert takes the banners down, and they stay down until something
            // asks for them again.
            HideAllBanners();
            services_->Ads().ShowAppOpen(Me(), {hide, hide, hideOnError});
            break;
        case AdKind::kInterstitial:
            services_->Ads().ShowInterstitial(Me(), {hide, {}, hide, hideOnError});
            // The one just shown is used up; fetch the next.
            RequestInterstitial();
            break;
        case AdKind::kFallbackInterstitial:
            services_->FallbackAds().Show(config_.fallbackInterstitial, Me(),
                                          {hide, hide,
                                           [this](FallbackOutcome outcome) {
                                               if (outcome == FallbackOutcome::kCompleted) {
                                                   LoadFallback(config_.fallbackInterstitial);
                                               }
                                           },
                                           [this, hideOnError](const std::string& error) {
                                               hideOnError(error);
                                               LoadFallback(config_.fallbackInterstitial);
                                           }});
            break;
    }
}

const std::string& AdsManager::UnitFor(FullScreenAd kind) const {
    switch (kind) {
        case FullScreenAd::kAppOpen:
            return config_.appOpenUnit;
        case FullScreenAd::kRewarded:
            return config_.rewardedUnit;
        case FullScreenAd::kInterstitial:
            break;
    }
    return config_.interstitialUnit;
}

// The medium rectangle shares the bottom banner's unit; both adaptive banners the top one's.
const std::string& AdsManager::UnitFor(BannerSlot slot) const {
    switch (slot) {
        case BannerSlot::kBottom:
        case BannerSlot::kRectangle:
            return config_.bannerBottomUnit;
        case BannerSlot::kTop:
        case BannerSlot::kAdaptiveTop:
        case BannerSlot::kAdaptiveBottom:
            break;
    }
    return config_.bannerTopUnit;
}

// An empty done is allowed: the interstitial and rewarded loads pass none, so their failures are
// not logged from here.
void AdsManager::Request(FullScreenAd kind, AdLoadDone done) {
    services_->Ads().Load(kind, UnitFor(kind), Me(), std::move(done));
}

void AdsManager::RequestInterstitial() {
    Request(FullScreenAd::kInterstitial);
}

void AdsManager::RequestRewarded() {
    Request(FullScreenAd::kRewarded);
}

void AdsManager::LoadFallback(const std::string& placement) {
    services_->FallbackAds().Load(placement, Me(), {});
}

// --- rewarded videos ---

void AdsManager::ShowRewarded(LivenessToken owner, RewardedCallbacks callbacks) {
    // This return and the next drop the new callbacks without calling any, so an owner cannot
    // count on hearing back. RewardedPending tells beforehand whether a video is still out.
    if (!EnsureStarted()) {
        GetLog().Write("No advertising service: no rewarded video");
        return;
    }
    // A second request while one video is still out would take its callbacks away.
    if (RewardedPending()) {
        GetLog().Write("A rewarded video is already showing");
        return;
    }
    // The state is stored before either network is asked, so a callback finds it in place. From
    // here the request counts as pending, and every outcome has to reach EndRewarded, or later
    // rewarded requests are refused.
    rewardOwner_ = std::move(owner);
    rewarded_ = std::move(callbacks);
    Reward_Result = kRewardShown;
    AdNetwork& ads = services_->Ads();
    if (ads.IsLoaded(FullScreenAd::kRewarded)) {
        // The earned callback only marks Reward_Result. The owner is told after the advert has
        // closed, so its reward code does not run under the video.
        ads.ShowRewarded(Me(), {{},
                                [this] { Reward_Result = kRewardEarned; },
                                [this] {
                                    // Half a second of real time lets an earned signal that
                                    // arrives just after the close still count.
                                    InvokeRealtime("RewardedClosed", kRewardedCloseWait,
                                                   [this] { FinishPrimaryRewarded(); });
                                },
                                [this](const std::string& error) {
                                    GetLog().Write("Rewarded video failed: " + error);
                                    // The next load is requested before the outcome is delivered,
                                    // so a callback that wants another video finds a load already
                                    // asked for.
                                    RequestRewarded();
                                    EndRewarded(&RewardedCallbacks::unknown);
                                }});
        return;
    }
    // No primary video is loaded, so the fallback takes the request without a readiness check; an
    // error it reports ends as unknown. The primary load at the end prepares for a later request.
    services_->FallbackAds().Show(config_.fallbackRewarded, Me(),
                                  {{},
                                   {},
                                   [this](FallbackOutcome outcome) {
                                       LoadFallback(config_.fallbackRewarded);
                                       // Here a skipped video is reported to the owner, unlike on
                                       // the primary network, where closing early ends without a
                                       // callback.
                                       switch (outcome) {
                                           case FallbackOutcome::kCompleted:
                                               EndRewarded(&RewardedCallbacks::complete);
                                               break;
                                           case FallbackOutcome::kSkipped:
                                               EndRewarded(&RewardedCallbacks::skiped);
                                               break;
                                           case FallbackOutcome::kUnknown:
                                               EndRewarded(&RewardedCallbacks::unknown);
                                               break;
                                       }
                                   },
                                   [this](const std::string& error) {
                                       GetLog().Write("Rewarded video failed: " + error);
                                       LoadFallback(config_.fallbackRewarded);
                                       EndRewarded(&RewardedCallbacks::unknown);
                                   }});
    RequestRewarded();
}

// Decides by Reward_Result alone: kRewardEarned leads to complete, while kRewardShown, unchanged
// since ShowRewarded set it, ends quietly. The quiet ending still goes through EndRewarded, since
// that is what frees the manager for the next video.
void AdsManager::FinishPrimaryRewarded() {
    const bool earned = Reward_Result == kRewardEarned;
    RequestRewarded();
    if (earned) {
        EndRewarded(&RewardedCallbacks::complete);
    } else {
        // Closed before the end: nothing is paid and nothing is said.
        EndRewarded(nullptr);
    }
}

// Takes a pointer to a member of RewardedCallbacks, so the choice can be applied to the moved-out
// set after rewarded_ has been cleared. A null choice, a dead owner or an empty slot means no
// call, but the state is reset in each case.
void AdsManager::EndRewarded(std::function<void()> RewardedCallbacks::*which) {
    // Cleared first: the callback may ask for the next video.
    RewardedCallbacks callbacks = std::move(rewarded_);
    LivenessToken owner = std::move(rewardOwner_);
    rewarded_ = {};
    rewardOwner_ = {};
    Reward_Result = kRewardIdle;
    // The owner is checked at this last moment because it may have been destroyed while the video
    // played, and callbacks such as those of AdsControl and RewardedAds capture a raw this.
    if (which != nullptr && owner.Alive() && callbacks.*which) {
        (callbacks.*which)();
    }
}

// --- banners ---

void AdsManager::ShowSlot(BannerSlot slot, int height) {
    // Without services the request is dropped, not remembered, so the banner does not appear by
    // itself once they are installed.
    if (EnsureStarted()) {
        services_->Ads().ShowBanner(slot, UnitFor(slot), height);
    }
}

void AdsManager::HideSlot(BannerSlot slot, bool withFallback) {
    if (EnsureStarted()) {
        services_->Ads().HideBanner(slot);
        // The fallback's HideBanner takes no slot, so hiding either adaptive banner makes the same
        // call for both.
        if (withFallback) {
            services_->FallbackAds().HideBanner();
        }
    }
}

// The fixed kinds pass a height of 0; only the two adaptive ones carry a size from the caller.
void AdsManager::ShowBannerTop() {
    ShowSlot(BannerSlot::kTop, 0);
}

void AdsManager::ShowBannerBottom() {
    ShowSlot(BannerSlot::kBottom, 0);
}

void AdsManager::ShowRectangle() {
    ShowSlot(BannerSlot::kRectangle, 0);
}

void AdsManager::ShowAdaptiveBannerTop(int size) {
    ShowSlot(BannerSlot::kAdaptiveTop, size);
}

void AdsManager::ShowAdaptiveBannerBottom(int size) {
    ShowSlot(BannerSlot::kAdaptiveBottom, size);
}

void AdsManager::HideBannerTop() {
    HideSlot(BannerSlot::kTop, false);
}

void AdsManager::HideBannerBottom() {
    HideSlot(BannerSlot::kBottom, false);
}

void AdsManager::HideRectangle() {
    HideSlot(BannerSlot::kRectangle, false);
}

// The adaptive banners may come from the second network too.
void AdsManager::HideAdaptiveBannerTop() {
    HideSlot(BannerSlot::kAdaptiveTop, true);
}

void AdsManager::HideAdaptiveBannerBottom() {
    HideSlot(BannerSlot::kAdaptiveBottom, true);
}

// Names all five slots one by one. A slot added to BannerSlot needs a call here too, or its banner
// would stay up when the app-open advert is shown.
void AdsManager::HideAllBanners() {
    HideBannerTop();
    HideBannerBottom();
    HideRectangle();
    HideAdaptiveBannerTop();
    HideAdaptiveBannerBottom();
}

// --- the holder ---

AdsManager* FindAdsManager(App& app) {
    Node* holder = LiveHolder(app);
    return holder != nullptr ? holder->GetComponent<AdsManager>() : nullptr;
}

void HideCarriedBanners(App& app) {
    if (AdsManager* ads = FindAdsManager(app)) {
        ads->HideAdaptiveBannerTop();
        ads->HideAdaptiveBannerBottom();
        ads->HideBannerTop();
    }
}

AdsManager& EnsureAdsManager(App& app) {
    Node* holder = LiveHolder(app);
    if (holder == nullptr) {
        holder = &app.PersistentRoot().CreateChild(AdsManager::kNodeName);
    }
    // The holder and its component are looked for separately, so a live holder without an
    // AdsManager is completed instead of getting a second node of the same name.
    if (auto* existing = holder->GetComponent<AdsManager>()) {
        return *existing;
    }
    return holder->AddComponent<AdsManager>();
}

AdsManager& AdsManagerRef::Get(App& app) {
    // The pointer alone cannot tell that its target has been destroyed, so the token is asked as
    // well. After a loss the next call finds or makes another instance, and the token must be
    // renewed together with the pointer.
    if (ads_ == nullptr || !life_.Alive()) {
        ads_ = &EnsureAdsManager(app);
        life_ = LivenessToken::Of(*ads_);
    }
    return *ads_;
}

}  // namespace korvallo
