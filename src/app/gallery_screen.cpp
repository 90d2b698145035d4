/*
 * Lays out one tall static page of widgets, section by section from top to bottom. The sections
 * add their nodes straight to the same root at fixed coordinates and know nothing of one another,
 * so making one taller means moving those below it by hand. Controls carry a handler even where it
 * does nothing; the ones that act are the three toast buttons and Back, which reach the App
 * through the root when pressed.
 */
#include "app/gallery_screen.h"

#include <string>

#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"

namespace korvallo {

namespace {

void Heading(Node& root, const std::string& name, const std::string& text, float y) {
    Text& t = ui::AddText(root, name, text, {540.0f, y}, {1000.0f, 60.0f}, 40, ui::kGold);
    t.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
}

// Three working buttons, a locked one and a row of icons. The first button shows a platform toast,
// the other two an in-app one.
void Buttons(Node& root) {
    Heading(root, "ButtonsTitle", "Buttons", 200.0f);
    const char* sprites[] = {"ui/button_green", "ui/button_blue", "ui/button_orange"};
    const char* labels[] = {"Play", "Shop", "Rewards"};
    for (int i = 0; i < 3; ++i) {
        Button& b = ui::AddButton(root, std::string("Button") + labels[i], sprites[i], labels[i],
                                  {190.0f + i * 250.0f, 290.0f}, {230.0f, 110.0f}, 44);
        // `i` is copied because the loop is over by the time the button is pressed; `root` is held
        // by reference and so must still exist then.
        b.SetHandler(std::string("Toast(") + labels[i] + ")", [&root, i] {
            if (i == 0) {
                root.GetApp().GetToasts().ShowPlatform("A platform toast", false);
            } else {
                root.GetApp().GetToasts().ShowInApp("An in-app toast", 2.0,
                                                    ToastPosition::kMiddleCenter);
            }
        });
    }
    Button& off = ui::AddButton(root, "ButtonDisabled", "ui/button_red", "Locked", {940.0f, 290.0f},
                                {200.0f, 110.0f}, 40);
    off.SetHandler("Locked()", [] {});
    off.SetInteractable(false);
    const char* icons[] = {"settings", "sound_on", "music",       "share",
                           "cart",     "gift",     "leaderboard", "chat"};
    // Eight icons at a step of 127 run from x = 95 to 95 + 7 * 127 = 984.
    for (int i = 0; i < 8; ++i) {
        ui::AddIconButton(root, std::string("Icon") + icons[i],
                          std::string("ui/buttons/") + icons[i], {95.0f + i * 127.0f, 420.0f},
                          100.0f)
            .SetHandler(std::string("Icon(") + icons[i] + ")", [] {});
    }
}

void Fills(Node& root) {
    Heading(root, "FillsTitle", "Pictures: fills, tints, slices", 520.0f);
    const float amounts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    // The same ring at a quarter, half, three quarters and full, so the radial fill can be
    // compared side by side.
    for (int i = 0; i < 4; ++i) {
        Image& ring = ui::AddImage(root, "Radial" + std::to_string(i), "ui/timer_ring",
                                   {100.0f + i * 150.0f, 620.0f}, {120.0f, 120.0f});
        ring.SetFillMethod(FillMethod::kRadial360);
        ring.SetFillAmount(amounts[i]);
        ring.SetColor(Color{0x5B, 0xF0, 0x8A, 0xFF});
    }
    ui::AddImage(root, "BarTrack", "ui/progress_track", {850.0f, 590.0f}, {360.0f, 44.0f})
        .SetSliced(20.0f);
    // Shares the track's position and size and is added after it. At 0.6 it covers 216 of the 360
    // units and leaves the rest of the track in view.
    Image& bar =
        ui::AddImage(root, "BarFill", "ui/progress_fill", {850.0f, 590.0f}, {360.0f, 44.0f});
    bar.SetFillMethod(FillMethod::kHorizontal);
    bar.SetFillAmount(0.6f);
    Node& card = ui::Child(root, "SlicedCard", {850.0f, 660.0f}, {360.0f, 70.0f});
    card.AddComponent<Image>("ui/pill").SetSliced(30.0f);
    // {180, 35} is half the card's 360 by 70: positions inside a child node count from that node,
    // not from the page.
    ui::AddText(card, "Label", "Sliced pill", {180.0f, 35.0f}, {320.0f, 60.0f}, 32);
    // The first and last tints differ just in the fourth component, 0xFF against 0x70, which shows
    // transparency apart from colour.
    const Color tints[] = {{0xFF, 0xFF, 0xFF, 0xFF},
                           {0xFF, 0x80, 0x80, 0xFF},
                           {0x80, 0xC0, 0xFF, 0xFF},
                           {0xFF, 0xFF, 0xFF, 0x70}};
    for (int i = 0; i < 4; ++i) {
        ui::AddImage(root, "Tinted" + std::to_string(i), "ui/star", {100.0f + i * 150.0f, 760.0f},
                     {90.0f, 90.0f})
            .SetColor(tints[i]);
    }
    // The alpha is set on the parent, not on the button, to show a group fading what lies under
    // it.
    Node& faded = ui::Child(root, "Faded", {850.0f, 760.0f}, {360.0f, 90.0f});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    ui::AddButton(faded, "HalfButton", "ui/button_purple", "Half alpha", {180.0f, 45.0f},
                  {300.0f, 90.0f}, 38);
}

void Texts(Node& root) {
    Heading(root, "TextsTitle", "Type", 860.0f);
    ui::AddText(root, "Big", "Roll, race, win!", {300.0f, 940.0f}, {560.0f, 80.0f}, 60);
    Text& plain = ui::AddText(root, "Plain", "Regular text, no outline", {300.0f, 1010.0f},
                              {560.0f, 50.0f}, 34, ui::kWhite);
    plain.SetBold(false);
    plain.SetOutline(0.0f);
    Text& wrapped = ui::AddText(
        root, "Wrapped", "Wrapped text flows onto more lines when it is longer than its box.",
        {820.0f, 980.0f}, {440.0f, 140.0f}, 32);
    // With best fit off the text keeps its size of 32 and has to break into lines. "Fitted" below
    // leaves best fit as AddText sets it and puts a size 40 label into a box 44 high.
    wrapped.SetWrap(true);
    wrapped.SetBestFit(false);
    ui::AddText(root, "Fitted", "Best fit shrinks a long label to its box", {300.0f, 1070.0f},
                {560.0f, 44.0f}, 40, ui::kGold);
}

void Controls(Node& root) {
    Heading(root, "ControlsTitle", "Toggles and fields", 1140.0f);
    for (int i = 0; i < 2; ++i) {
        Node& node = ui::Child(root, "Toggle" + std::to_string(i), {90.0f + i * 130.0f, 1220.0f},
                               {100.0f, 100.0f});
        node.AddComponent<Image>("ui/checkbox_off");
        // The tick is a separate child stretched over the box and given to the toggle as its
        // graphic. It is no raycast target, so a press on it goes to the node that holds the
        // toggle. The first toggle starts on, the second off.
        Node& tick = node.CreateChild("Tick");
        tick.Stretch();
        tick.AddComponent<Image>("ui/checkbox_on").SetRaycastTarget(false);
        Toggle& toggle = node.AddComponent<Toggle>(i == 0);
        toggle.SetGraphic(tick);
        toggle.SetHandler("Toggle(" + std::to_string(i) + ")", [](bool) {});
    }
    Node& field = ui::Child(root, "NameField", {680.0f, 1220.0f}, {640.0f, 96.0f});
    field.AddComponent<Image>("ui/pill").SetSliced(40.0f);
    InputField& input = field.AddComponent<InputField>();
    input.SetPlaceholderText("Type your name");
    input.SetFontSize(40);
    // The same length as the widest name the layout check stores, 16 characters.
    input.SetCharacterLimit(16);
    input.SetHandler("SetName()", [](const std::string&) {});
}

void ArtSample(Node& root) {
    Heading(root, "ArtTitle", "Art pack (scroll)", 1320.0f);
    Node& view = ui::Child(root, "ScrollView", {540.0f, 1480.0f}, {1000.0f, 250.0f});
    view.AddComponent<RoundedRect>(Color{0x10, 0x12, 0x2A, 0x80}, 30.0f);
    view.AddComponent<Mask>();
    Node& content = view.CreateChild("Content");
    // Anchored to the view's left edge and spanning its height, so the size gives the width alone:
    // 24 * 170 + 40 = 4120. The view is 1000 wide, which leaves 3120 to scroll.
    content.GetLayout().anchorMin = {0.0f, 0.0f};
    content.GetLayout().anchorMax = {0.0f, 1.0f};
    content.GetLayout().pivot = {0.0f, 0.5f};
    content.GetLayout().size = {24 * 170.0f + 40.0f, 0.0f};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content);
    scroll.SetVertical(false);
    scroll.SetHorizontal(true);
    for (int i = 0; i < 24; ++i) {
        std::string sprite;
        // Cycles through six kinds of picture, four of each. For i = 9 the remainder is 3 and the
        // sprite is "DiceSides/10/4"; the dice entries differ in set but share face 4, because i %
        // 6 is 3 in that case. The moduli keep the numbers in a range: boards come out as 5, 11,
        // 5, 11.
        switch (i % 6) {
            case 0:
                sprite = "Profile_images/" + std::to_string(i * 7);
                break;
            case 1:
                sprite = "Avatars/" + std::to_string(i % 24);
                break;
            case 2:
                sprite = "shop/Badges/" + std::to_string(i % 14);
                break;
            case 3:
                sprite =
                    "DiceSides/" + std::to_string(1 + i % 21) + "/" + std::to_string(1 + i % 6);
                break;
            case 4:
                sprite = "Pawns/" + std::to_string(i % 24) + "/red";
                break;
            default:
                sprite = "shop/Boards/Boards/" + std::to_string(i % 12);
                break;
        }
        // The step of 170 must match the content width above: the last picture is placed at 105 +
        // 23 * 170 = 4015. Keeping the aspect lets pictures of different shapes share a square box
        // unstretched.
        ui::AddImage(content, "Art" + std::to_string(i), sprite, {105.0f + i * 170.0f, 125.0f},
                     {150.0f, 150.0f})
            .SetPreserveAspect(true);
    }
    const char* money[] = {"ui/coin", "ui/gem", "ui/crown", "ui/gift", "ui/piggy", "ui/dice"};
    for (int i = 0; i < 6; ++i) {
        ui::AddImage(root, std::string("Money") + std::to_string(i), money[i],
                     {110.0f + i * 172.0f, 1700.0f}, {120.0f, 120.0f})
            .SetPreserveAspect(true);
    }
}

}  // namespace

// The background goes on the root itself, before the sections add their children. "Splash" is
// looked up by name when Back is pressed, so it has to match a registered scene.
void BuildGalleryScreen(Node& root) {
    root.AddComponent<Image>("Backgrounds/1");
    ui::AddText(root, "Title", "Widget Gallery", {540.0f, 100.0f}, {900.0f, 110.0f}, 72);
    Buttons(root);
    Fills(root);
    Texts(root);
    Controls(root);
    ArtSample(root);
    Button& back = ui::AddButton(root, "BackButton", "ui/button_grey_wide", "Back",
                                 {540.0f, 1840.0f}, {360.0f, 100.0f}, 44);
    back.SetHandler("Load(Splash)", [&root] { root.GetApp().Scenes().Load("Splash"); });
}

}  // namespace korvallo
