#pragma once
// One player's turn countdown: counts down while its object is shown and, when it runs out,
// rolls the dice for the waiting player. Hiding the object stops it.

#include "platform/component.h"

namespace korvallo {
class Image;
}

namespace korvallo::snakes {

class Dice;

class Timer : public Component {
  public:
    static constexpr double kStartDelay = 0.1;

    float countDownStartValue = 10.0f;
    float count = 0.0f;
    Image* timerUI = nullptr;  // the ring; its fill is what is left
    Dice* dice = nullptr;      // the object tagged "Dice"

    const char* TypeName() const override { return "Timer"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    // The expiry is one timed step, so a headless run can jump to it; the ring only shows
    // what is left.
    Task Countdown();
    void ShowFill();
    double countingFrom_ = 0.0;  // game time the countdown starts, after its short delay
};

}  // namespace korvallo::snakes
