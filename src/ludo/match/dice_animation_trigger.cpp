#include "ludo/match/dice_animation_trigger.h"

#include "core/store_keys.h"
#include "ludo/match/offline_game_controller.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

void DiceAnimationTrigger::Awake() {
    animator_ = GetNode().GetComponent<Image>();
    OfflineGameController* controller = offlinegameecontroller;
    if (controller == nullptr) {
        return;
    }
    if (MyDice) {
        const int k = Store().GetInt(keys::kDiceNum, 1);
        if (k >= 1 && k <= OfflineGameController::kRemoteDiceSkins) {
            PlaySkin(k);
            if (Node* dice = controller->Views().seats[0].dice) {
                if (Node* face = dice->Find("Face")) {
                    if (auto* image = face->GetComponent<Image>()) {
                        image->SetSprite(DiceMainFace(k));
                    }
                }
            }
        }
    }
}

void DiceAnimationTrigger::PlaySkin(int skin) {
    if (skin < 1 || skin > OfflineGameController::kDiceSkins) {
        return;
    }
    skin_ = skin;
    state_ = "Anim " + std::to_string(skin);
    clock_ = 0.0f;
    shownFrame_ = -1;  // a new roll puts its first picture on whatever the image shows
    ShowFrame();
}

void DiceAnimationTrigger::ShowFrame() {
    if (animator_ == nullptr || state_.empty()) {
        return;
    }
    const MotionPace pace = GetApp().Display().motion;
    // Reduced motion rests on one tumbling picture instead of flickering through six; a fast
    // pace tumbles as much faster as the roll is shorter.
    const float framesPerSecond = kFramesPerSecond / PacedSeconds(pace, 1.0f);
    const int frame =
        ReducedMotion(pace) ? 0 : static_cast<int>(clock_ * framesPerSecond) % kFrames;
    if (skin_ == shownSkin_ && frame == shownFrame_) {
        return;
    }
    shownSkin_ = skin_;
    shownFrame_ = frame;
    animator_->SetSprite("DiceRoll/" + std::to_string(skin_) + "/" + std::to_string(frame));
}

void DiceAnimationTrigger::Update(float deltaTime) {
    clock_ += deltaTime;
    ShowFrame();
}

}  // namespace korvallo

namespace korvallo {

std::string DiceMainFace(int skin) {
    return "DiceSides/" + std::to_string(skin) + "/main";
}

std::string DiceFace(int skin, int value) {
    return "DiceSides/" + std::to_string(skin) + "/" + std::to_string(value);
}

}  // namespace korvallo
