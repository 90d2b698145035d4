#pragma once
// The remote match's connection watchdog: losing reachability ends the match with two toasts
// and a leave, and a long absence in the background ends it at once. Nothing is paid back.

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace korvallo {

class OnlineNetworkChecker : public Component {
  public:
    static constexpr double kLostToastDelay = 1.0;
    static constexpr double kLeaveDelay = 2.0;
    static constexpr std::int64_t kAbsenceSeconds = 10;
    static constexpr float kActivationProgress = 0.89f;
    static constexpr double kNotConnectedToastSeconds = 2.0;
    static constexpr double kLostToastSeconds = 2.0;

    // The screen to leave for.
    std::string sceneName = "Launcher";
    // Watch reachability on this screen whatever the game context says.
    bool ludoOnline = false;

    // A leave (either kind) is under way.
    bool Leaving() const { return leaving_; }
    bool sceneLoaded() const { return sceneLoaded_; }

    const char* TypeName() const override { return "OnlineNetworkChecker"; }

  protected:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void Update(float deltaTime) override;

  private:
    Task Reachability();
    Task LoadSceneAsync();

    bool sceneLoaded_ = false;
    bool leaving_ = false;
    bool wentToBackground_ = false;
    bool leaveNow_ = false;
    std::int64_t _Real_Time = 0;
};

}  // namespace korvallo
