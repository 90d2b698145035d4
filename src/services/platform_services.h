#pragma once
// How game code reaches the platform's services. One PlatformServices lives under the
// app's persistent root; the app installs the desktop simulators at start-up, and a bare
// App (a test) gets them with their defaults on first use. A component looks it up once,
// in Awake or Start, keeps the reference, and passes a token of itself with every request
// so that an answer arriving after it is gone is dropped:
//
//     services_ = &PlatformServices::Of(GetApp());
//     services_->Ads().ShowRewarded(LivenessToken::Of(*this),
//                                   {.rewardEarned = [this] { earned_ = true; }});
//
// Answers always come in a later frame, on the main thread, in the order the service
// would send them.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "services/ad_network.h"
#include "services/fallback_ad_network.h"
#include "services/gallery_picker.h"
#include "services/game_services.h"
#include "services/service_events.h"
#include "services/social_network.h"
#include "services/store_review.h"

namespace korvallo {

class App;

class PlatformServices : public Component {
  public:
    static constexpr const char* kNodeName = "PlatformServices";

    // The installed services; the desktop simulators with default settings if none are.
    static PlatformServices& Of(App& app);
    // Nothing when none is installed yet.
    static PlatformServices* Find(App& app);

    AdNetwork& Ads() { return *ads_; }
    FallbackAdNetwork& FallbackAds() { return *fallbackAds_; }
    SocialNetwork& Social() { return *social_; }
    GameServices& Games() { return *games_; }
    StoreReview& Review() { return *review_; }
    GalleryPicker& Gallery() { return *gallery_; }

    // Swaps one service (tests put a fake in; the app wires the simulators).
    void SetAds(std::unique_ptr<AdNetwork> ads) { ads_ = std::move(ads); }
    void SetFallbackAds(std::unique_ptr<FallbackAdNetwork> ads) { fallbackAds_ = std::move(ads); }
    void SetSocial(std::unique_ptr<SocialNetwork> social) { social_ = std::move(social); }
    void SetGames(std::unique_ptr<GameServices> games) { games_ = std::move(games); }
    void SetReview(std::unique_ptr<StoreReview> review) { review_ = std::move(review); }
    void SetGallery(std::unique_ptr<GalleryPicker> gallery) { gallery_ = std::move(gallery); }

    // Turns untrusted picture bytes (a social account's picture) into a PNG file at `dest`,
    // written beside it and moved into place; false with `error` for bytes too large, no
    // picture, or a write that failed. The app installs the picture codec; without one every
    // picture is refused.
    using PictureImport = std::function<bool(
        const std::string& bytes, const std::filesystem::path& dest, std::string& error)>;
    void SetPictureImport(PictureImport import) { pictureImport_ = std::move(import); }
    bool ImportPicture(const std::string& bytes, const std::filesystem::path& dest,
                       std::string& error) const;

    // Where service implementations queue their answers for a later frame.
    ServiceEvents& Events() { return events_; }

    const char* TypeName() const override { return "PlatformServices"; }
    bool HasFrameCalls() const override { return false; }

    explicit PlatformServices(const FrameTime& time) : events_(time) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Delivers due answers once a frame while any are queued; a running step also keeps
    // an idle window drawing frames until they are delivered.
    Task Pump();
    void EnsurePumping();

    ServiceEvents events_;
    TaskId pump_ = 0;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<FallbackAdNetwork> fallbackAds_;
    std::unique_ptr<SocialNetwork> social_;
    std::unique_ptr<GameServices> games_;
    std::unique_ptr<StoreReview> review_;
    std::unique_ptr<GalleryPicker> gallery_;
    PictureImport pictureImport_;
};

}  // namespace korvallo
