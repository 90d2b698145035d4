#include "core/setting_rows.h"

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
constexpr float kRowHeight = 104.0f;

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

const SwitchRow kReroll{"RerollRow",    "ui/glyph/restart",          "Dice Re-roll",
                        "ToggleUndo()", &SettingHandler::ToggleUndo, &SettingHandler::undoImage};

}  // namespace

const SwitchRow* CommonSwitchRows() {
    return kRows.data();
}

const SwitchRow& RerollSwitchRow() {
    return kReroll;
}

void AddSwitchRow(Node& card, SettingHandler& settings, const SwitchRow& row, Vec2 centre,
                  float width) {
    Node& line = ui::Child(card, row.name, centre, {width, kRowHeight});
    line.AddComponent<RoundedRect>(kRowColour, kRowHeight / 2.0f);
    Image& icon = ui::AddImage(line, "Icon", row.glyph, {70.0f, kRowHeight / 2.0f}, {76.0f, 76.0f});
    icon.SetPreserveAspect(true);
    icon.SetColor(ui::kInk);
    Text& label =
        ui::AddText(line, "Label", row.label, {130.0f + (width - 380.0f) / 2.0f, kRowHeight / 2.0f},
                    {width - 380.0f, 70.0f}, 44, ui::kInk);
    label.SetOutline(0.0f);
    label.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    label.SetBestFit(true, 30);
    Node& toggleNode =
        ui::Child(line, "Switch", {width - 120.0f, kRowHeight / 2.0f}, {180.0f, 90.0f});
    Image& picture = toggleNode.AddComponent<Image>(settings.on);
    picture.SetPreserveAspect(true);
    Button& button = toggleNode.AddComponent<Button>();
    auto toggle = row.toggle;
    button.SetHandler(
        row.handler, [&settings, toggle] { (settings.*toggle)(); }, "SettingHandler");
    settings.*(row.image) = &picture;
}

}  // namespace korvallo
