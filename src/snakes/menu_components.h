#pragma once
// The pieces of the Snakes-and-Ladders menus: the bet stepper, the board skin choice and the
// names panel of the two-player match.

#include <array>
#include <vector>

#include "platform/component.h"

namespace korvallo {
class InputField;
class Node;
class Text;
}  // namespace korvallo

namespace korvallo::snakes {

// Shows the bet and the reward; every opening starts again at 250.
class CoinManager : public Component {
  public:
    int value = 0;
    int reward = 0;
    Text* entryFeeTxt = nullptr;
    Text* rewardTxt = nullptr;

    void OnPlusButtonClick();
    void OnMinusButtonClick();

    const char* TypeName() const override { return "CoinManager"; }

  protected:
    void OnEnable() override;

  private:
    void Step(int next);
};

class BoardSelection : public Component {
  public:
    std::vector<Node*> checkImage;  // one check mark per skin

    void SelecterImageEnabled(int num);

    const char* TypeName() const override { return "BoardSelection"; }

  protected:
    void OnEnable() override;

  private:
    void ShowCheck(int num);
};

class PlayerNames : public Component {
  public:
    InputField* playerOneField = nullptr;
    InputField* playerTwoField = nullptr;

    void SetPlayerOneName(const std::string& name);
    void SetPlayerTwoName(const std::string& name);

    const char* TypeName() const override { return "PlayerNames"; }

  protected:
    void OnEnable() override;
};

}  // namespace korvallo::snakes
