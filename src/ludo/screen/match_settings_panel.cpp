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
    constexpr float kWidth = 820.0f;
    Node& card =
        ui::AddModal(root, "MatchSettingsPanel", {540.0f, 960.0f}, {kWidth, 900.0f}, "Settings");
    Node& panel = *card.Parent();
    SettingHandler& settings = panel.AddComponent<SettingHandler>();
    const RerollView& reroll = controller.Views().reroll;
    settings.gemCounter = reroll.gemCounter;
    if (reroll.button != nullptr) {
        settings.rerollButton = &reroll.button->GetNode();
    }
    settings.inRemoteMatch = [&controller] { return controller.IsRemoteMatch(); };
    // Sound, music and vibration; notifications are a menu matter.
    const float rowWidth = kWidth - 100.0f;
    for (int i = 0; i < 3; ++i) {
        AddSwitchRow(card, settings, CommonSwitchRows()[i],
                     {kWidth / 2.0f, 220.0f + 120.0f * static_cast<float>(i)}, rowWidth);
    }
    AddSwitchRow(card, settings, RerollSwitchRow(), {kWidth / 2.0f, 580.0f}, rowWidth);
    Button& done = ui::AddButton(card, "DoneButton", "ui/button_green", "Done",
                                 {kWidth / 2.0f, 760.0f}, {420.0f, 130.0f}, 52);
    done.SetHandler("Hide(MatchSettingsPanel);Show(PausePanel)", [&panel, &pausePanel] {
        panel.SetActive(false);
        pausePanel.SetActive(true);
    });
    panel.SetActive(false);
    return panel;
}

}  // namespace korvallo
