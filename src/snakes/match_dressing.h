#pragma once
// Names, pictures and board skin on the match screens: `SetPlayerNames` on every match screen,
// `OnlinePlayerProfile` on the remote-match screen (the drawn opponent and the bet).

#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {
class Image;
class Text;
}  // namespace korvallo

namespace korvallo::snakes {

class SetPlayerNames : public Component {
  public:
    Image* boardImage = nullptr;
    Text* playerOneText = nullptr;
    Text* playerTwoText = nullptr;
    Image* playerOnePicture = nullptr;
    Image* playerTwoPicture = nullptr;

    const char* TypeName() const override { return "SetPlayerNames"; }

  protected:
    void OnEnable() override;
};

class OnlinePlayerProfile : public Component {
  public:
    static constexpr double kOpponentDelay = 0.5;

    std::vector<std::string> names;  // the opponents, as the search draws them
    Image* badge = nullptr;
    Image* boardImage = nullptr;
    Image* myPicture = nullptr;
    Text* myName = nullptr;
    Text* myBet = nullptr;
    Text* otherBet = nullptr;
    Text* winAmount = nullptr;
    Image* otherPicture = nullptr;
    Text* otherName = nullptr;

    const char* TypeName() const override { return "OnlinePlayerProfile"; }

  protected:
    void OnEnable() override;

  private:
    Task ShowOpponent();
};

// The opponent number stored by the search, or 0 when it names no entry of `count`.
int CheckedOpponent(int stored, int count);

}  // namespace korvallo::snakes
