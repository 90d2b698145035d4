/*
 * Plays the game-services platform in memory: a signed-in flag and a map of achievement progress
 * that live as long as the object. Authenticate has to succeed before reports are kept or the two
 * screens open, while Unlocked reads the map whatever the sign-in state. Authentication and
 * reports go through Post and answer after the configured delay; the screens open at once.
 */
#include "services/desktop/simulated_game_services.h"

#include <algorithm>

#include "services/desktop/service_dialog.h"

namespace korvallo {

namespace {
constexpr double kUnlockedProgress = 100.0;
}

// The queued calls capture this, so they are tied to life_ and do not run once the object is gone.
void SimulatedGameServices::Post(std::function<void()> call, double delay) {
    kit_.events.Post(life_.Token(), delay, std::move(call));
}

void SimulatedGameServices::Authenticate(LivenessToken owner, std::function<void(bool)> done) {
    Post(
        [this, owner, done] {
            // A sign-in sticks: authenticating again while offline still answers true if an
            // earlier attempt succeeded.
            signedIn_ = signedIn_ || kit_.Online();
            kit_.Log(std::string("Game services (desktop): ") +
                     (signedIn_ ? "signed in" : "sign-in failed: offline"));
            Answer(owner, done, signedIn_);
        },
        kit_.config.answerSeconds);
}

void SimulatedGameServices::ReportAchievement(const std::string& id, double progress,
                                              LivenessToken owner, std::function<void(bool)> done) {
    Post(
        [this, id, progress, owner, done] {
            // Tested when the delayed step runs, not when the report was made, so a connection
            // lost during the wait fails the report and stores nothing.
            const bool ok = signedIn_ && kit_.Online();
            if (ok) {
                double& kept = progress_[id];
                // Progress never goes down: a new id starts at 0, 60 followed by 40 stays 60, and
                // 130 is cut to 100, which counts as unlocked.
                kept = std::max(kept, std::clamp(progress, 0.0, kUnlockedProgress));
                kit_.Log("Game services (desktop): achievement " + id + " at " +
                         std::to_string(static_cast<int>(kept)));
            }
            Answer(owner, done, ok);
        },
        kit_.config.answerSeconds);
}

bool SimulatedGameServices::Unlocked(const std::string& id) const {
    const auto it = progress_.find(id);
    return it != progress_.end() && it->second >= kUnlockedProgress;
}

void SimulatedGameServices::ShowAchievements() {
    if (!signedIn_) {
        kit_.Log("Game services (desktop): achievements need a signed-in player");
        return;
    }
    const auto unlocked = std::count_if(progress_.begin(), progress_.end(), [](const auto& entry) {
        return entry.second >= kUnlockedProgress;
    });
    // The accept label and the outcome handler are both empty, as this screen has no choice to
    // report back.
    OpenServiceDialog(kit_, life_.Token(),
                      {"Achievements", std::to_string(unlocked) + " unlocked", "ui/trophy", ""},
                      {});
}

void SimulatedGameServices::ShowLeaderboard() {
    if (!signedIn_) {
        kit_.Log("Game services (desktop): the leaderboard needs a signed-in player");
        return;
    }
    OpenServiceDialog(kit_, life_.Token(), {"Leaderboard", "Top players", "ui/crown", ""}, {});
}

}  // namespace korvallo
