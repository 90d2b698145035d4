/*
 * Grants golden dice by two routes that share one saved grant time. Start loads that time, works
 * out the seconds left and runs Countdown, which grants a die when they run out. ClaimReward asks
 * the time service instead, and OnServiceReply grants only if the service's time is far enough
 * past the last grant. Both routes end in Grant, which restarts the period.
 */
#include "rewards/timer_golden_dice.h"

#include "core/counters.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/http.h"
#include "platform/widgets/text.h"
#include "rewards/golden_dice_rules.h"

namespace korvallo {

namespace {

constexpr const char* kTooEarly = "Not enough time has passed to claim the reward.";
constexpr const char* kBadReply = "Failed to parse current time from the API response.";
constexpr const char* kNoReply = "Failed to retrieve the current time from the API: ";

}  // namespace

void TimerGoldenDice::Start() {
    SettingsStore& store = Store();
    if (store.HasKey(keys::kGoldenLastRewardTime)) {
        // Damaged text counts as the earliest time, so the period is over and a die is due.
        lastRewardTime_ = ParseStoredOrEarliest(store.GetString(keys::kGoldenLastRewardTime));
    } else {
        // With no saved time the period starts now, without a die, and is saved so that the next
        // start measures from the same moment.
        lastRewardTime_ = LocalNowSeconds(GetApp().Clock());
        Save();
    }
    // Has to come before the countdown: the remaining time is initially 0, and the loop would
    // grant a die at once.
    Recompute();
    StartTask(Countdown(), "GoldenCountdown");
}

void TimerGoldenDice::OnDestroy() {
    *alive_ = false;
}

void TimerGoldenDice::Save() {
    SettingsStore& store = Store();
    store.SetString(keys::kGoldenLastRewardTime, FormatWallSeconds(lastRewardTime_));
    store.Flush();
}

void TimerGoldenDice::Recompute() {
    // With the 24-hour period, a grant 10 hours ago leaves 14 hours; one 30 hours ago gives minus
    // 6, and the countdown then grants right away.
    timeUntilNextReward_ = static_cast<double>(lastRewardTime_) + kGoldenRechargeSeconds -
                           static_cast<double>(LocalNowSeconds(GetApp().Clock()));
}

void TimerGoldenDice::Grant(WallSeconds at) {
    // The time jumps to the moment of the grant rather than forward by one period, so several days
    // away still earn a single die.
    lastRewardTime_ = at;
    Save();
    AddToCount(Store(), keys::kGoldenDice, 1);
    Recompute();
}

void TimerGoldenDice::ShowCountdown() {
    if (countdownText != nullptr) {
        countdownText->SetText(ConvertSecondsToTime(timeUntilNextReward_));
    }
}

Task TimerGoldenDice::Countdown() {
    countdownRunning_ = true;
    while (timeUntilNextReward_ > 0.0) {
        ShowCountdown();
        co_await Wait(1.0);
        timeUntilNextReward_ -= 1.0;
    }
    Grant(LocalNowSeconds(GetApp().Clock()));
    countdownRunning_ = false;
}

void TimerGoldenDice::ClaimReward() {
    if (requestPending_) {
        return;
    }
    requestPending_ = true;
    std::weak_ptr<bool> alive = alive_;
    GetApp().Http().Get(
        API_URL,
        [this, alive](HttpResponse response) {
            const std::shared_ptr<bool> still = alive.lock();
            if (!still || !*still) {
                return;
            }
            OnServiceReply(response.ok, response.body, response.error);
        },
        requestTimeoutSeconds);
}

void TimerGoldenDice::OnServiceReply(bool ok, const std::string& body, const std::string& error) {
    // Cleared before the outcome is looked at, so a failed request does not block the next claim.
    requestPending_ = false;
    Log& log = GetLog();
    if (!ok) {
        log.Write(kNoReply + error);
        return;
    }
    const std::optional<UtcTime> utc = ParseTimeServiceReply(body);
    if (!utc) {
        log.Write(kBadReply);
        return;
    }
    // Brought to local time because the countdown route stores its grant times in local time too.
    const WallSeconds serviceNow = ToWallSeconds(GetApp().Clock().ToLocal(*utc));
    if (static_cast<double>(serviceNow - lastRewardTime_) < kGoldenRechargeSeconds) {
        log.Write(kTooEarly);
        return;
    }
    Grant(serviceNow);
    // A countdown still running picks up the time Grant has just reset; a second one would take
    // off two seconds for each that passes.
    if (!countdownRunning_) {
        StartTask(Countdown(), "GoldenCountdown");
    }
}

}  // namespace korvallo
