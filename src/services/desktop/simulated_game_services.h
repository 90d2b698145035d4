#pragma once
// Game services on the desktop: authentication answers after the reply time (never
// offline), achievements are kept for the run, and the achievements and leaderboard
// screens open on the service overlay.

#include <map>
#include <string>

#include "services/desktop/simulator_kit.h"
#include "services/game_services.h"

namespace korvallo {

class SimulatedGameServices final : public GameServices {
  public:
    explicit SimulatedGameServices(SimulatorKit kit) : kit_(kit) {}

    bool SignedIn() const override { return signedIn_; }
    void Authenticate(LivenessToken owner, std::function<void(bool ok)> done) override;
    void ReportAchievement(const std::string& id, double progress, LivenessToken owner,
                           std::function<void(bool ok)> done) override;
    bool Unlocked(const std::string& id) const override;
    void ShowAchievements() override;
    void ShowLeaderboard() override;

  private:
    void Post(std::function<void()> call, double delay);

    SimulatorKit kit_;
    bool signedIn_ = false;
    std::map<std::string, double> progress_;
    SimulatorLife life_;
};

}  // namespace korvallo
