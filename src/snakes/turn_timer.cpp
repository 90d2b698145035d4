/*
 * Keeps two clocks for one countdown, both started by OnEnable. Update works out count from game
 * time just to draw the ring, while the Countdown task alone decides the expiry and rolls the
 * dice. Both include kStartDelay, so the ring stays full for the first 0.1 seconds.
 */
#include "snakes/turn_timer.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/widgets/image.h"
#include "snakes/snakes_dice.h"

namespace korvallo::snakes {

void Timer::OnEnable() {
    count = countDownStartValue;
    countingFrom_ = Clock().GameTime() + kStartDelay;
    ShowFill();
    StartTask(Countdown(), "Countdown");
}

void Timer::OnDisable() {
    count = countDownStartValue;
}

void Timer::Update(float /*deltaTime*/) {
    const double elapsed = Clock().GameTime() - countingFrom_;
    // With a start value of 10 and 4 seconds elapsed, 6 is left. The upper bound is held at 0 or
    // more because std::clamp needs low <= high.
    count = std::clamp(static_cast<float>(countDownStartValue - std::max(0.0, elapsed)), 0.0f,
                       std::max(0.0f, countDownStartValue));
    ShowFill();
}

void Timer::ShowFill() {
    if (timerUI != nullptr) {
        timerUI->SetFillAmount(countDownStartValue > 0.0f
                                   ? std::clamp(count / countDownStartValue, 0.0f, 1.0f)
                                   : 0.0f);
    }
}

Task Timer::Countdown() {
    co_await Wait(kStartDelay + std::max(0.0f, countDownStartValue));
    count = 0.0f;
    ShowFill();
    if (dice != nullptr) {
        dice->RollDice();
    }
}

}  // namespace korvallo::snakes
