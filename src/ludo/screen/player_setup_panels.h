#pragma once
// The pass-and-play player count and names, and the computer persona choice.

#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class Node;
class Text;

class LudoPlayerName : public Component {
  public:
    static constexpr int kMinPlayers = 2;
    static constexpr int kMaxPlayers = 4;

    // One start button per player count (index = count - 2), and the four name fields.
    std::vector<Node*> playButtons;
    std::vector<Node*> inputFields;
    Text* player1Name = nullptr;
    int totalPlayers = kMinPlayers;

    // Pressed before the panel opens.
    void SetPlayerNumber(int num) { totalPlayers = num; }
    void SetPlayerOneName(const std::string& s);
    void SetPlayerTwoName(const std::string& s);
    void SetPlayerThreeName(const std::string& s);
    void SetPlayerFourName(const std::string& s);
    const char* TypeName() const override { return "LudoPlayerName"; }

  protected:
    // Opening the panel starts from the profile name and the default names every time.
    void OnEnable() override;
};

// The computer's persona: 1 Easy, 2 Hard, 3 Pro.
class ComputerPlayPanel : public Component {
  public:
    Text* TextEasy = nullptr;
    Text* TextHard = nullptr;
    Text* TextPro = nullptr;

    void ChangeBotSprite(int val);
    const char* TypeName() const override { return "ComputerPlayPanel"; }

  protected:
    void OnEnable() override { ChangeBotSprite(1); }
};

}  // namespace korvallo
