#pragma once
// The seven-day login reward: a growing coin reward once per "day", where a day opens a fixed
// wait after the previous one opened on the device's clock, coins and gems on the seventh,
// then day one again. Lives on an object of the main menu that stays active for the visit;
// the visible panel is that object's first child.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "rewards/reward_time.h"

namespace korvallo {

class Button;
class Image;
class Text;

struct DayReward {
    int coins = 0;
    int gems = 0;
};
inline constexpr int kRewardDays = 7;
// The prize of a day index (0..6); nothing for any other index.
std::optional<DayReward> DayRewardFor(int dayIndex);

class SevenDayReward : public Component {
  public:
    static constexpr double kTimeBetweenRewards = 82'740.0;  // 22 h 59 min

    // --- set up with the panel ---
    std::vector<Button*> claimButtons;  // in day order
    std::vector<Image*> checkImage;
    std::vector<Image*> bgImage;
    // 0 not taken, 1 taken.
    std::array<std::string, 2> checkSprite{"Rewards/check_off", "Rewards/check_on"};
    // 0 an ordinary day, 1 an ordinary day taken, 2 the last day, 3 the last day taken.
    std::array<std::string, 4> bgSprites{"Rewards/day", "Rewards/day_taken", "Rewards/day_last",
                                         "Rewards/day_last_taken"};
    Text* timerText = nullptr;
    Text* coins = nullptr;
    Text* gems = nullptr;
    double timeBetweenRewards = kTimeBetweenRewards;
    // The menu refreshes its own balance labels after a payment.
    std::function<void()> onBalanceChanged;

    // Day button k.
    void ClaimReward(int buttonIndex);
    // The next day is due (measured before this opening's refresh), or the day that opened at
    // this visit has not been taken yet.
    bool CheckReward() const;
    // Pays day `rewardIndex` and refreshes the panel's balance labels.
    void GetReward(int rewardIndex);

    int CurrentDay() const { return currentDay_; }
    double TimeSinceLastReward() const { return timeSinceLastReward_; }

    const char* TypeName() const override { return "SevenDayReward"; }

  protected:
    void Start() override;
    void Update(float deltaTime) override;

  private:
    int DayCount() const;
    bool Claimed() const;
    WallSeconds Now() const;
    void StatusRefresh();
    // Marks days 0..takenThrough as taken and the rest as not; `lastTaken` picks the last
    // day's taken picture.
    void MarkDays(int takenThrough, bool lastTaken);
    void ShowBalances();

    int currentDay_ = 0;
    WallSeconds lastRewardTime_ = 0;
    double timeSinceLastReward_ = 0.0;
    bool opened_ = false;
    bool openedThisVisit_ = false;
};

}  // namespace korvallo
