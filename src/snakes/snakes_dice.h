#pragma once
// The one dice both players share: a tap (when allowed), the computer's turn or an expired
// countdown starts a roll; the thrown number goes to the match.

#include <array>
#include <deque>
#include <string>

#include "platform/component.h"

namespace korvallo {
class Animator;
class Image;
class Node;
}  // namespace korvallo

namespace korvallo::snakes {

class GameControl;

class Dice : public Component {
  public:
    static constexpr double kTumbleSeconds = 0.5;
    static constexpr double kShowFaceSeconds = 0.5;
    static constexpr double kFadeSeconds = 0.01;

    std::array<std::string, 6> diceSides{};  // image i shows face i + 1
    Image* rend = nullptr;
    Node* rollAnimation = nullptr;  // shown while tumbling
    Animator* anim = nullptr;
    Node* diceFaderUISprite = nullptr;  // greys the dice out
    GameControl* control = nullptr;

    // Faces to throw before any are drawn (tests and demos fix the throws this way).
    std::deque<int> plannedFaces;

    // The dice's tap: only while the match runs and a throw is allowed.
    void OnDiceTapped();
    // Starts one roll for the player on turn; a roll already under way is not doubled.
    void RollDice();
    bool Rolling() const;
    // The dice at the start of a match: face 6, not tumbling, not greyed out.
    void ShowReady();
    void SetFaded(bool faded);

    const char* TypeName() const override { return "Dice"; }

  private:
    Task RollTheDice();
};

}  // namespace korvallo::snakes
