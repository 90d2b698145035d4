/*
 * Builds the menu's service panels under the overlay and connects them to the launcher. Control
 * goes down through the builders, and pointers to the finished panels come back through the
 * launcher's fields, where other builders pick them up. Changes of balance return through
 * callbacks that end in the launcher's UpdateCoins(). The mode panel must already be set on the
 * launcher, because its pointer is copied while building.
 */
#include <array>
#include <string>

#include "core/number_label.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/text.h"
#include "profile/player_name_input.h"
#include "rewards/coin_box_panel.h"
#include "rewards/fortune_wheel_manager.h"
#include "rewards/fortune_wheel_panel.h"
#include "rewards/golden_dice.h"
#include "rewards/golden_dice_panel.h"
#include "rewards/piggy_bank.h"
#include "rewards/piggy_bank_panel.h"
#include "rewards/seven_day_panel.h"
#include "rewards/seven_day_reward.h"
#include "rewards/spin_wheel_manager.h"
#include "rewards/spin_wheel_panel.h"
#include "services/ad_screen_components.h"
#include "services/social_script.h"
#include "shell/bottom_tabs.h"
#include "shell/launcher.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"

namespace korvallo::menu {

namespace {

// Builds the sign-in choice and the name panel together because they lead to each other. From the
// choice, a guest goes straight to the modes, a name goes through the second panel, and social
// sign-in is left to the adapter.
void BuildLoginPanels(Node& overlay, Launcher& launcher, SocialScript& social) {
    Modal login = AddModal(overlay, "LoginPanel", {900.0f, 1150.0f}, "Welcome!");
    login.close->GetNode().SetActive(false);  // a choice has to be made
    Node& card = *login.card;
    ui::AddImage(card, "Logo", "ui/logo", {450.0f, 320.0f}, {600.0f, 267.0f})
        .SetPreserveAspect(true);
    AddCaption(card, "Message", "How do you want to play?", {450.0f, 510.0f}, {720.0f, 60.0f}, 40);
    Button& guest = ui::AddButton(card, "GuestButton", "ui/button_green", "Play as Guest",
                                  {450.0f, 650.0f}, {620.0f, 140.0f}, 52);
    // Taken once, at build time: the handler keeps this node even if the launcher's field changes
    // later, and skips the step if it was null.
    Node* modes = launcher.Modeselectpanel;
    Bind(guest, "GuestLoginButtonclicked()", [&launcher, modes] {
        launcher.GuestLoginButtonclicked();
        if (modes != nullptr) {
            modes->SetActive(true);
        }
    });
    Button& name = ui::AddButton(card, "NameButton", "ui/button_blue", "Enter Your Name",
                                 {450.0f, 820.0f}, {620.0f, 140.0f}, 52);

    Modal namePanel = AddModal(overlay, "namePanel", {900.0f, 760.0f}, "Your Name", {login.panel});
    Node& nameCard = *namePanel.card;
    // Full-width banners above and below while the player types; closing takes them away.
    namePanel.panel->AddComponent<BannerAdaptiveTopNBottom>();
    AddCaption(nameCard, "Message", "This name is shown to other players", {450.0f, 250.0f},
               {740.0f, 60.0f}, 36);
    Node& fieldNode =
        ui::Child(nameCard, "PlayerNameInputField", {450.0f, 390.0f}, {760.0f, 120.0f});
    fieldNode.AddComponent<Image>("ui/pill").SetSliced(48.0f);
    InputField& field = fieldNode.AddComponent<InputField>();
    field.SetCharacterLimit(16);
    field.SetPlaceholderText("Type your name");
    field.SetFontSize(44);
    field.SetTextColor(ui::kInk);
    Button& ok = ui::AddButton(nameCard, "OkButton", "ui/button_green", "OK", {450.0f, 590.0f},
                               {400.0f, 130.0f}, 54);
    // Sits on the same node as the field it reads. It gets the panels it works with and hands an
    // accepted name to the launcher through onNameSet.
    PlayerNameInputField& input = fieldNode.AddComponent<PlayerNameInputField>();
    input.field = &field;
    input.namePanel = namePanel.panel;
    input.modePanel = launcher.Modeselectpanel;
    input.onNameSet = [&launcher](const std::string& typed) { launcher.NameAccepted(typed); };
    Bind(ok, "SubmitName()", [&input] { input.setname(); });
    BindShowHide(name, {namePanel.panel}, {login.panel});
    // Opened from the profile by a signed-in player, closing goes back there; a new player
    // goes back to the sign-in choice.
    Node* nameNode = namePanel.panel;
    Node* loginNode = login.panel;
    Bind(*namePanel.close, "CloseNamePanel()", [&launcher, nameNode, loginNode] {
        nameNode->SetActive(false);
        // Looked up at the moment of closing, not while building, so a name stored in the meantime
        // counts.
        if (!launcher.GetApp().Store().HasKey(keys::kPlayerName)) {
            loginNode->SetActive(true);
        }
    });
    Button& socialButton = ui::AddButton(card, "SocialLoginButton", "ui/button_purple",
                                         "Social Sign In", {450.0f, 990.0f}, {620.0f, 140.0f}, 52);
    Bind(
        socialButton, "SocialLogin()", [&social] { social.SocialLogin(); }, social.TypeName());
    // Completes the adapter, which was created before either panel pointer could be given to it.
    social.LoginPanel = login.panel;
    social.Modeselectpanel = launcher.Modeselectpanel;
    launcher.LoginPanel = login.panel;
    // The profile tab's "Edit Name" button opens this same panel, so it has to be set before that
    // page is built.
    launcher.namePanel = namePanel.panel;
}

}  // namespace

// The order matters: the social adapter comes first because the sign-in and free-coins panels both
// take it, and the profile panels leave pointers that the profile tab needs afterwards.
void BuildServicePanels(Node& overlay, Launcher& launcher) {
    SocialScript& social = AddSocialScript(overlay, launcher);
    BuildLoginPanels(overlay, launcher, social);
    BuildTournamentPanels(overlay, launcher);
    SpinWheelManager& spinWheel = BuildSpinWheelPanel(overlay);
    spinWheel.launcher = [&launcher] { launcher.UpdateCoins(); };
    // The builder returns the manager, whose node is a child of the panel; the launcher needs the
    // panel itself, hence the parent.
    launcher.SpinWheelPanel = spinWheel.GetNode().Parent();
    Modal piggy = AddModal(overlay, "piggyBankPanel", {1000.0f, 1400.0f}, "Piggy Bank",
                           {launcher.Modeselectpanel});
    const PiggyBankPanel piggyParts = BuildPiggyBankPanel(*piggy.panel, *piggy.card);
    // The piggy bank and the coin box change the balance independently, so each needs its own
    // callback.
    piggyParts.piggy->onBalanceChanged = [&launcher] { launcher.UpdateCoins(); };
    piggyParts.coinBox->onBalanceChanged = [&launcher] { launcher.UpdateCoins(); };
    launcher.piggyBankPanel = piggy.panel;
    BuildFreeCoinsPanel(overlay, launcher, social);
    Modal golden = AddModal(overlay, "GoldenDicePanel", {1000.0f, 1320.0f}, "Golden Dice",
                            {launcher.Modeselectpanel});
    BuildGoldenDicePanel(*golden.panel, *golden.card, overlay, launcher.Modeselectpanel)
        .controller->onBalanceChanged = [&launcher] { launcher.UpdateCoins(); };
    Modal wheel = AddModal(overlay, "FortuneWheelPanel", {1000.0f, 1560.0f}, "Fortune Wheel", {});
    Node& wheelCoins = ui::Child(*wheel.card, "MenuBalance", {310.0f, 200.0f}, {340.0f, 84.0f});
    wheelCoins.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(wheelCoins, "Coin", "ui/coin", {44.0f, 42.0f}, {84.0f, 84.0f});
    // Kept on the launcher and also bound to the stored coin key, in the short number form.
    launcher.playercoinsFortuneWheel =
        &ui::AddText(wheelCoins, "playercoinsFortuneWheel", "0", {195.0f, 42.0f}, {200.0f, 60.0f},
                     44, ui::kGold);
    BindNumberLabel(*launcher.playercoinsFortuneWheel, keys::kCoins, Coins, NumberForm::kShort);
    // The callback is set on the object the builder returns, so nothing else of it has to be kept
    // here.
    BuildFortuneWheel(*wheel.panel, *wheel.card).onBalanceChanged = [&launcher] {
        launcher.UpdateCoins();
    };
    // A full-size holder around the daily reward's modal. The reward logic is built on this holder
    // and the launcher's field points to it, not to the modal inside.
    Node& daily = overlay.CreateChild("dailyrewards");
    daily.Stretch();
    Modal dailyPanel = AddModal(daily, "DailyRewardPanel", {1000.0f, 1560.0f}, "Daily Reward", {});
    BuildSevenDayReward(daily, *dailyPanel.card).onBalanceChanged = [&launcher] {
        launcher.UpdateCoins();
    };
    launcher.dailyrewards = &daily;
    BuildFeaturePanel(overlay, launcher);
    BuildProfilePanels(overlay, launcher);
}

}  // namespace korvallo::menu
