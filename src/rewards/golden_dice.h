#pragma once
// The golden-dice bonus board: one golden die per roll, a lone pawn jumps from the start to
// the thrown square, and squares 1, 5 and 6 pay coins.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class Animator;
class AudioManager;
class Button;
class Image;
class Node;
class Text;

class GoldenPawnMover : public Component {
  public:
    static constexpr float kMoveSeconds = 0.3f;

    // Index 0 the start, index n square n (positions in the pawn's parent).
    std::vector<Vec2> Path;
    Node* pawn = nullptr;
    AudioManager* audiomanager = nullptr;
    int steps = 6;

    void MakePawnMove();
    void MakePawnStepsSound(int count);

    const char* TypeName() const override { return "GoldenPawnMover"; }

  protected:
    void OnEnable() override { steps = 6; }

  private:
    Task StepSounds(int count);
};

// The event `sp`: raised when the board is ready for another roll. Shared by its subscribers,
// so one can leave it safely while the screen is being taken down in any order.
class GoldenReadyEvent {
  public:
    int Subscribe(std::function<void()> handler);
    void Unsubscribe(int id);
    void Raise();

  private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int nextId_ = 1;
};

class GoldenDiceController : public Component {
  public:
    static constexpr double kRollSeconds = 0.45;
    static constexpr double kFaceSeconds = 0.5;
    static constexpr double kResultDelay = 0.5;
    static constexpr double kResultShown = 4.0;
    static constexpr double kCloseDelay = 1.0;
    static constexpr const char* kRollState = "Anim 0";

    // --- set up with the panel ---
    // Child 1 the rolling animation, child 2 the face, child 3 a decoration hidden while
    // rolling.
    Node* Dice = nullptr;
    Button* diceButton = nullptr;
    Image* DiceMainFace1 = nullptr;
    std::string idleFace = "Golden/dice";
    std::array<std::string, 6> DiceFaces1{};
    GoldenPawnMover* goldenPawnMover = nullptr;
    Node* WinPanel = nullptr;
    Node* losePanel = nullptr;
    Text* WinText = nullptr;
    Node* mainMenu = nullptr;
    Node* thisPanel = nullptr;
    AudioManager* audioManager = nullptr;
    std::function<void()> onBalanceChanged;

    // The dice button.
    void RollDice();
    // Back to the menu when no golden die is left, else ready for the next roll.
    void ClosePanel();

    const std::shared_ptr<GoldenReadyEvent>& ReadyEvent() const { return sp_; }

    bool Rolling() const { return rolling_; }
    const char* TypeName() const override { return "GoldenDiceController"; }

  protected:
    void OnEnable() override;
    // Closing the panel mid-roll still pays the throw the spent die drew.
    void OnDisable() override;

  private:
    Task Roll();
    Task CloseLater();
    void ShowResult(int thrown);
    Node* DiceChild(size_t index) const;

    std::shared_ptr<GoldenReadyEvent> sp_ = std::make_shared<GoldenReadyEvent>();
    bool rolling_ = false;
    bool resultShown_ = false;
    int thrown_ = 0;
};

// The count label and the pawn's return to the start.
class GoldenDiceUI : public Component {
  public:
    static constexpr double kFirstSetupDelay = 1.0;

    std::vector<Node*> pawnsPlayer;
    Text* Noticification = nullptr;
    GoldenDiceController* controller = nullptr;
    GoldenPawnMover* mover = nullptr;

    void SetPlayersAgain();
    void ShowCount();

    const char* TypeName() const override { return "GoldenDiceUI"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // A roll spends a die; the label follows at once rather than at the next reset.
    void Update(float deltaTime) override;

  private:
    void SetPlayers();
    void PawnToStart();

    std::shared_ptr<GoldenReadyEvent> ready_;
    int subscription_ = 0;
    int shown_ = -1;
};

// The count badge on the menu's golden-dice button.
class RewardGoldenDice : public Component {
  public:
    Node* elipse = nullptr;
    Text* goldenTurnText = nullptr;

    const char* TypeName() const override { return "RewardGoldenDice"; }

  protected:
    void OnEnable() override;
    // Grants arrive while the menu is open; the badge follows them.
    void Update(float deltaTime) override;

  private:
    void Show();
    int shown_ = -1;
};

}  // namespace korvallo
