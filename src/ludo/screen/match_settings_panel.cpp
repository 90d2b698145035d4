#include "ludo/screen/match_settings_panel.h"

#include "core/setting_handler.h"
#include "core/setting_rows.h"
#include "core/ui/ui_kit.h"
#include "ludo/match/offline_game_controller.h"
#include "platform/node.h"
#include "platform/widgets/button.h"

namespace korvallo {

namespace {

class ButtonColumn final : public Component {
  public:
    std::vector<Node*> buttons;
    float top = 0.0f;
    float step = 0.0f;

    const char* TypeName() const override { return "ButtonColumn"; }

  protected:
    // Late, so a button hidden as the panel opens is already out of the column.
    void LateUpdate(float /*deltaTime*/) override {
        float y = top;
        for (Node* button : buttons) {
            if (button->ActiveSelf()) {
                button->GetLayout().position.y = y;
                y += step;
            }
        }
    }
};

}  // namespace

void AddButtonColumn(Node& card, std::vector<Node*> buttons, float top, float step) {
    ButtonColumn& column = card.AddComponent<ButtonColumn>();
    column.buttons = std::move(buttons);
    column.top = top;
    column.step = step;
}

Node& BuildMatchSettingsPanel(Node& root, Node& pausePanel, OfflineGameController& controller) {
    // As wide as the menu's settings, so the rows and the pace's three choices fit alike.
    constexpr float kWidth = 940.0f;
    constexpr float kFirstRowY = 200.0f;
    constexpr float kRowPitch = 112.0f;
    constexpr float kRowHeight = 96.0f;
    Node& card =
        ui::AddModal(root, "MatchSettingsPanel", {540.0f, 960.0f}, {kWidth, 1150.0f}, "Settings");
    Node& panel = *card.Parent();
    SettingHandler& settings = panel.AddComponent<SettingHandler>();
    const RerollView& reroll = controller.Views().reroll;
    settings.gemCounter = reroll.gemCounter;
    if (reroll.button != nullptr) {
        settings.rerollButton = &reroll.button->GetNode();
    }
    settings.inRemoteMatch = [&controller] { return controller.IsRemoteMatch(); };
    // Sound, music, vibration and the re-roll (notifications are a menu matter), then the
    // accessibility choices, which apply to the match at once.
    const float rowWidth = kWidth - 120.0f;
    int row = 0;
    auto next = [&row] {
        return Vec2{kWidth / 2.0f, kFirstRowY + kRowPitch * static_cast<float>(row++)};
    };
    for (int i = 0; i < 3; ++i) {
        AddSwitchRow(card, settings, CommonSwitchRows()[i], next(), rowWidth, kRowHeight);
    }
    AddSwitchRow(card, settings, RerollSwitchRow(), next(), rowWidth, kRowHeight);
    for (int i = 0; i < kAccessibilitySwitchRows; ++i) {
        AddSwitchRow(card, settings, AccessibilitySwitchRows()[i], next(), rowWidth, kRowHeight);
    }
    AddSpeedRow(card, settings, next(), rowWidth, kRowHeight);
    Button& done = ui::AddButton(card, "DoneButton", "ui/button_green", "Done",
                                 {kWidth / 2.0f, 1030.0f}, {420.0f, 130.0f}, 52);
    done.SetHandler("Hide(MatchSettingsPanel);Show(PausePanel)", [&panel, &pausePanel] {
        panel.SetActive(false);
        pausePanel.SetActive(true);
    });
    panel.SetActive(false);
    return panel;
}

}  // namespace korvallo
