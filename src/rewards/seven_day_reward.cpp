/*
 * Runs a reward cycle on three stored values: the current day, the time it opened and whether it
 * was claimed. Start loads the day and time and calls StatusRefresh, which opens the next day if
 * the wait is over. Update then recomputes the elapsed time for the countdown, and a tap goes to
 * ClaimReward, which either pays through GetReward or opens a day that has come due. StatusRefresh
 * decides from the elapsed time held in memory, so that has to be brought up to date before it is
 * called.
 */
#include "rewards/seven_day_reward.h"

#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr const char* kTakeCurrentDay = "Take Current day reward";
constexpr const char* kComeBackToast = "Come Back after ";
constexpr const char* kComeBackLabel = "Come Back After :";

// Skips a short list or a null entry, so a panel with fewer pictures than days still works.
void SetSprite(const std::vector<Image*>& images, size_t index, const std::string& sprite) {
    if (index < images.size() && images[index] != nullptr) {
        images[index]->SetSprite(sprite);
    }
}

}  // namespace

std::optional<DayReward> DayRewardFor(int dayIndex) {
    static constexpr std::array<DayReward, kRewardDays> kTable{{
        {400, 0},
        {800, 0},
        {1'200, 0},
        {1'600, 0},
        {2'000, 0},
        {2'500, 0},
        {3'000, 15},
    }};
    if (dayIndex < 0 || dayIndex >= kRewardDays) {
        return std::nullopt;
    }
    return kTable[static_cast<size_t>(dayIndex)];
}

// Falls back to seven while there are no buttons, which also keeps the modulo in StatusRefresh
// from dividing by zero.
int SevenDayReward::DayCount() const {
    return claimButtons.empty() ? kRewardDays : static_cast<int>(claimButtons.size());
}

bool SevenDayReward::Claimed() const {
    return Store().GetInt(keys::kRewardClaimed, 0) == 1;
}

WallSeconds SevenDayReward::Now() const {
    return LocalNowSeconds(GetApp().Clock());
}

void SevenDayReward::Start() {
    SettingsStore& store = Store();
    currentDay_ = store.GetInt(keys::kCurrentDay, 0);
    // A day outside the buttons would leave no button that can ever be claimed.
    if (currentDay_ < 0 || currentDay_ >= DayCount()) {
        currentDay_ = 0;
    }
    // Without a stored time the day counts as opened now, so a new player begins on day 0 and can
    // claim it at once instead of being moved on to day 1.
    lastRewardTime_ = store.HasKey(keys::kLastRewardTime)
                          ? ParseStoredOrEarliest(store.GetString(keys::kLastRewardTime))
                          : Now();
    // Must precede StatusRefresh, which compares this value with the wait.
    timeSinceLastReward_ = static_cast<double>(Now() - lastRewardTime_);
    opened_ = true;
    StatusRefresh();
    ShowBalances();
}

bool SevenDayReward::CheckReward() const {
    if (!opened_) {
        // Asked before the panel's first frame: judge from the stored time directly.
        const SettingsStore& store = Store();
        if (!store.HasKey(keys::kLastRewardTime)) {
            return timeBetweenRewards <= 0.0;
        }
        const WallSeconds last = ParseStoredOrEarliest(store.GetString(keys::kLastRewardTime));
        return timeBetweenRewards - static_cast<double>(Now() - last) <= 0.0;
    }
    // The day that opened at this visit stays claimable after the frames recompute the time.
    return timeBetweenRewards - timeSinceLastReward_ <= 0.0 || (openedThisVisit_ && !Claimed());
}

void SevenDayReward::StatusRefresh() {
    // Moves on by one day however long the absence was, and whether or not the old day was
    // claimed. After the last day, (6 + 1) % 7 starts again at 0.
    if (timeSinceLastReward_ >= timeBetweenRewards) {
        currentDay_ = (currentDay_ + 1) % DayCount();
        lastRewardTime_ = Now();
        SettingsStore& store = Store();
        store.SetInt(keys::kCurrentDay, currentDay_);
        store.SetString(keys::kLastRewardTime, FormatWallSeconds(lastRewardTime_));
        store.SetInt(keys::kRewardClaimed, 0);
        openedThisVisit_ = true;
    }
    for (size_t k = 0; k < claimButtons.size(); ++k) {
        if (claimButtons[k] != nullptr) {
            // Earlier days stay tappable as well; ClaimReward sorts them out by index.
            claimButtons[k]->SetInteractable(static_cast<int>(k) <= currentDay_);
        }
    }
    // A day already taken keeps its mark when the menu is opened again before the next day.
    const bool claimed = Claimed();
    // With day 3 open, days 0 to 2 are marked before the claim and 0 to 3 after it. On an
    // unclaimed day 0 the first argument is -1, which marks nothing.
    MarkDays(claimed ? currentDay_ : currentDay_ - 1, claimed && currentDay_ == DayCount() - 1);
}

void SevenDayReward::MarkDays(int takenThrough, bool lastTaken) {
    const int last = DayCount() - 1;
    for (int k = 0; k <= last; ++k) {
        const bool taken = k <= takenThrough;
        const size_t i = static_cast<size_t>(k);
        SetSprite(checkImage, i, checkSprite[taken ? 1 : 0]);
        if (k == last) {
            SetSprite(bgImage, i, bgSprites[lastTaken ? 3 : 2]);
        } else {
            SetSprite(bgImage, i, bgSprites[taken ? 1 : 0]);
        }
    }
}

void SevenDayReward::Update(float /*deltaTime*/) {
    // Recomputed from the clock rather than summed from frame times, so time spent with the app
    // suspended counts too.
    timeSinceLastReward_ = static_cast<double>(Now() - lastRewardTime_);
    if (timerText == nullptr) {
        return;
    }
    const bool claimed = Claimed();
    // The countdown stops at "00:00:00" once the wait is over. The next day is not opened here,
    // but by a tap on the claimed day or by the next Start.
    timerText->GetNode().SetActive(claimed);
    if (claimed) {
        timerText->SetText(kComeBackLabel +
                           ConvertSecondsToTime(timeBetweenRewards - timeSinceLastReward_));
    }
}

void SevenDayReward::ClaimReward(int buttonIndex) {
    SettingsStore& store = Store();
    // Start may have replaced an out-of-range day in memory alone; this brings the store into
    // line.
    store.SetInt(keys::kCurrentDay, currentDay_);
    const bool claimed = Claimed();
    // The claimed flag is set before GetReward pays, so a second tap on the same day finds it set
    // and is not paid again.
    if (buttonIndex == currentDay_ && !claimed) {
        store.SetInt(keys::kRewardClaimed, 1);
        // The wait counts from the moment the day opened, not from the claim.
        store.SetString(keys::kLastRewardTime, FormatWallSeconds(lastRewardTime_));
        store.SetInt(keys::kFirstTimeReward, 1);
        GetReward(buttonIndex);
        MarkDays(currentDay_, currentDay_ == DayCount() - 1);
        return;
    }
    if (!claimed) {
        GetToasts().ShowPlatform(kTakeCurrentDay, false);
        return;
    }
    if (buttonIndex != currentDay_) {
        return;
    }
    // Measured afresh for the tap instead of using the value from the last frame.
    const double remaining = timeBetweenRewards - static_cast<double>(Now() - lastRewardTime_);
    if (remaining > 0.0) {
        GetToasts().ShowPlatform(kComeBackToast + ConvertSecondsToTime(remaining), false);
        return;
    }
    // The wait ran out while the menu stayed open. This tap only opens the next day; claiming it
    // takes another tap on that day's button.
    timeSinceLastReward_ = static_cast<double>(Now() - lastRewardTime_);
    StatusRefresh();
}

// Pays without looking at the claimed flag, so a caller has to settle that first, as ClaimReward
// does.
void SevenDayReward::GetReward(int rewardIndex) {
    const std::optional<DayReward> reward = DayRewardFor(rewardIndex);
    if (!reward) {
        GetLog().Write("Testing");
        return;
    }
    AddCoins(Store(), reward->coins);
    AddGems(Store(), reward->gems);
    ShowBalances();
    if (onBalanceChanged) {
        onBalanceChanged();
    }
}

void SevenDayReward::ShowBalances() {
    const SettingsStore& store = Store();
    if (coins != nullptr) {
        coins->SetText(GetAbreviation(Coins(store)));
    }
    if (gems != nullptr) {
        gems->SetText(std::to_string(Gems(store)));
    }
}

}  // namespace korvallo
