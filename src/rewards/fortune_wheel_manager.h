#pragma once
// The fortune wheel panel: a spin takes one allowance from "SpinnerTurns" and the turn cost,
// draws the sector at once and shows it with a four-second turn, then pays the sector's coins
// with a counting balance, a delta label and flying coins.

#include <functional>
#include <string>

#include "platform/component.h"

namespace korvallo {

class App;
class AudioMangerOverall;
class SettingsStore;

// A turn's prize is drawn and kept with the cost in one frame and paid once at the end of the
// turn; a turn a kill cut off is paid at the next start. The prize paid, 0 when none was kept.
int PayFortunePrize(SettingsStore& store);
std::string FortunePrizeText(int prize);
// At start-up: pays the prize of a turn cut off and tells the player.
void SettleFortunePrizeAtStart(App& app);

class Button;
class CoinAnimation;
class Node;
class Text;

class FortuneWheelManager : public Component {
  public:
    static constexpr int kDefaultTurnCost = 300;
    static constexpr double kDeltaShownSeconds = 1.0;
    static constexpr double kCountSeconds = 0.5;
    static constexpr int kFlyingCoins = 9;
    static constexpr double kCoinGap = 0.05;

    // --- set up with the panel ---
    Node* Circle = nullptr;
    Button* TurnButton = nullptr;
    Text* CoinsDeltaText = nullptr;
    Text* CurrentCoinsText = nullptr;
    Text* SpinsLeftText = nullptr;  // "Spins: N", beside the balance
    CoinAnimation* _coinAnimation = nullptr;
    AudioMangerOverall* audioMangerOverall = nullptr;
    int TurnCost = kDefaultTurnCost;
    // The menu refreshes its own balance labels after a payment.
    std::function<void()> onBalanceChanged;

    // The spin button.
    void TurnWheel();
    // Pays a prize and starts its display.
    void RewardCoins(int awardCoins);
    // Maps the resting angle to a prize and pays it.
    void GiveAwardByAngle();

    bool Spinning() const { return _isStarted; }
    float WheelAngle() const { return currentAngle_; }
    float FinalAngle() const { return _finalAngle; }
    float StartAngle() const { return _startAngle; }

    const char* TypeName() const override { return "FortuneWheelManager"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    int Turns() const;
    void ShowTurns();
    void ShowAngle(float angle);
    void FinishSpin();
    void StartCount();
    void HideDeltaLater();
    Task BalanceCount();
    Task FlyCoins();

    bool _isStarted = false;
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;
    float currentAngle_ = 0.0f;
    int PreviousCoinsAmount = 0;
    TaskId countTask_ = 0;
};

// The wheel icon on the menu turns while a spin is available and stands still otherwise.
class SpinWheelChecker : public Component {
  public:
    static constexpr float kDegreesPerFrame = 2.0f;
    float speed = kDegreesPerFrame;

    int SpinnerTurns() const { return SpinnerTurns_; }
    const char* TypeName() const override { return "SpinWheelChecker"; }

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

  private:
    int SpinnerTurns_ = 0;
};

}  // namespace korvallo
