#pragma once
// Lucky Seven's roll: takes the stake, throws both dice, pays a correct guess after a second
// and shows the result for four more.

#include <array>
#include <string>

#include "lucky/lucky_rules.h"
#include "platform/component.h"

namespace korvallo {

class LuckyDice;
class LuckyUIManager;
class Node;
class Text;

class LuckyDiceControl : public Component {
  public:
    static constexpr double kSettleSeconds = 1.0;
    static constexpr double kResultSeconds = 4.0;

    Text* CoinsTxt = nullptr;
    Text* GemTxt = nullptr;
    std::array<LuckyDice*, 2> dice{};
    LuckyUIManager* choices = nullptr;
    int coins = 0;   // the stake of the running roll
    int reward = 0;  // what the last win returned
    std::string WinAudio = "sounds/win";
    std::string LoseAudio = "sounds/lose";
    Node* winPanel = nullptr;
    Node* losePanel = nullptr;
    // The three bet choices; the result card takes their place while it shows.
    std::array<Node*, 3> betZones{};
    Text* rewardTxt = nullptr;  // may be null: "+2.0K" on the win panel
    Text* lostTxt = nullptr;    // may be null: "-1.0K" on the lose panel
    Text* sumTxt = nullptr;     // may be null: "3 + 4 = 7" once the dice rest
    Node* DiceRollBtn = nullptr;
    Node* StopUIInterectable = nullptr;

    int dice1Thrown = 6;
    int dice2Thrown = 6;
    bool rollAllowed = false;  // a choice is ticked and no roll is running

    void OnDiceButtonClick();
    // Leaves for the menus (the back button and the back key); refused while a roll runs,
    // whose stake is already on the table.
    void BackToMenu();
    bool Rolling() const { return rolling_; }
    void UpdateBalances();

    const char* TypeName() const override { return "LuckyDiceControl"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    Task CheckValue();
    void PlaySound(const std::string& clip);
    void ShowBetZones(bool shown);

    bool rolling_ = false;
    bool leaving_ = false;
    lucky::CardSelection rolledChoice_ = lucky::CardSelection::None;
};

}  // namespace korvallo
