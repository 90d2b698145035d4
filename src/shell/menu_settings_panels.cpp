/*
 * Builds the settings panel, the panel announcing new features and the banner logic as nodes under
 * the parents it is given. Both panels start as a modal from AddModal, get their rows, texts and
 * buttons, and end by storing their node in the launcher. Button presses run lambdas that call the
 * launcher or a component created here. Modeselectpanel, LogoutPanel and dailyrewards are copied
 * from the launcher while building, so they have to be filled in first; OpenFeature reads its
 * panels only when it runs.
 */
#include <array>
#include <functional>
#include <string>

#include "core/setting_handler.h"
#include "core/setting_rows.h"
#include "core/sound/audio_manger_overall.h"
#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "shell/bottom_tabs.h"
#include "shell/feature_panel.h"
#include "shell/launcher.h"
#include "shell/main_menu_banner.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"
#include "shell/radio_controls.h"

namespace korvallo::menu {

namespace {

constexpr Vec2 kSettingsCard{940.0f, 1700.0f};
// Seven rows: the four switches, then pawn shapes, larger text and the animation pace.
constexpr float kFirstRowY = 226.0f;
// Rows are 92 high on a pitch of 104, which leaves 12 between them. Row 6, the last of the seven,
// is centred at 226 + 6 * 104 = 850 and ends at 896, just above the radio box, which spans 915 to
// 1185. A further row would run into it.
constexpr float kRowPitch = 104.0f;
constexpr float kRowHeight = 92.0f;
constexpr float kRadioHeight = 270.0f;
constexpr Color kRadioTop{0x3A, 0x1C, 0x71, 0xFF};
constexpr Color kRadioBottom{0x1E, 0x5A, 0xA8, 0xFF};

// The radio: a disk that spins while music plays, the station, its status and the buttons.
void AddRadio(Node& card, Node& holder, AudioMangerOverall& sound, float y) {
    constexpr float kMiddle = kRadioHeight / 2.0f;
    Node& box = ui::Child(card, "Radio", {470.0f, y}, {820.0f, kRadioHeight});
    box.AddComponent<RoundedRect>(kRadioTop, kRadioBottom, 48.0f);

    Node& diskNode = ui::Child(box, "RadioDisk", {150.0f, kMiddle}, {224.0f, 224.0f});
    diskNode.AddComponent<RoundedRect>(Color{0x14, 0x16, 0x26, 0xFF}, 112.0f);
    // A ring is two disks: a lighter one and, inside it, one 8 smaller in the colour of the
    // record, which leaves a band 4 wide. The 186 ring comes first, because its filling of 178
    // would otherwise cover the 150 ring.
    for (const float ring : {186.0f, 150.0f}) {
        Node& groove = ui::Child(diskNode, "Groove", {112.0f, 112.0f}, {ring, ring});
        groove.AddComponent<RoundedRect>(Color{0x2C, 0x30, 0x4A, 0xFF}, ring / 2.0f);
        Node& gap =
            ui::Child(groove, "Gap", {ring / 2.0f, ring / 2.0f}, {ring - 8.0f, ring - 8.0f});
        gap.AddComponent<RoundedRect>(Color{0x14, 0x16, 0x26, 0xFF}, (ring - 8.0f) / 2.0f);
    }
    Node& label = ui::Child(diskNode, "Label", {112.0f, 112.0f}, {98.0f, 98.0f});
    label.AddComponent<RoundedRect>(Color{0xFF, 0x9A, 0x1F, 0xFF}, Color{0xFF, 0x5E, 0x3A, 0xFF},
                                    49.0f);
    ui::AddImage(label, "Note", "ui/glyph/music", {49.0f, 49.0f}, {60.0f, 60.0f})
        .SetPreserveAspect(true);
    Button& diskButton = diskNode.AddComponent<Button>();

    Text& station = ui::AddText(box, "StationName", "Radio", {560.0f, 60.0f}, {440.0f, 64.0f}, 46);
    station.SetBestFit(true, 30);
    Text& status = ui::AddText(box, "RadioStatus", "Radio off", {560.0f, 114.0f}, {440.0f, 48.0f},
                               34, Color{0xD8, 0xDE, 0xFF, 0xFF});
    status.SetBold(false);
    status.SetBestFit(true, 28);
    Button& previous =
        ui::AddIconButton(box, "PreviousButton", "ui/buttons/back", {420.0f, 200.0f}, 96.0f);
    Button& play =
        ui::AddIconButton(box, "RadioButton", "ui/buttons/play", {560.0f, 200.0f}, 110.0f);
    Button& next =
        ui::AddIconButton(box, "NextButton", "ui/buttons/arrow", {700.0f, 200.0f}, 96.0f);

    // Both components live on the holder, while the widgets they point to hang under the card. The
    // lambdas below capture the components by reference, so the components must last as long as
    // the buttons, and the widgets as long as the components use them.
    RadioDiskManger& disk = holder.AddComponent<RadioDiskManger>();
    disk.disk = &diskNode;
    disk.audiomanager = &sound;
    RadioPlayerManager& radio = holder.AddComponent<RadioPlayerManager>();
    radio.audiomanager = &sound;
    radio.stationText = &station;
    radio.statusText = &status;
    // Points at the play button's own picture, so the icon can change between the two names below
    // without replacing the button.
    radio.buttonIcon = play.GetNode().GetComponent<Image>();
    radio.playIcon = "ui/buttons/play";
    radio.stopIcon = "ui/buttons/pause";
    Bind(
        diskButton, "ToggleMusic()", [&disk] { disk.ToggleMusic(); }, "RadioDiskManger");
    Bind(
        play, "RadioButtonPressed()", [&radio] { radio.RadioButtonPressed(); },
        "RadioPlayerManager");
    Bind(
        previous, "PreviousRadio()", [&radio] { radio.PreviousRadio(); }, "RadioPlayerManager");
    Bind(
        next, "NextRadio()", [&radio] { radio.NextRadio(); }, "RadioPlayerManager");
}

// A null node is skipped. Nothing else gets hidden here, so the caller has to hide what should go
// away.
void ShowNode(Node* node) {
    if (node != nullptr) {
        node->SetActive(true);
    }
}

// What each feature announcement opens: the home page first, then a panel or a tab.
void OpenFeature(Launcher& launcher, int index) {
    // Selecting a tab does nothing while botSetter is null.
    auto tab = [&launcher](int page) {
        if (launcher.botSetter != nullptr) {
            launcher.botSetter->SelectTab(page);
        }
    };
    // Indexes 1 to 4 return from this first switch, so the home page is not brought up for them.
    // All other values, 0 included, go on to midPanel below.
    switch (index) {
        case 1:
            launcher.LoadGameScreen("LuckyDiceRoll");
            return;
        case 2:
            ShowNode(launcher.piggyBankPanel);
            return;
        case 3:
            ShowNode(launcher.UserProfilePanel);
            return;
        case 4:
            launcher.SnakeAndLadder();
            return;
        default:
            break;
    }
    ShowNode(launcher.midPanel);
    // Index 10 opens the video panel and also selects tab 0, 7 to 9 share tab 3, and a value
    // outside 0 to 10 ends with just the home page.
    switch (index) {
        case 0:
            tab(4);
            break;
        case 5:
            ShowNode(launcher.FortuneWheelPanel);
            break;
        case 6:
            tab(0);
            break;
        case 7:
        case 8:
        case 9:
            tab(3);
            break;
        case 10:
            ShowNode(launcher.watchVideoPanel);
            tab(0);
            break;
        default:
            break;
    }
}

}  // namespace

// The audiomanager is read once during this call, so setting it later changes nothing in the
// finished panel. Without one the card gets no radio, and the space for it stays empty because the
// links below have fixed positions.
void BuildSettingsPanel(Node& overlay, Launcher& launcher, Node& radioHolder) {
    Modal modal =
        AddModal(overlay, "settingpanel", kSettingsCard, "Settings", {launcher.Modeselectpanel});
    Node& card = *modal.card;
    SettingHandler& settings = modal.panel->AddComponent<SettingHandler>();
    settings.audiomanager = launcher.audiomanager;
    auto rowCentre = [](int row) {
        return Vec2{470.0f, kFirstRowY + kRowPitch * static_cast<float>(row)};
    };
    for (int i = 0; i < kCommonSwitchRows; ++i) {
        AddSwitchRow(card, settings, CommonSwitchRows()[i], rowCentre(i), 820.0f, kRowHeight);
    }
    // Continues the numbering after the common rows, so both tables share one column. The speed
    // row then takes the index after the last of these.
    for (int i = 0; i < kAccessibilitySwitchRows; ++i) {
        AddSwitchRow(card, settings, AccessibilitySwitchRows()[i], rowCentre(kCommonSwitchRows + i),
                     820.0f, kRowHeight);
    }
    AddSpeedRow(card, settings, rowCentre(kCommonSwitchRows + kAccessibilitySwitchRows), 820.0f,
                kRowHeight);
    if (launcher.audiomanager != nullptr) {
        AddRadio(card, radioHolder, *launcher.audiomanager, 1050.0f);
    }

    struct Link {
        const char* name;
        const char* label;
        const char* handler;
        void (Launcher::*call)();
    };
    const std::array<Link, 4> links{{
        {"RateButton", "Rate Us", "Rateus()", &Launcher::Rateus},
        {"ShareButton", "Share", "ShareUs()", &Launcher::ShareUs},
        {"PrivacyButton", "Privacy Policy", "PrivcyPolicy()", &Launcher::PrivcyPolicy},
        {"MoreGamesButton", "More Games", "MoreGames()", &Launcher::MoreGames},
    }};
    const ui::Grid grid{static_cast<int>(links.size()), 2, 470.0f, 1255.0f, {430.0f, 130.0f}};
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const Vec2 centre = grid.Cell(static_cast<int>(i));
        Button& button = ui::AddButton(card, link.name, "ui/button_blue", link.label, centre,
                                       {400.0f, 120.0f}, 42);
        if (Node* labelNode = button.GetNode().Find("Label")) {
            labelNode->GetComponent<Text>()->SetBestFit(true, 30);
        }
        // Copies the method pointer, because links is a local array and the lambda runs after it
        // is gone. The launcher is captured by reference and must outlive the button.
        auto call = link.call;
        Bind(button, link.handler, [&launcher, call] { (launcher.*call)(); });
    }
    // With an empty caption AddModeButton puts the title level with the icon and adds no caption
    // node.
    Button& logout = AddModeButton(card, "LogOutButton", "ui/button_red_wide", "ui/glyph/logout",
                                   "Log Out", "", {470.0f, 1530.0f}, {640.0f, 130.0f});
    BindShowHide(logout, {launcher.LogoutPanel}, {modal.panel, launcher.Modeselectpanel});
    launcher.settingpanel = modal.panel;
}

void BuildFeaturePanel(Node& overlay, Launcher& launcher) {
    Modal modal = AddModal(overlay, "featurePanel", {880.0f, 1080.0f}, "What's New",
                           {launcher.Modeselectpanel});
    Node& card = *modal.card;
    FeaturePanelScript& script = modal.panel->AddComponent<FeaturePanelScript>();
    // At least one announcement is needed, since the picture, title and message below are created
    // from entry 0.
    script.features = MenuFeatureAnnouncements();
    Node& glow = ui::Child(card, "Glow", {440.0f, 390.0f}, {380.0f, 380.0f});
    glow.AddComponent<Image>("ui/rays").SetRaycastTarget(false);
    // Created after the glow at the same centre, so the picture lies on top of it.
    script.picture = &ui::AddImage(card, "Picture", script.features[0].picture, {440.0f, 390.0f},
                                   {280.0f, 280.0f});
    script.picture->SetPreserveAspect(true);
    script.title = &AddCaption(card, "FeatureTitle", script.features[0].title, {440.0f, 640.0f},
                               {720.0f, 80.0f}, 56);
    script.title->SetBold(true);
    script.title->SetBestFit(true, 32);
    script.message = &AddCaption(card, "Message", script.features[0].message, {440.0f, 760.0f},
                                 {720.0f, 130.0f}, 38);
    Button& go = ui::AddButton(card, "ShowMeButton", "ui/button_green", "Show Me", {440.0f, 930.0f},
                               {440.0f, 130.0f}, 52);
    Bind(
        go, "OnUIButtonClick()", [&script] { script.OnUIButtonClick(); }, "FeaturePanelScript");
    // The close button hides the panel and shows the modes; it also moves to the next.
    Bind(
        *modal.close, "OnPanelClose()",
        [&script, panel = modal.panel, modes = launcher.Modeselectpanel] {
            // OnPanelClose runs while the panel is still active. AddModal has already bound this
            // button, so this handler does the hiding and showing itself and does not count on
            // that binding. The panel pointer is a copy because modal is a local.
            script.OnPanelClose();
            panel->SetActive(false);
            if (modes != nullptr) {
                modes->SetActive(true);
            }
        },
        "FeaturePanelScript");

    // Looks up the launcher's panels at the time of the call, so panels built after this one are
    // found as well.
    script.openFeature = [&launcher](int index) { OpenFeature(launcher, index); };
    launcher.featurePanel = modal.panel;
}

void BuildMenuBanner(Node& root, Launcher& launcher) {
    MainMenuBanner& logic = root.CreateChild("MainMenuBanner").AddComponent<MainMenuBanner>();
    logic.dailyrewards = launcher.dailyrewards;
}

}  // namespace korvallo::menu
