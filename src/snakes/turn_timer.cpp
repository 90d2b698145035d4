#include "snakes/turn_timer.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/widgets/image.h"
#include "snakes/snakes_dice.h"

namespace korvallo::snakes {

void Timer::OnEnable() {
    count = countDownStartValue;
    ShowFill();
    StartTask(Countdown(), "Countdown");
}

void Timer::OnDisable() {
    count = countDownStartValue;
}

void Timer::ShowFill() {
    if (timerUI != nullptr) {
        timerUI->SetFillAmount(countDownStartValue > 0.0f
                                   ? std::clamp(count / countDownStartValue, 0.0f, 1.0f)
                                   : 0.0f);
    }
}

Task Timer::Countdown() {
    co_await Wait(kStartDelay);
    App& app = GetApp();
    for (;;) {
        count -= app.Time().DeltaTime();
        ShowFill();
        if (!(count > 0.0f)) {
            break;
        }
        co_await NextFrame();
    }
    if (dice != nullptr) {
        dice->RollDice();
    }
}

}  // namespace korvallo::snakes
