/*
 * Runs one die's throw as a task: sound, tumble, a random face, then the result written into the
 * control. The control gets no signal; it waits its own kSettleSeconds (1.0 against the tumble's
 * 0.5, both through PacedSeconds) and then reads both results, so the tumble has to stay the
 * shorter wait.
 */
#include "lucky/lucky_dice.h"

#include "core/store_keys.h"
#include "lucky/lucky_dice_control.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

void LuckyDice::UseSides(const std::string& folder) {
    for (int i = 0; i < 6; ++i) {
        diceSides[static_cast<size_t>(i)] = folder + std::to_string(i + 1);
    }
}

void LuckyDice::OnEnable() {
    if (anim != nullptr) {
        anim->SetEnabled(false);
    }
    ShowFace(6);
}

// A face outside 1..6 changes nothing, which keeps the index face - 1 within the six pictures.
void LuckyDice::ShowFace(int face) {
    if (face < 1 || face > 6) {
        return;
    }
    face_ = face;
    if (rend != nullptr) {
        rend->SetSprite(diceSides[static_cast<size_t>(face - 1)]);
    }
    if (valueText != nullptr) {
        valueText->SetText(std::to_string(face));
    }
}

void LuckyDice::RollDice() {
    StartTask(RollTheDice(), "RollTheDice");
}

Task LuckyDice::RollTheDice() {
    App& app = GetApp();
    if (app.Store().GetInt(keys::kPlayerSound, 1) == 1) {
        app.GetAudio().PlayEffect(rollSound);
    }
    if (anim != nullptr) {
        anim->SetEnabled(true);
        anim->SetTrigger("RollDice");
    }
    if (valueText != nullptr) {
        valueText->SetText("");
    }
    co_await Wait(PacedSeconds(app.Display().motion, static_cast<float>(kTumbleSeconds)));
    if (anim != nullptr) {
        // Back to the resting pose before the animator stops moving the die.
        anim->Play("Idle");
        anim->SetEnabled(false);
    }
    const int face = app.Rand().Range(0, 6) + 1;
    // The roll animation moves the scale, so it is put back to 0.6 whatever moment the animator
    // was stopped at.
    GetNode().SetScale(kRestScale);
    ShowFace(face);
    if (control != nullptr) {
        (isDiceOne ? control->dice1Thrown : control->dice2Thrown) = face;
    }
    co_await Wait(kRestSeconds);
}

}  // namespace korvallo
