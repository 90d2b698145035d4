#include "ludo/match/dice_animation_trigger.h"

#include <array>

#include "core/store_keys.h"
#include "ludo/match/offline_game_controller.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

namespace {
// Every dice picture's name spelled once: a roll flips through a dozen pictures and a match
// rolls hundreds of times, and building the names was a good part of a roll's cost.
class DiceNameTable {
  public:
    struct Skin {
        std::string state;  // the animation state, "Anim <skin>"
        std::string main;
        std::array<std::string, 6> faces;  // showing 1..6
        std::array<std::string, DiceAnimationTrigger::kFrames> rolling;
    };

    DiceNameTable() {
        for (int skin = 1; skin <= OfflineGameController::kDiceSkins; ++skin) {
            Skin& names = skins_[static_cast<std::size_t>(skin - 1)];
            const std::string number = std::to_string(skin);
            names.state = "Anim " + number;
            names.main = "DiceSides/" + number + "/main";
            for (int value = 1; value <= 6; ++value) {
                names.faces[static_cast<std::size_t>(value - 1)] =
                    "DiceSides/" + number + "/" + std::to_string(value);
            }
            for (int frame = 0; frame < DiceAnimationTrigger::kFrames; ++frame) {
                names.rolling[static_cast<std::size_t>(frame)] =
                    "DiceRoll/" + number + "/" + std::to_string(frame);
            }
        }
    }

    // Skins outside 1..21 have no pictures: their names are empty, which draws nothing.
    const Skin& Of(int skin) const {
        if (skin < 1 || skin > OfflineGameController::kDiceSkins) {
            return none_;
        }
        return skins_[static_cast<std::size_t>(skin - 1)];
    }

  private:
    std::array<Skin, OfflineGameController::kDiceSkins> skins_;
    Skin none_;
};

const DiceNameTable& DiceNames() {
    static const DiceNameTable table;
    return table;
}
}  // namespace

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
    const auto& names = DiceNames().Of(skin);
    state_ = names.state;
    rolling_ = names.rolling.data();
    clock_ = 0.0f;
    shownFrame_ = -1;  // a new roll puts its first picture on whatever the image shows
    ShowFrame();
}

void DiceAnimationTrigger::ShowFrame() {
    if (animator_ == nullptr || rolling_ == nullptr) {
        return;
    }
    const MotionPace pace = GetApp().Display().motion;
    if (pace != pace_ || !(framesPerSecond_ > 0.0f)) {
        // Reduced motion rests on one tumbling picture instead of flickering through six; a
        // fast pace tumbles as much faster as the roll is shorter.
        pace_ = pace;
        framesPerSecond_ = kFramesPerSecond / PacedSeconds(pace, 1.0f);
    }
    const int frame =
        ReducedMotion(pace) ? 0 : static_cast<int>(clock_ * framesPerSecond_) % kFrames;
    if (skin_ == shownSkin_ && frame == shownFrame_) {
        return;
    }
    shownSkin_ = skin_;
    shownFrame_ = frame;
    animator_->SetSprite(rolling_[frame]);
}

void DiceAnimationTrigger::Update(float deltaTime) {
    clock_ += deltaTime;
    ShowFrame();
}

}  // namespace korvallo

namespace korvallo {

const std::string& DiceMainFace(int skin) {
    return DiceNames().Of(skin).main;
}

const std::string& DiceFace(int skin, int value) {
    static const std::string kNone;
    if (value < 1 || value > 6) {
        return kNone;
    }
    return DiceNames().Of(skin).faces[static_cast<std::size_t>(value - 1)];
}

}  // namespace korvallo
