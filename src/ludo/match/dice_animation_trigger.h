#pragma once
// The rolling picture of one dice: plays the tumbling frames of a dice skin while shown.

#include <string>

#include "platform/component.h"
#include "platform/display_preferences.h"

namespace korvallo {

class Image;
class OfflineGameController;

class DiceAnimationTrigger : public Component {
  public:
    static constexpr int kFrames = 6;
    static constexpr float kFramesPerSecond = 20.0f;

    OfflineGameController* offlinegameecontroller = nullptr;
    bool MyDice = false;
    int diceIndex = 0;  // the dice this animation belongs to (0 = the player's)

    // Plays the state "Anim " + skin; skins outside 1..21 keep the current state.
    void PlaySkin(int skin);
    const std::string& State() const { return state_; }

    const char* TypeName() const override { return "DiceAnimationTrigger"; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    void ShowFrame();

    Image* animator_ = nullptr;
    std::string state_;
    int skin_ = 1;
    // The tumbling pictures of `skin_` (none before the first roll).
    const std::string* rolling_ = nullptr;
    float clock_ = 0.0f;
    // The pace the tumble's speed was last worked out for; a roll flips its picture at
    // nearly every frame that runs, and the pace seldom changes.
    MotionPace pace_ = MotionPace::kNormal;
    float framesPerSecond_ = 0.0f;
    // The tumbling picture last put on the image, which a frame of the same picture leaves
    // as it is (a roll draws each of its pictures for several frames); -1 for none yet.
    int shownSkin_ = -1;
    int shownFrame_ = -1;
};

}  // namespace korvallo
