/*
 * Drives small menu visuals: a selection that shows one bar and its panel, and two looping tasks
 * that alternate an image's colour or sprite. Each loop tests its image pointer once per round,
 * before touching it.
 */
#include "ludo/screen/menu_decor.h"

#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

// The lists may differ in length or hold nulls; a number matching no index hides everything.
void BotPanelSelectionBar::OnSelectedMenu(int num) {
    for (size_t i = 0; i < selectionBar.size(); ++i) {
        if (selectionBar[i] != nullptr) {
            selectionBar[i]->SetActive(static_cast<int>(i) == num);
        }
    }
    for (size_t i = 0; i < selectionPanels.size(); ++i) {
        if (selectionPanels[i] != nullptr) {
            selectionPanels[i]->SetActive(static_cast<int>(i) == num);
        }
    }
}

void ColorChanger::Start() {
    if (!stopped_) {
        StartTask(Blink(), "Blink");
    }
}

Task ColorChanger::Blink() {
    while (bulbimage != nullptr) {
        // Waiting first leaves the bulb's initial colour up for one step.
        co_await Wait(kStepSeconds);
        bulbimage->SetColor(color1);
        co_await Wait(kStepSeconds);
        bulbimage->SetColor(color2);
    }
}

void ImageSwipte::OnEnable() {
    StartTask(Swipe(), "Swipe");
}

Task ImageSwipte::Swipe() {
    while (shopimage != nullptr) {
        shopimage->SetSprite(images[0]);
        co_await Wait(kStepSeconds);
        shopimage->SetSprite(images[1]);
        co_await Wait(kStepSeconds);
    }
}

}  // namespace korvallo
