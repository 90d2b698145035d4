#include "lucky/lucky_ui_manager.h"

#include <vector>

#include "lucky/lucky_dice_control.h"
#include "platform/node.h"

namespace korvallo {

using lucky::CardSelection;

void LuckyUIManager::Awake() {
    // One live instance per screen: a second copy removes itself before it can tick anything.
    Node* root = &GetNode();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    std::vector<LuckyUIManager*> all;
    root->GetComponentsInChildren(all, true);
    for (LuckyUIManager* other : all) {
        if (other != this) {
            GetNode().Destroy();
            return;
        }
    }
}

void LuckyUIManager::OnEnable() {
    cardtype = CardSelection::None;
    u6 = l7 = a8 = false;
    if (diceControl != nullptr) {
        diceControl->rollAllowed = false;
    }
    ShowTicks();
}

void LuckyUIManager::Choose(CardSelection choice) {
    // The choice is the bet of the roll in flight: it stays as it was until the roll settles.
    if (diceControl != nullptr && diceControl->Rolling()) {
        return;
    }
    const bool wasTicked = cardtype == choice;
    cardtype = wasTicked ? CardSelection::None : choice;
    u6 = cardtype == CardSelection::Upto6;
    l7 = cardtype == CardSelection::Lucky7;
    a8 = cardtype == CardSelection::Above8;
    if (diceControl != nullptr) {
        diceControl->rollAllowed = !wasTicked;
    }
    ShowTicks();
}

void LuckyUIManager::ShowTicks() {
    if (upto6Check != nullptr) {
        upto6Check->SetActive(u6);
    }
    if (lucky7Check != nullptr) {
        lucky7Check->SetActive(l7);
    }
    if (above8Check != nullptr) {
        above8Check->SetActive(a8);
    }
}

}  // namespace korvallo
