#include "rewards/fortune_wheel_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/counters.h"
#include "core/number_format.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "rewards/coin_animation.h"
#include "rewards/fortune_wheel_rules.h"

namespace korvallo {

namespace {

constexpr const char* kHideDelta = "HideCoinsDelta";
constexpr const char* kNotEnoughCoins = "Not Enough Coins. Buy From Shop";

void SetLabel(Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

int PayFortunePrize(SettingsStore& store) {
    if (!store.HasKey(keys::kFortunePrizePending)) {
        return 0;
    }
    const int prize = ReadCount(store, keys::kFortunePrizePending);
    store.DeleteKey(keys::kFortunePrizePending);
    EarnCoins(store, prize, prize);
    return prize;
}

std::string FortunePrizeText(int prize) {
    return "The last fortune wheel turn did not finish. Its prize of " + FormatFullNumber(prize) +
           " coins is yours.";
}

void SettleFortunePrizeAtStart(App& app) {
    const int prize = PayFortunePrize(app.Store());
    if (prize <= 0) {
        return;
    }
    app.GetLog().Write("Fortune wheel prize of " + std::to_string(prize) + " coins paid");
    app.GetToasts().ShowPlatform(FortunePrizeText(prize), true);
    app.Store().Flush();
}

int FortuneWheelManager::Turns() const {
    // One read with the first-run default: an absent key is one spin, never a debt of one.
    return ReadCount(Store(), keys::kSpinnerTurns, keys::kSpinnerTurnsDefault);
}

void FortuneWheelManager::ShowTurns() {
    SetLabel(SpinsLeftText, std::to_string(std::max(Turns(), 0)));
}

void FortuneWheelManager::OnEnable() {
    if (audioMangerOverall == nullptr) {
        audioMangerOverall = FindAudioMangerOverall(GetApp());
    }
    PreviousCoinsAmount = Coins(Store());
    SetLabel(CurrentCoinsText, std::to_string(PreviousCoinsAmount));
    ShowTurns();
    if (TurnButton != nullptr) {
        TurnButton->SetInteractable(Turns() > 0);
    }
}

void FortuneWheelManager::OnDisable() {
    // The prize was drawn and paid for at the press; closing the panel mid-turn must not lose
    // it, so the turn ends at once and pays.
    // Only the wallet is touched here: the panel may be going away with its whole screen.
    if (_isStarted) {
        _isStarted = false;
        _currentLerpRotationTime = kFortuneSpinSeconds;
        _startAngle = FortuneRestingAngle(_finalAngle);
        ShowAngle(_finalAngle);
        PayFortunePrize(Store());
    }
}

void FortuneWheelManager::TurnWheel() {
    SettingsStore& store = Store();
    // One spin at a time: a second press while turning would take another allowance and cost
    // for a turn that is then thrown away.
    if (_isStarted) {
        return;
    }
    const int turns = Turns();
    if (turns <= 0) {
        GetVibration().VibrateIf(store.GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1,
                                 VibrationPattern::kError);
        if (TurnButton != nullptr) {
            TurnButton->SetInteractable(false);
        }
        return;
    }
    // The cost goes through the wallet, which never lets the balance go below zero.
    if (Coins(store) < TurnCost) {
        GetVibration().VibrateIf(store.GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1,
                                 VibrationPattern::kError);
        GetToasts().ShowPlatform(kNotEnoughCoins, true);
        return;
    }
    _currentLerpRotationTime = 0.0f;
    const int sector = Rand().Range(1, kFortuneSectors + 1);
    _finalAngle = FortuneFinalAngle(sector);
    _isStarted = true;
    PreviousCoinsAmount = Coins(store);
    if (audioMangerOverall != nullptr) {
        audioMangerOverall->SpinSoundPlay();
    }
    SpendCoins(store, TurnCost);
    // Kept with the cost, so a kill before the wheel stops still pays what it drew.
    store.SetInt(keys::kFortunePrizePending,
                 FortunePrizeForAngle(FortuneRestingAngle(_finalAngle)));
    store.SetInt(keys::kSpinnerTurns, turns - 1);
    ShowTurns();
    if (onBalanceChanged) {
        onBalanceChanged();
    }
    HideDeltaLater();
    StartCount();
}

void FortuneWheelManager::Update(float deltaTime) {
    if (!_isStarted) {
        return;
    }
    _currentLerpRotationTime += deltaTime;
    if (_currentLerpRotationTime > kFortuneSpinSeconds) {
        FinishSpin();
    }
    const float t = _currentLerpRotationTime / kFortuneSpinSeconds;
    ShowAngle(_startAngle + (_finalAngle - _startAngle) * FortuneEase(t));
}

void FortuneWheelManager::FinishSpin() {
    _currentLerpRotationTime = kFortuneSpinSeconds;
    _isStarted = false;
    _startAngle = FortuneRestingAngle(_finalAngle);
    GiveAwardByAngle();
    HideDeltaLater();
    ShowTurns();
}

void FortuneWheelManager::ShowAngle(float angle) {
    currentAngle_ = angle;
    if (Circle != nullptr) {
        // Our nodes turn clockwise for positive degrees; the wheel's angles are negative
        // clockwise.
        Circle->SetRotation(-angle);
    }
}

void FortuneWheelManager::GiveAwardByAngle() {
    RewardCoins(FortunePrizeForAngle(_startAngle));
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
    // The prize kept at the press, which is the one shown, is paid once.
    PayFortunePrize(Store());
    SetLabel(CoinsDeltaText, "+" + std::to_string(awardCoins));
    if (CoinsDeltaText != nullptr) {
        CoinsDeltaText->GetNode().SetActive(true);
    }
    StartCount();
    StartTask(FlyCoins(), "FlyCoins");
    if (audioMangerOverall != nullptr) {
        audioMangerOverall->CoinSoundPlay();
    }
    if (onBalanceChanged) {
        onBalanceChanged();
    }
}

void FortuneWheelManager::HideDeltaLater() {
    Invoke(kHideDelta, kDeltaShownSeconds, [this] {
        if (CoinsDeltaText != nullptr) {
            CoinsDeltaText->GetNode().SetActive(false);
        }
    });
}

void FortuneWheelManager::StartCount() {
    // A newer count takes over from where the label stands.
    if (countTask_ != 0) {
        StopTask(countTask_);
    }
    countTask_ = StartTask(BalanceCount(), "BalanceCount");
}

Task FortuneWheelManager::BalanceCount() {
    const double start = Clock().GameTime();
    for (;;) {
        co_await NextFrame();
        const double elapsed = Clock().GameTime() - start;
        const int coins = Coins(Store());
        if (elapsed >= kCountSeconds) {
            break;
        }
        const double share = std::clamp(2.0 * elapsed, 0.0, 1.0);
        const double shown = PreviousCoinsAmount + (coins - PreviousCoinsAmount) * share;
        SetLabel(CurrentCoinsText, std::to_string(static_cast<long long>(std::floor(shown))));
    }
    PreviousCoinsAmount = Coins(Store());
    SetLabel(CurrentCoinsText, std::to_string(PreviousCoinsAmount));
    countTask_ = 0;
}

Task FortuneWheelManager::FlyCoins() {
    for (int i = 0; i < kFlyingCoins; ++i) {
        co_await Wait(kCoinGap);
        if (_coinAnimation != nullptr) {
            _coinAnimation->AnimateCoin();
        }
    }
}

void SpinWheelChecker::OnEnable() {
    SpinnerTurns_ = ReadCount(Store(), keys::kSpinnerTurns, keys::kSpinnerTurnsDefault);
}

void SpinWheelChecker::Update(float /*deltaTime*/) {
    // Read again each frame so the icon stops the moment the last spin is used.
    SpinnerTurns_ = ReadCount(Store(), keys::kSpinnerTurns, keys::kSpinnerTurnsDefault);
    if (SpinnerTurns_ > 0) {
        Node& node = GetNode();
        node.SetRotation(std::fmod(node.GetLayout().rotation + speed, 360.0f));
    }
}

}  // namespace korvallo
