/*
 * Builds a bench screen whose buttons send requests to the platform services and show what comes
 * back. A press runs a ServiceBench method chosen by the kButtons table; the method calls
 * PlatformServices or the ads manager, and answers arrive in callbacks that call Record, which
 * logs the line and refreshes both text fields. BuildServicesScreen adds the component before the
 * buttons, because their handlers capture it, and calls Bind once the text fields exist.
 */
#include "app/services_screen.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {

constexpr size_t kShownEvents = 8;
constexpr const char* kPlacement = "Rewarded_Android";

// Makes the requests and writes each answer to the event list and the log.
class ServiceBench final : public Component {
  public:
    // Must run before the first Record, which uses both pointers without a null check. The texts
    // belong to the screen's nodes; only their addresses are kept here.
    void Bind(Text& events, Text& latest) {
        events_ = &events;
        latest_ = &latest;
    }

    void Record(const std::string& what) {
        GetLog().Write("Service bench: " + what);
        lines_.push_back(what);
        // Each call adds one line, so dropping one is enough to hold the limit: the ninth event
        // pushes out the first.
        if (lines_.size() > kShownEvents) {
            lines_.pop_front();
        }
        std::string text;
        // Oldest first, so the newest event is the bottom line of the card.
        for (const std::string& line : lines_) {
            text += (text.empty() ? "" : "\n") + line;
        }
        events_->SetText(text);
        latest_->SetText(what);
    }

    // A callback that records `what` when it arrives.
    std::function<void()> Note(std::string what) {
        // The text is copied into the callback because the answer can come after this call has
        // returned. The component is captured as a bare pointer, which is why the requests in this
        // class also pass Me().
        return [this, what] { Record(what); };
    }
    std::function<void(const std::string&)> NoteError(std::string what) {
        return [this, what](const std::string& error) { Record(what + ": " + error); };
    }
    std::function<void(const AdLoadResult&)> NoteLoad(std::string what) {
        return [this, what](const AdLoadResult& r) {
            Record(what + (r.loaded ? " loaded" : " not loaded: " + r.error));
        };
    }
    std::function<void(const SocialResult&)> NoteSocial(std::string what) {
        return [this, what](const SocialResult& r) {
            // Indexed by the numeric value of the status, so the strings must keep the order of
            // SocialStatus and grow with it.
            static const char* const kStatus[] = {"ok", "cancelled", "error"};
            Record(what + " " + kStatus[static_cast<int>(r.status)]);
        };
    }

    LivenessToken Me() const { return LivenessToken::Of(*this); }
    PlatformServices& Services() { return PlatformServices::Of(GetApp()); }

    void LoadAll() {
        AdNetwork& ads = Services().Ads();
        // The three loads wait for the network's ready callback. The fallback network below is
        // started without waiting for this one, and loads only if its own start succeeds.
        ads.Initialize(Me(), [this] {
            Record("ads ready");
            Services().Ads().Load(FullScreenAd::kInterstitial, PublishedTestUnits::kInterstitial,
                                  Me(), NoteLoad("interstitial"));
            Services().Ads().Load(FullScreenAd::kRewarded, PublishedTestUnits::kRewarded, Me(),
                                  NoteLoad("rewarded"));
            Services().Ads().Load(FullScreenAd::kAppOpen, PublishedTestUnits::kAppOpen, Me(),
                                  NoteLoad("app-open"));
        });
        Services().FallbackAds().Initialize("bench", true, Me(), [this](bool ok) {
            Record(ok ? "fallback ready" : "fallback failed");
            if (ok) {
                Services().FallbackAds().Load(kPlacement, Me(), NoteLoad("fallback"));
            }
        });
    }

    // The callbacks are matched by position. The first three are all made by Note, so swapping two
    // would still compile and merely put the wrong words in the event list.
    void Rewarded() {
        Services().Ads().ShowRewarded(
            Me(), {Note("opening"), Note("reward earned"), Note("closed"), NoteError("failed")});
    }
    void Interstitial() {
        Services().Ads().ShowInterstitial(
            Me(), {Note("opened"), Note("clicked"), Note("closed"), NoteError("failed")});
    }
    // The game's own paced request: the loading cover, then what the pacing picks.
    void Paced() {
        AdsManager& ads = EnsureAdsManager(GetApp());
        ads.Showinterstitial();
        // The counter is read after the request has returned. What becomes of the advert is not
        // recorded here, since this path takes no callback from the bench.
        Record("paced request " + std::to_string(ads.appopenCount));
    }
    void AppOpen() {
        Services().Ads().ShowAppOpen(Me(),
                                     {Note("presented"), Note("dismissed"), NoteError("failed")});
    }
    void Fallback() {
        // The order must match the values of FallbackOutcome, which index this array.
        static const char* const kOutcome[] = {"completed", "skipped", "unknown"};
        Services().FallbackAds().Show(
            kPlacement, Me(),
            {Note("started"), Note("clicked"),
             [this](FallbackOutcome o) { Record(kOutcome[static_cast<int>(o)]); },
             NoteError("failed")});
    }
    void Banners() {
        AdNetwork& ads = Services().Ads();
        // Read once, before the loop, so both slots get the same treatment. Asking again after the
        // top banner was hidden could switch the bottom one on instead of off.
        const bool shown = ads.BannerShown(BannerSlot::kTop);
        for (BannerSlot slot : {BannerSlot::kTop, BannerSlot::kBottom}) {
            if (shown) {
                ads.HideBanner(slot);
            } else {
                ads.ShowBanner(slot, PublishedTestUnits::kBannerTop, 0);
            }
        }
        // Says "asked" because ShowBanner is given no callback here, so its result is unknown at
        // this point.
        Record(shown ? "banners hidden" : "banners asked");
    }
    void SignIn() {
        Services().Social().LogIn(
            {"gaming_profile", "email", "user_friends"}, Me(), [this](const SocialResult& r) {
                // NoteSocial only builds a callback; the second pair of parentheses runs it at
                // once, so the sign-in line is recorded before the name and picture are requested.
                NoteSocial("sign-in")(r);
                if (r.status != SocialStatus::kOk) {
                    return;
                }
                Services().Social().QueryFirstName(Me(), [this](const SocialNameResult& n) {
                    Record("name " + n.firstName.value_or("(none)"));
                });
                // Sent without waiting for the name, so neither answer depends on the other.
                Services().Social().QueryPicture(
                    128, 128, Me(), [this](const SocialPictureResult& p) {
                        Record("picture " + std::to_string(p.imageBytes.size()) + " bytes");
                    });
            });
    }
    void Share() {
        Services().Social().ShareLink(
            {"https://example.org/korvallo", "Play Korvallo", "A friendly board game", ""}, Me(),
            NoteSocial("share"));
    }
    void Invite() {
        Services().Social().Invite({"Hey! Come and play this awesome ludo game!", "Korvallo"}, Me(),
                                   NoteSocial("invite"));
    }
    // When signed out, a press only signs in; showing the achievements then takes another press.
    void Achievements() {
        GameServices& games = Services().Games();
        if (games.SignedIn()) {
            games.ShowAchievements();
            return;
        }
        games.Authenticate(Me(), [this](bool ok) { Record(ok ? "signed in" : "not signed in"); });
    }
    // Two steps: the flow handed back by the request is what the launch needs, so the launch sits
    // inside the first callback and is skipped on failure.
    void Review() {
        Services().Review().RequestReviewFlow(Me(), [this](const ReviewFlowResult& r) {
            if (!r.ok) {
                Record("review failed: " + r.error);
                return;
            }
            Services().Review().LaunchReviewFlow(
                r.flow, Me(), [this](bool ok) { Record(ok ? "review done" : "review failed"); });
        });
    }
    void Gallery() {
        Services().Gallery().Pick("image/*", "", Me(), [this](auto path) {
            // Only the file name goes to the log and the screen, not the folder it came from.
            Record(path ? "picked " + path->filename().string() : "nothing picked");
        });
    }

    const char* TypeName() const override { return "ServiceBench"; }
    bool HasFrameCalls() const override { return false; }

  private:
    Text* events_ = nullptr;
    Text* latest_ = nullptr;
    std::deque<std::string> lines_;
};

// One row of the button table. The action pointer decides what runs; handler is just the text
// given to SetHandler and need not match the method, as "LoadAds()" runs LoadAll.
struct BenchButton {
    const char* name;
    const char* label;
    const char* handler;
    void (ServiceBench::*action)();
};

// The order here sets each button's place in the grid and its colour, so inserting a row shifts
// those after it.
constexpr BenchButton kButtons[] = {
    {"LoadAdsButton", "Load adverts", "LoadAds()", &ServiceBench::LoadAll},
    {"RewardedButton", "Rewarded", "ShowRewarded()", &ServiceBench::Rewarded},
    {"InterstitialButton", "Interstitial", "ShowInterstitial()", &ServiceBench::Interstitial},
    {"AppOpenButton", "App-open", "ShowAppOpen()", &ServiceBench::AppOpen},
    {"FallbackButton", "Fallback", "ShowFallback()", &ServiceBench::Fallback},
    {"BannersButton", "Banners", "ToggleBanners()", &ServiceBench::Banners},
    {"SignInButton", "Sign in", "SocialLogin()", &ServiceBench::SignIn},
    {"ShareButton", "Share", "SocialShare()", &ServiceBench::Share},
    {"InviteButton", "Invite", "SocialInvite()", &ServiceBench::Invite},
    {"AchievementsButton", "Achievements", "ShowAchievement()", &ServiceBench::Achievements},
    {"ReviewButton", "Review", "RequestReview()", &ServiceBench::Review},
    {"GalleryButton", "Gallery", "ShowMediaPicker()", &ServiceBench::Gallery},
    {"PacedButton", "Paced advert", "Showinterstitial()", &ServiceBench::Paced},
};

}  // namespace

void BuildServicesScreen(Node& root) {
    root.AddComponent<Image>("Backgrounds/1");
    ui::AddText(root, "Title", "Service Bench", {540.0f, 250.0f}, {900.0f, 110.0f}, 72);
    ServiceBench& bench = root.AddComponent<ServiceBench>();
    const char* sprites[] = {"ui/button_green", "ui/button_blue", "ui/button_orange"};
    const ui::Grid grid{static_cast<int>(std::size(kButtons)), 4, 540.0f, 400.0f, {250.0f, 150.0f}};
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const BenchButton& b = kButtons[i];
        // The colour changes every four buttons: 0 to 3 are green, 4 to 7 blue, 8 to 11 orange,
        // and button 12 gives 12 / 4 % 3 = 0, green again.
        ui::AddButton(root, b.name, sprites[i / 4 % 3], b.label, grid.Cell(static_cast<int>(i)),
                      {235.0f, 120.0f}, 34)
            .SetHandler(
                b.handler, [&bench, action = b.action] { (bench.*action)(); }, bench.TypeName());
    }
    Node& card = ui::Child(root, "EventsCard", {540.0f, 1330.0f}, {980.0f, 620.0f});
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    Text& events =
        ui::AddText(card, "Events", "", {490.0f, 310.0f}, {900.0f, 560.0f}, 40, ui::kInk);
    events.SetOutline(0.0f);
    events.SetBestFit(false);
    events.SetAlignment(HAlign::kLeft, VAlign::kTop);
    Text& latest = ui::AddText(root, "LastEvent", "", {540.0f, 1700.0f}, {980.0f, 70.0f}, 40);
    bench.Bind(events, latest);
    ui::AddButton(root, "BackButton", "ui/button_grey_wide", "Back", {540.0f, 1840.0f},
                  {360.0f, 100.0f}, 44)
        .SetHandler("Load(Splash)", [&root] { root.GetApp().Scenes().Load("Splash"); });
}

}  // namespace korvallo
