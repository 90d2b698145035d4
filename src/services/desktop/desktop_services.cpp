/*
 * Assembles simulated advertising, social, games, review and gallery services under one node of
 * the app's persistent root. The PlatformServices component is made first, then the settings with
 * their random source, the banner node and the overlay, because the simulators are built from
 * these through one shared SimulatorKit.
 */
#include "services/desktop/desktop_services.h"

#include "platform/app.h"
#include "platform/node.h"
#include "services/desktop/service_overlay.h"
#include "services/desktop/simulated_ad_network.h"
#include "services/desktop/simulated_fallback_ads.h"
#include "services/desktop/simulated_gallery.h"
#include "services/desktop/simulated_game_services.h"
#include "services/desktop/simulated_review.h"
#include "services/desktop/simulated_social.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {

// Keeps apart the simulators' draws from the game's even when both come from one seed.
constexpr std::uint64_t kSeedSalt = 0x9E3779B97F4A7C15ull;

// The simulators' settings and random source, kept on the services object itself.
class SimulatorSettings final : public Component {
  public:
    SimulatorSettings(SimulatorConfig config, std::uint64_t seed)
        : config_(std::move(config)), random_(seed) {}

    const SimulatorConfig& Config() const { return config_; }
    Random& Rand() { return random_; }
    const char* TypeName() const override { return "SimulatorSettings"; }
    bool HasFrameCalls() const override { return false; }

  private:
    SimulatorConfig config_;
    Random random_;
};

}  // namespace

PlatformServices& InstallDesktopServices(App& app, const SimulatorConfig& config,
                                         std::optional<std::uint64_t> seed) {
    // With services already present, the config and seed of this call are ignored.
    if (PlatformServices* existing = PlatformServices::Find(app)) {
        return *existing;
    }
    Node& node = app.PersistentRoot().CreateChild(PlatformServices::kNodeName);
    node.Stretch();
    PlatformServices& services = node.AddComponent<PlatformServices>(app.Time());
    // A given seed wins over the app's own. Either is combined with the salt by XOR, so a seed of
    // 0 becomes kSeedSalt itself, and equal seeds still give equal simulator seeds.
    SimulatorSettings& settings = node.AddComponent<SimulatorSettings>(
        config, seed.value_or(app.Rand().SeedUsed()) ^ kSeedSalt);
    Node& banners = node.CreateChild("Banners");
    banners.Stretch();
    ServiceOverlay& overlay =
        node.CreateChild(ServiceOverlay::kNodeName).AddComponent<ServiceOverlay>();

    // Config and random source come from the component, not from this call's parameters, so the
    // simulators do not depend on the caller's config object staying alive.
    const SimulatorKit kit{app, services.Events(), overlay, settings.Rand(), settings.Config()};
    services.SetAds(std::make_unique<SimulatedAdNetwork>(kit, banners));
    services.SetFallbackAds(std::make_unique<SimulatedFallbackAds>(kit));
    services.SetSocial(std::make_unique<SimulatedSocial>(kit));
    services.SetGames(std::make_unique<SimulatedGameServices>(kit));
    services.SetReview(std::make_unique<SimulatedReview>(kit));
    services.SetGallery(std::make_unique<SimulatedGallery>(kit));
    return services;
}

}  // namespace korvallo
