/*
 * Holds a local match still and blocks the dice while a panel covers the screen, then undoes both
 * when the panel goes. The back key goes through the same handlers as the buttons, so panel and
 * time scale change together.
 */
#include "snakes/match_overlays.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"

namespace korvallo::snakes {

void StopDiceSnake::OnEnable() {
    if (diceCollider != nullptr) {
        diceCollider->SetInteractable(false);
    }
}

void StopDiceSnake::OnDisable() {
    if (diceCollider != nullptr) {
        diceCollider->SetInteractable(true);
    }
}

void ExitFromGame::Update(float /*deltaTime*/) {
    if (!Input().BackPressed()) {
        return;
    }
    // The back key answers an open question with "No", as a player expects.
    if (exitGamePanel != nullptr && exitGamePanel->ActiveSelf()) {
        OnClickNo();
    } else {
        OnBackButtonClick();
    }
}

void ExitFromGame::OnBackButtonClick() {
    if (exitGamePanel == nullptr) {
        return;
    }
    exitGamePanel->SetActive(true);
    if (Store().GetInt(keys::kOnlineWin, 0) != 1) {
        Clock().SetTimeScale(0.0f);
    }
}

void ExitFromGame::OnClickYes() {
    // Undoes the pause before the load, so the menu does not start at time scale 0.
    Clock().SetTimeScale(1.0f);
    Scenes().Load(kMenuScene);
}

void ExitFromGame::OnClickNo() {
    Clock().SetTimeScale(1.0f);
    if (exitGamePanel != nullptr) {
        exitGamePanel->SetActive(false);
    }
}

}  // namespace korvallo::snakes
