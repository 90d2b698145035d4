#pragma once
// The simulated opponent search on "Online joiningLobby": five seconds of searching, a drawn
// opponent shown with a shake, then the remote match loads.

#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {
class CameraShake;
class Image;
class Node;
class Text;
}  // namespace korvallo

namespace korvallo::snakes {

class OnlineMatchMaking : public Component {
  public:
    static constexpr double kSearchSeconds = 5.0;
    static constexpr double kRevealSeconds = 1.0;
    static constexpr float kShakeSize = 14.0f;  // reference pixels

    std::vector<std::string> names;  // the opponents; the match screen holds the same list
    Node* backButton = nullptr;
    Image* myPicture = nullptr;
    Text* myName = nullptr;
    Text* prize = nullptr;
    Node* ScrollAnimation = nullptr;
    Image* otherPicture = nullptr;
    Text* otherName = nullptr;
    CameraShake* shake = nullptr;

    // The back button before an opponent is found: the stake stays spent.
    void LeaveSearch();
    int DrawnOpponent() const { return drawn_; }
    const char* TypeName() const override { return "OnlineMatchMaking"; }

  protected:
    void OnEnable() override;

  private:
    Task Search();
    int drawn_ = -1;
};

}  // namespace korvallo::snakes
