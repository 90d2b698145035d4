#pragma once
// The game-services platform: a signed-in player, achievements and a leaderboard, each
// with the platform's own screen. Answers arrive in later frames on the main thread.

#include <functional>
#include <string>

#include "platform/liveness.h"

namespace korvallo {

class GameServices {
  public:
    virtual ~GameServices() = default;

    virtual bool SignedIn() const = 0;
    // `done` gets whether the player is now signed in.
    virtual void Authenticate(LivenessToken owner, std::function<void(bool ok)> done) = 0;
    // Progress 0..100; 100 unlocks. Needs a signed-in player. `done` may be empty.
    virtual void ReportAchievement(const std::string& id, double progress, LivenessToken owner,
                                   std::function<void(bool ok)> done) = 0;
    virtual bool Unlocked(const std::string& id) const = 0;

    // The platform's own screens, over the game until the player closes them.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

}  // namespace korvallo
