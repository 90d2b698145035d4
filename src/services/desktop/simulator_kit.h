#pragma once
// What every desktop simulator shares: the answer queue, the overlay, its own random
// source (so adverts never shift the game's draws), the settings and the device state.

#include <memory>
#include <string>

#include "platform/liveness.h"
#include "platform/random.h"
#include "services/desktop/simulator_config.h"
#include "services/service_events.h"

namespace korvallo {

class App;
class ServiceOverlay;

struct SimulatorKit {
    App& app;
    ServiceEvents& events;
    ServiceOverlay& overlay;
    Random& random;
    const SimulatorConfig& config;

    bool Online() const;
    // True with probability `rate` (0 never, 1 always).
    bool Chance(double rate) const;
    void Log(const std::string& line) const;
};

// Simulators keep one of these: their own queued steps run only while they exist, and
// answers for an owner that is gone are dropped.
class SimulatorLife {
  public:
    LivenessToken Token() const { return LivenessToken::Of(alive_); }

  private:
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

// Runs `call` if `owner` still lives and `call` is set; every answer goes through here.
template <typename Call, typename... Args>
void Answer(const LivenessToken& owner, const Call& call, Args&&... args) {
    if (call && owner.Alive()) {
        call(std::forward<Args>(args)...);
    }
}

}  // namespace korvallo
