/*
 * Carries one throw from the request to the match. A tap also has to find rollAllowed set, while
 * other callers go straight to RollDice; both end in one tagged task, and that tag is how
 * Rolling() knows a throw is under way. The task calls BeginRoll first and OnThrow last, so the
 * match hears the number only after the tumble, the shown face and the greying out.
 */
#include "snakes/snakes_dice.h"

#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "snakes/game_control.h"
#include "snakes/sound_cue.h"

namespace korvallo::snakes {

namespace {
constexpr const char* kRollTag = "RollTheDice";
}  // namespace

void Dice::ShowReady() {
    if (rend != nullptr) {
        rend->SetSprite(diceSides[5]);
    }
    if (rollAnimation != nullptr) {
        rollAnimation->SetActive(false);
    }
    SetFaded(false);
}

void Dice::SetFaded(bool faded) {
    if (diceFaderUISprite != nullptr) {
        diceFaderUISprite->SetActive(faded);
    }
}

void Dice::OnDiceTapped() {
    if (control == nullptr || control->gameOver || !control->rollAllowed) {
        return;
    }
    RollDice();
}

bool Dice::Rolling() const {
    return HasTaskTagged(kRollTag);
}

void Dice::RollDice() {
    if (control == nullptr || control->gameOver || Rolling()) {
        return;
    }
    StartTask(RollTheDice(), kRollTag);
}

Task Dice::RollTheDice() {
    App& app = GetApp();
    control->BeginRoll();
    PlayCue(app, kDiceSound);
    if (rollAnimation != nullptr) {
        rollAnimation->SetActive(true);
    }
    if (anim != nullptr) {
        anim->SetTrigger("RollDice");
    }
    // The tumble follows the player's animation pace; the face stays up as long at any pace.
    co_await Wait(PacedSeconds(app.Display().motion, static_cast<float>(kTumbleSeconds)));

    if (rollAnimation != nullptr) {
        rollAnimation->SetActive(false);
    }
    int face = 0;
    if (!plannedFaces.empty()) {
        // Turns a face from 1 to 6 into an index from 0 to 5: 6 gives (6 - 1 + 6) % 6 = 5. Adding
        // 6 keeps a planned 0 from becoming index -1; it wraps to 5.
        face = (plannedFaces.front() - 1 + 6) % 6;
        plannedFaces.pop_front();
    } else {
        face = app.Rand().Range(0, 6);
    }
    if (rend != nullptr) {
        rend->SetSprite(diceSides[face]);
    }
    co_await Wait(kShowFaceSeconds);

    SetFaded(true);
    co_await Wait(kFadeSeconds);
    control->OnThrow(face + 1);
}

}  // namespace korvallo::snakes
