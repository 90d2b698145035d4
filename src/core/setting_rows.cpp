/*
 * Builds the rows of a settings panel and wires them to a SettingHandler. Each table entry pairs a
 * toggle method with the handler field for its picture; AddSwitchRow hooks the method to the
 * button and stores the new picture in that field, which is how the handler later finds what to
 * repaint. AddSpeedRow does the same with three buttons and the speedImages slots. Both start from
 * AddRowStart for the band, icon and label. The button handlers hold the SettingHandler by
 * reference, so it must outlive the buttons.
 */
#include "core/setting_rows.h"

#include <algorithm>
#include <array>

#include "core/setting_handler.h"
#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr Color kRowColour{0x1F, 0x23, 0x40, 0x12};

// The length comes from the header's count, which callers need because the accessor returns a bare
// pointer. Raising the count without adding a row here would leave a zeroed entry with null names
// and null member pointers.
const std::array<SwitchRow, kCommonSwitchRows> kRows{{
    {"SoundRow", "ui/glyph/sound_on", "Sound", "ToggleSound()", &SettingHandler::ToggleSound,
     &SettingHandler::soundImage},
    {"MusicRow", "ui/glyph/music", "Music", "ToggleMusic()", &SettingHandler::ToggleMusic,
     &SettingHandler::musicImage},
    {"VibrationRow", "ui/glyph/vibration", "Vibration", "ToggleVibrate()",
     &SettingHandler::ToggleVibrate, &SettingHandler::vibrationImage},
    {"NotificationRow", "ui/glyph/mail", "Notifications", "ToggleNotification()",
     &SettingHandler::ToggleNotification, &SettingHandler::notificationImage},
}};

const std::array<SwitchRow, kAccessibilitySwitchRows> kAccessibilityRows{{
    {"PawnMarksRow", "ui/glyph/shapes", "Pawn Shapes", "TogglePawnMarks()",
     &SettingHandler::TogglePawnMarks, &SettingHandler::pawnMarksImage},
    {"LargerTextRow", "ui/glyph/text_size", "Larger Text", "ToggleLargerText()",
     &SettingHandler::ToggleLargerText, &SettingHandler::largerTextImage},
}};

const SwitchRow kReroll{"RerollRow",    "ui/glyph/restart",          "Dice Re-roll",
                        "ToggleUndo()", &SettingHandler::ToggleUndo, &SettingHandler::undoImage};

}  // namespace

const SwitchRow* CommonSwitchRows() {
    return kRows.data();
}

const SwitchRow& RerollSwitchRow() {
    return kReroll;
}

const SwitchRow* AccessibilitySwitchRows() {
    return kAccessibilityRows.data();
}

namespace {

// The row's band, its icon and its label, which takes `labelWidth` from the icon on.
Node& AddRowStart(Node& card, const char* name, const char* glyph, const char* text, Vec2 centre,
                  float width, float height, float labelWidth) {
    Node& line = ui::Child(card, name, centre, {width, height});
    // A radius of half the height makes the band's ends full half circles.
    line.AddComponent<RoundedRect>(kRowColour, height / 2.0f);
    // Caps the icon at 76 and leaves at least 10 above and below: height 104 gives 76, height 80
    // gives 60.
    const float iconSide = std::min(76.0f, height - 20.0f);
    Image& icon = ui::AddImage(line, "Icon", glyph, {70.0f, height / 2.0f}, {iconSide, iconSide});
    icon.SetPreserveAspect(true);
    icon.SetColor(ui::kInk);
    // Adding half the width to 130 keeps the label's left edge at 130, whatever `labelWidth` is.
    Text& label = ui::AddText(line, "Label", text, {130.0f + labelWidth / 2.0f, height / 2.0f},
                              {labelWidth, std::min(70.0f, height - 16.0f)}, 44, ui::kInk);
    label.SetOutline(0.0f);
    label.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    label.SetBestFit(true, 30);
    return line;
}

}  // namespace

void AddSwitchRow(Node& card, SettingHandler& settings, const SwitchRow& row, Vec2 centre,
                  float width, float height) {
    // Taking 380 off leaves room for the switch. At width 900 the label is 520 wide and runs from
    // 130 to 650, and the switch runs from 690 to 870. A row must be wider than 380 for the label
    // to have any width.
    Node& line =
        AddRowStart(card, row.name, row.glyph, row.label, centre, width, height, width - 380.0f);
    Node& toggleNode = ui::Child(line, "Switch", {width - 120.0f, height / 2.0f},
                                 {180.0f, std::min(90.0f, height - 12.0f)});
    // `on` is only the starting sprite; the stored state appears when the handler next paints.
    Image& picture = toggleNode.AddComponent<Image>(settings.on);
    picture.SetPreserveAspect(true);
    Button& button = toggleNode.AddComponent<Button>();
    // Copied out so that the lambda keeps no reference to `row`.
    auto toggle = row.toggle;
    button.SetHandler(
        row.handler, [&settings, toggle] { (settings.*toggle)(); }, "SettingHandler");
    // Until this is set the handler sees a null picture and skips it, so the row should be added
    // before the handler paints.
    settings.*(row.image) = &picture;
}

void AddSpeedRow(Node& card, SettingHandler& settings, Vec2 centre, float width, float height) {
    struct Choice {
        const char* name;
        const char* label;
        const char* handler;
    };
    constexpr std::array<Choice, 3> kChoices{{
        {"NormalSpeed", "Normal", "SetAnimationSpeed(0)"},
        {"FastSpeed", "Fast", "SetAnimationSpeed(1)"},
        {"ReducedMotion", "Reduced", "SetAnimationSpeed(2)"},
    }};
    constexpr float kChoiceWidth = 160.0f;
    constexpr float kChoiceGap = 8.0f;
    // Works back from the right edge: three choices of 160, two gaps of 8 and a margin of 20 take
    // 516. Width 900 gives 384, so the label is 244 wide and ends at 374, 10 short of the first
    // choice.
    const float choicesLeft = width - 20.0f - 3.0f * kChoiceWidth - 2.0f * kChoiceGap;
    Node& line = AddRowStart(card, "SpeedRow", "ui/glyph/motion", "Motion", centre, width, height,
                             choicesLeft - 140.0f);
    for (size_t i = 0; i < kChoices.size(); ++i) {
        const Choice& choice = kChoices[i];
        // With `choicesLeft` at 384 the centres fall at 464, 632 and 800, and the last choice ends
        // at 880.
        const Vec2 at{
            choicesLeft + kChoiceWidth / 2.0f + static_cast<float>(i) * (kChoiceWidth + kChoiceGap),
            height / 2.0f};
        Button& button = ui::AddButton(line, choice.name, settings.notChosen, choice.label, at,
                                       {kChoiceWidth, std::min(80.0f, height - 16.0f)}, 32);
        if (Node* label = button.GetNode().Find("Label")) {
            label->GetComponent<Text>()->SetBestFit(true, 28);
        }
        // The index is at once the stored choice and the speedImages slot, so the order of
        // kChoices must match the values SetAnimationSpeed takes. Captured by value, so each
        // button keeps its own number.
        const int value = static_cast<int>(i);
        button.SetHandler(
            choice.handler, [&settings, value] { settings.SetAnimationSpeed(value); },
            "SettingHandler");
        settings.speedImages[i] = button.GetNode().GetComponent<Image>();
    }
}

}  // namespace korvallo
