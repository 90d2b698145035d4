#pragma once
// One of Lucky Seven's two dice: tumbles for half a second, then shows a face drawn at random
// and hands its value to the roll.

#include <array>
#include <string>

#include "platform/component.h"

namespace korvallo {

class Animator;
class Image;
class LuckyDiceControl;
class Text;

class LuckyDice : public Component {
  public:
    static constexpr double kTumbleSeconds = 0.5;
    static constexpr double kRestSeconds = 0.5;
    static constexpr float kRestScale = 0.6f;

    std::array<std::string, 6> diceSides;  // picture i shows face i + 1
    Image* rend = nullptr;
    Animator* anim = nullptr;
    Text* valueText = nullptr;  // the face as a number, for automation and tests
    bool isDiceOne = false;
    LuckyDiceControl* control = nullptr;
    std::string rollSound = "sounds/dice_roll";

    // Fills `diceSides` from a picture folder ("Lucky/DiceSides/").
    void UseSides(const std::string& folder);
    void RollDice();
    void ShowFace(int face);  // 1..6
    int Face() const { return face_; }

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "LuckyDice"; }

  protected:
    void OnEnable() override;

  private:
    Task RollTheDice();

    int face_ = 6;
};

}  // namespace korvallo
