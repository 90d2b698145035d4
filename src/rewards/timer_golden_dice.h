#pragma once
// The golden dice's 24-hour recharge: one die when the period measured from the last grant
// on the device clock has run out, counted down while the menu is open, and a claim checked
// against the public time service instead of the device clock.

#include <memory>
#include <string>

#include "platform/component.h"
#include "rewards/reward_time.h"

namespace korvallo {

class Text;

class TimerGoldenDice : public Component {
  public:
    static constexpr const char* kDefaultApiUrl = "https://worldtimeapi.org/api/timezone/UTC";
    static constexpr double kDefaultRequestTimeout = 10.0;

    Text* countdownText = nullptr;
    // The time-service address (a setting).
    std::string API_URL = kDefaultApiUrl;
    double requestTimeoutSeconds = kDefaultRequestTimeout;

    // The claim button: asks the time service whether a day has passed since the last grant.
    void ClaimReward();

    WallSeconds LastRewardTime() const { return lastRewardTime_; }
    double TimeUntilNextReward() const { return timeUntilNextReward_; }
    bool RequestPending() const { return requestPending_; }

    const char* TypeName() const override { return "TimerGoldenDice"; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Save();
    void Recompute();
    void Grant(WallSeconds at);
    void ShowCountdown();
    Task Countdown();
    void OnServiceReply(bool ok, const std::string& body, const std::string& error);

    WallSeconds lastRewardTime_ = 0;
    double timeUntilNextReward_ = 0.0;
    bool countdownRunning_ = false;
    bool requestPending_ = false;
    // Replies can arrive after the menu has gone; they then find this false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvallo
