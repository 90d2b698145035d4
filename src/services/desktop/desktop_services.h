#pragma once
// Wires the desktop simulators in as the app's platform services.

#include <cstdint>
#include <optional>

#include "services/desktop/simulator_config.h"

namespace korvallo {

class App;
class PlatformServices;

// Makes the PlatformServices object with every simulator, the overlay and the banner
// strips; returns the one already there if there is one. The simulators draw from their
// own random source seeded by `seed` (the run's seed when absent).
PlatformServices& InstallDesktopServices(App& app, const SimulatorConfig& config,
                                         std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace korvallo
