/*
 * Plays an advertising network with delayed events, configured odds and the service overlay. A
 * load succeeds only after Initialize has answered, and leaves at most one advert of its kind
 * waiting. A show takes that advert through TakeLoaded, opens the overlay and translates its
 * actions into the caller's events. Banners go their own way, with one reusable node and one
 * request counter for each slot. Results are posted rather than called directly, so a caller is
 * not re-entered from its own call.
 */
#include "services/desktop/simulated_ad_network.h"

#include <memory>

#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "services/desktop/service_overlay.h"

namespace korvallo {

namespace {

// Both name tables are indexed by the enum's number, so their order must follow FullScreenAd and
// BannerSlot.
constexpr const char* kKindNames[] = {"Interstitial", "Rewarded video", "App-open advert"};
constexpr const char* kSlotNames[] = {"Top", "Bottom", "AdaptiveTop", "AdaptiveBottom",
                                      "Rectangle"};
constexpr float kStandardBannerHeight = 150.0f;
constexpr Vec2 kRectangleSize{780.0f, 650.0f};
constexpr Color kBannerTop{0x5C, 0x7C, 0xFA, 0xF0};
constexpr Color kBannerBottom{0x3B, 0x5B, 0xDB, 0xF0};

size_t Index(FullScreenAd kind) {
    return static_cast<size_t>(kind);
}

size_t Index(BannerSlot slot) {
    return static_cast<size_t>(slot);
}

bool AtTop(BannerSlot slot) {
    return slot == BannerSlot::kTop || slot == BannerSlot::kAdaptiveTop;
}

// The network knows the app's units by any name but none at all or the placeholder.
bool KnownUnit(const std::string& unit) {
    return !unit.empty() && unit != kUnusedUnit;
}

// Used for log lines only; the stored unit stays as given.
std::string UnitName(const std::string& unit) {
    return unit.empty() ? "(no unit)" : unit;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatorKit kit, Node& bannerParent)
    : kit_(kit), bannerParent_(bannerParent) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// Ties the call to this network's own life, which is why posted calls may capture `this`. The
// caller's life is a separate matter, and its token goes to Answer.
void SimulatedAdNetwork::Post(std::function<void()> call, double delay) {
    kit_.events.Post(life_.Token(), delay, std::move(call));
}

void SimulatedAdNetwork::Initialize(LivenessToken owner, std::function<void()> done) {
    Post(
        [this, owner, done] {
            initialized_ = true;
            kit_.Log("Ads (desktop): primary network initialised");
            Answer(owner, done);
        },
        kit_.config.answerSeconds);
}

// The checks run when the load time is over, not when the load is asked for, so a load started
// before initialisation ends can still succeed if that finishes first. Their order decides which
// error is reported when several apply. A failed load leaves an advert of the same kind loaded
// earlier in place.
void SimulatedAdNetwork::Load(FullScreenAd kind, const std::string& unit, LivenessToken owner,
                              AdLoadDone done) {
    Post(
        [this, kind, unit, owner, done] {
            AdLoadResult result;
            if (!initialized_) {
                result.error = "not initialised";
            } else if (!KnownUnit(unit)) {
                result.error = "unknown unit";
            } else if (!kit_.Online()) {
                result.error = "offline";
            } else if (!kit_.Chance(kit_.config.fillRate)) {
                result.error = "no fill";
            } else {
                result.loaded = true;
                // A second successful load of the same kind does not add another advert; it only
                // replaces the unit's name.
                loaded_[Index(kind)] = true;
                loadedUnit_[Index(kind)] = unit;
            }
            kit_.Log(std::string("Ads (desktop): ") + kKindNames[Index(kind)] + " for " +
                     UnitName(unit) + (result.loaded ? " loaded" : " not loaded: " + result.error));
            Answer(owner, done, result);
        },
        kit_.config.loadSeconds);
}

bool SimulatedAdNetwork::IsLoaded(FullScreenAd kind) const {
    return loaded_[Index(kind)];
}

// The first three refusals leave the advert loaded, so the caller can try again later. The shows
// rely on the overlay check here and do not look at what Open returns.
std::string SimulatedAdNetwork::TakeLoaded(FullScreenAd kind) {
    if (!loaded_[Index(kind)]) {
        return "not loaded";
    }
    if (kit_.overlay.IsOpen()) {
        return "another advert is showing";
    }
    if (!kit_.Online()) {
        return "offline";
    }
    // Used up before the failure draw, so an advert that fails to show has to be loaded again.
    loaded_[Index(kind)] = false;
    kit_.Log(std::string("Ads (desktop): ") + kKindNames[Index(kind)] + " for " +
             UnitName(loadedUnit_[Index(kind)]) + " shown");
    if (kit_.Chance(kit_.config.failureRate)) {
        return "failed to show";
    }
    return {};
}

// Reports a show that never opened. It is posted like the other answers, so `failed` does not run
// inside the Show call.
void SimulatedAdNetwork::Fail(const LivenessToken& owner,
                              std::function<void(const std::string&)> failed, std::string error) {
    kit_.Log("Ads (desktop): show failed: " + error);
    Post([owner, failed, error] { Answer(owner, failed, error); });
}

// The caller still has to set the owner and the callback. Complete and Fail keep their default
// labels and so appear on each video, while Skip and Visit appear only if the caller labels them.
OverlayRequest SimulatedAdNetwork::VideoRequest(FullScreenAd kind, const char* countdownLabel,
                                                const char* doneLabel) const {
    OverlayRequest request;
    request.caption = kKindNames[Index(kind)];
    request.countdownSeconds = kit_.config.videoSeconds;
    request.countdownLabel = countdownLabel;
    request.countdownDoneLabel = doneLabel;
    request.selfCloseSeconds = kit_.config.selfCloseSeconds;
    return request;
}

void SimulatedAdNetwork::ShowInterstitial(LivenessToken owner, InterstitialEvents events) {
    if (std::string why = TakeLoaded(FullScreenAd::kInterstitial); !why.empty()) {
        Fail(owner, events.failed, why);
        return;
    }
    OverlayRequest request =
        VideoRequest(FullScreenAd::kInterstitial, "Ends in", "Thanks for watching");
    request.clickLabel = "Visit";
    request.skipLabel = "Skip";
    // The callback and the posted calls outlive this function, so they share one copy of the
    // events.
    auto shared = std::make_shared<InterstitialEvents>(std::move(events));
    request.onAction = [this, owner, shared](OverlayAction action) {
        switch (action) {
            case OverlayAction::kClick:
                // A click leaves the advert open, and each press is reported.
                Post([owner, shared] { Answer(owner, shared->clicked); });
                return;
            case OverlayAction::kCountdownEnded:
                return;
            case OverlayAction::kFail:
                kit_.overlay.Close();
                Post([owner, shared] { Answer(owner, shared->failed, "playback failed"); });
                return;
            // Complete, Skip, the close cross and a self-close all end an interstitial the same
            // way. After a self-close the panel is already closed and this Close does nothing.
            default:
                kit_.overlay.Close();
                Post([owner, shared] { Answer(owner, shared->closed); });
                return;
        }
    };
    // The owner is this network, not the caller, because the callback uses `this`. If the caller
    // goes away, the buttons still close the panel.
    request.owner = life_.Token();
    kit_.overlay.Open(std::move(request));
    Post([owner, shared] { Answer(owner, shared->opened); });
}

void SimulatedAdNetwork::ShowRewarded(LivenessToken owner, RewardedEvents events) {
    if (std::string why = TakeLoaded(FullScreenAd::kRewarded); !why.empty()) {
        Fail(owner, events.failed, why);
        return;
    }
    OverlayRequest request = VideoRequest(FullScreenAd::kRewarded, "Reward in", "Reward earned!");
    request.skipLabel = "Skip";
    struct State {
        RewardedEvents events;
        bool earned = false;
    };
    // Shared rather than captured by value because the overlay runs a copy of the callback; a
    // plain flag set in one copy would be lost by the next action.
    auto state = std::make_shared<State>(State{std::move(events)});
    // Grants the reward once for each show. If the countdown ends and Complete is pressed
    // afterwards, the second call does nothing and only the closing is reported.
    const auto earn = [this, owner, state] {
        if (!state->earned) {
            state->earned = true;
            Post([owner, state] { Answer(owner, state->events.rewardEarned); });
        }
    };
    request.onAction = [this, owner, state, earn](OverlayAction action) {
        switch (action) {
            case OverlayAction::kCountdownEnded:
                earn();
                return;
            case OverlayAction::kClick:
                return;
            case OverlayAction::kFail:
                kit_.overlay.Close();
                Post([owner, state] { Answer(owner, state->events.failed, "playback failed"); });
                return;
            case OverlayAction::kComplete:
                // Complete earns the reward even before the countdown ends, and posts it ahead of
                // the closed event.
                earn();
                break;
            default:  // skip, close or closed by itself: a reward only if it was earned
                break;
        }
        kit_.overlay.Close();
        Post([owner, state] { Answer(owner, state->events.closed); });
    };
    request.owner = life_.Token();
    kit_.overlay.Open(std::move(request));
    Post([owner, state] { Answer(owner, state->events.opening); });
}

void SimulatedAdNetwork::ShowAppOpen(LivenessToken owner, AppOpenEvents events) {
    if (std::string why = TakeLoaded(FullScreenAd::kAppOpen); !why.empty()) {
        Fail(owner, events.failed, why);
        return;
    }
    // Skip and click labels stay empty, so an app-open advert has neither button.
    OverlayRequest request = VideoRequest(FullScreenAd::kAppOpen, "Ends in", "Thanks for watching");
    auto shared = std::make_shared<AppOpenEvents>(std::move(events));
    request.onAction = [this, owner, shared](OverlayAction action) {
        if (action == OverlayAction::kCountdownEnded || action == OverlayAction::kClick) {
            return;
        }
        // Whatever is left ends the advert, so the panel closes before the outcome is chosen; only
        // Fail counts as a failure.
        kit_.overlay.Close();
        if (action == OverlayAction::kFail) {
            Post([owner, shared] { Answer(owner, shared->failed, "failed to present"); });
        } else {
            Post([owner, shared] { Answer(owner, shared->dismissed); });
        }
    };
    request.owner = life_.Token();
    kit_.overlay.Open(std::move(request));
    Post([owner, shared] { Answer(owner, shared->presented); });
}

// Makes the slot's strip on first use and keeps it for later shows. It starts inactive, so
// BannerShown stays false until a load succeeds.
Node& SimulatedAdNetwork::BannerNode(BannerSlot slot) {
    Node*& node = banners_[Index(slot)];
    if (node == nullptr) {
        node = &bannerParent_.CreateChild(std::string("Banner") + kSlotNames[Index(slot)]);
        node->AddComponent<RoundedRect>(kBannerTop, kBannerBottom, 24.0f).SetRaycastTarget(false);
        // Placed with no size, then stretched over the strip, so it follows whatever size the
        // strip is given later.
        Text& label = ui::AddText(*node, "Label", "Test banner", {0.0f, 0.0f}, {0.0f, 0.0f}, 40);
        label.GetNode().Stretch(8.0f);
        label.SetRaycastTarget(false);
        node->SetActive(false);
    }
    return *node;
}

// Each show takes a new number for its slot and the load remembers it. Show takes 1, a hide makes
// it 2, and when the first load ends it finds 2 instead of 1 and stops, so a hidden banner does
// not pop up late.
void SimulatedAdNetwork::ShowBanner(BannerSlot slot, const std::string& unit, int height) {
    const int request = ++bannerRequest_[Index(slot)];
    BannerNode(slot).SetActive(false);  // the fresh one replaces it
    // Zero or a negative height means the standard 150.
    const float h = height > 0 ? static_cast<float>(height) : kStandardBannerHeight;
    Post(
        [this, slot, unit, request, h] {
            if (bannerRequest_[Index(slot)] != request) {
                return;  // hidden or replaced while loading
            }
            const std::string what = std::string("Ads (desktop): banner ") +
                                     kSlotNames[Index(slot)] + " for " + UnitName(unit);
            if (!KnownUnit(unit) || !kit_.Online() || !kit_.Chance(kit_.config.fillRate)) {
                kit_.Log(what + " not loaded");
                return;
            }
            kit_.Log(what + " shown");
            Node& node = BannerNode(slot);
            // The rectangle has a fixed size and ignores the height asked for; its centre sits 325
            // above the bottom edge, half of 650.
            if (slot == BannerSlot::kRectangle) {
                node.Anchor({0.5f, 1.0f}, {0.0f, -kRectangleSize.y / 2.0f}, kRectangleSize);
            } else {
                // The offset moves the centre inwards by half the height, so the strip touches its
                // edge: for 150 it is 75 at the top and -75 at the bottom.
                node.Anchor({0.5f, AtTop(slot) ? 0.0f : 1.0f},
                            {0.0f, AtTop(slot) ? h / 2.0f : -h / 2.0f}, {1080.0f, h});
            }
            node.SetActive(true);
        },
        kit_.config.loadSeconds);
}

void SimulatedAdNetwork::HideBanner(BannerSlot slot) {
    // Counts up even when nothing is shown, which cancels a banner still loading.
    ++bannerRequest_[Index(slot)];
    if (Node* node = banners_[Index(slot)]) {
        node->SetActive(false);
    }
}

bool SimulatedAdNetwork::BannerShown(BannerSlot slot) const {
    const Node* node = banners_[Index(slot)];
    return node != nullptr && node->ActiveSelf();
}

}  // namespace korvallo
