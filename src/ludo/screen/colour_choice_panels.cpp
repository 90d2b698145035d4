/*
 * Turns taps on the set-up panels into values the match screen reads later. The corner map and the
 * pass-and-play colour are held in values fetched by type through Process(), while the switch that
 * puts the pass-and-play colour in force is an integer in the store. Opening either choice panel
 * writes its default again, so an earlier choice lasts only until the panel is next shown.
 */
#include "ludo/screen/colour_choice_panels.h"

#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
#include "ludo/screen/match_dressing.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

// An index with no tick of its own, such as -1, turns all the ticks off.
void ColorSelectPanel::ShowTick(int index) {
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i] != nullptr) {
            ticks[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

void ColorSelectPanel::OnEnable() {
    ShowTick(selectedNumber);
    Process().Get<ColorSelectPanelValues>() = ColorSelectPanelValues{};
}

void ColorSelectPanel::selectColor(int color) {
    const std::optional<ColorSelectPanelValues> corners = match_dressing::CornerMapFor(color);
    // Leaving before either write keeps the corner map and the tick on the same earlier choice.
    if (!corners) {
        return;
    }
    Process().Get<ColorSelectPanelValues>() = *corners;
    ShowTick(color);
}

void ColorPickerOpenPanel::OnEnable() {
    if (colorPickerPanel != nullptr) {
        colorPickerPanel->SetActive(true);
    }
}

void OfflinePinSelecter::OnEnable() {
    SelecterImageEnabled(2);
    Store().SetInt(keys::kOfflinePinSelection, 1);
    Process().Get<OfflinePinSelecterValues>().PinColorVariable = PinColor::Yellow;
}

// `num` is a position in `pins` and `color` a PinColor value; nothing ties them together here, so
// each button has to pass the position of its own outline.
void OfflinePinSelecter::Choose(int num, int color) {
    SelecterImageEnabled(num);
    GetLog().Write("Working");
    Process().Get<OfflinePinSelecterValues>().PinColorVariable = static_cast<PinColor>(color);
}

void OfflinePinSelecter::Red(int num) {
    Choose(num, static_cast<int>(PinColor::Red));
}

void OfflinePinSelecter::Green(int num) {
    Choose(num, static_cast<int>(PinColor::Green));
}

void OfflinePinSelecter::Yellow(int num) {
    Choose(num, static_cast<int>(PinColor::Yellow));
}

void OfflinePinSelecter::Blue(int num) {
    Choose(num, static_cast<int>(PinColor::Blue));
}

void OfflinePinSelecter::SelecterImageEnabled(int num) {
    for (size_t i = 0; i < pins.size(); ++i) {
        if (pins[i] != nullptr) {
            pins[i]->SetActive(static_cast<int>(i) == num);
        }
    }
}

void OfflinePinSelecter::CloseOfflineMode() {
    Store().SetInt(keys::kOfflinePinSelection, 0);
}

}  // namespace korvallo
