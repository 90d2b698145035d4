/*
 * Builds the two halves of one card in code: the piggy above the divider at y 650 and the coin box
 * below it. Each builder puts its component on the panel node and its widgets on the card, then
 * hands the widgets' addresses to the component as plain pointers. The button handlers hold
 * references back to the components, so widgets and components have to live equally long.
 */
#include "rewards/piggy_bank_panel.h"

#include <string>

#include "core/ui/ui_kit.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "rewards/coin_box_panel.h"
#include "rewards/piggy_bank.h"

namespace korvallo {

namespace {

// The card's middle, and (in every place below) the content starts right under the title.
constexpr float kMid = 500.0f;
// Sets how long the opened picture stays up, through the frame rate of the "Open" state.
constexpr float kOpenSeconds = 1.2f;

// Drops the outline and bold face so that a long sentence stays readable, and wraps it inside the
// given size.
Text& AddCaption(Node& parent, const std::string& name, const std::string& text, Vec2 centre,
                 Vec2 size, int fontSize) {
    Text& caption = ui::AddText(parent, name, text, centre, size, fontSize, ui::kInk);
    caption.SetOutline(0.0f);
    caption.SetBold(false);
    caption.SetWrap(true);
    return caption;
}

// Returns the label rather than the pill, since the caller keeps it to write amounts into; "0"
// stands there until then. Positions inside are local to the pill: at a width of 380 the label is
// centred on 230 and 260 wide, so it runs from 100 to 360 and clears the icon, which ends at 91.
Text& AddAmountPill(Node& parent, const std::string& name, const std::string& icon,
                    const std::string& labelName, Vec2 centre, float width) {
    Node& pill = ui::Child(parent, name, centre, {width, 90.0f});
    pill.AddComponent<Image>("ui/pill").SetSliced(45.0f);
    ui::AddImage(pill, "Icon", icon, {46.0f, 45.0f}, {90.0f, 90.0f}).SetPreserveAspect(true);
    return ui::AddText(pill, labelName, "0", {(width + 80.0f) / 2.0f, 45.0f},
                       {width - 120.0f, 64.0f}, 48, ui::kGold);
}

// The component is created first so that the button handler can refer to it; its widget pointers
// are filled in last.
PiggyBank& BuildPiggy(Node& panel, Node& card) {
    PiggyBank& piggy = panel.AddComponent<PiggyBank>();
    Node& art = ui::Child(card, "Piggy", {300.0f, 340.0f}, {360.0f, 360.0f});
    Image& picture = art.AddComponent<Image>("Rewards/piggy");
    picture.SetRaycastTarget(false);
    // The animator changes sprites through this callback, which holds a reference to the image on
    // the same node. The image therefore has to be added before the animator.
    Animator& anim = art.AddComponent<Animator>(
        [&picture](const std::string& sprite) { picture.SetSprite(sprite); });
    AnimationState idle;
    idle.name = "Idle";
    idle.frames = {"Rewards/piggy"};
    idle.framesPerSecond = 1.0f;
    AnimationState open;
    open.name = "Open";
    open.frames = {"Rewards/piggy_open"};
    // A single frame at 1/1.2 frames per second lasts 1.2 seconds. The state does not loop, so it
    // can move on to its next state, "Idle", which puts the closed piggy back.
    open.framesPerSecond = 1.0f / kOpenSeconds;
    open.loop = false;
    open.scale = {{0.0f, {1.0f, 1.0f}},
                  {0.15f, {1.12f, 0.9f}},
                  {0.35f, {0.96f, 1.06f}},
                  {0.6f, {1.0f, 1.0f}}};
    open.next = "Idle";
    // Uses the same constant that PiggyBankOpen sets, so the transition and the trigger cannot
    // drift apart.
    anim.AddState(idle).AddState(open).AddTransition("*", PiggyBank::kOpenTrigger, "Open");

    Text& saved = AddAmountPill(card, "Saved", "ui/coin", "coinText", {730.0f, 250.0f}, 380.0f);
    Button& openButton = ui::AddButton(card, "OpenButton", "ui/button_orange", "Open",
                                       {730.0f, 400.0f}, {380.0f, 130.0f}, 54);
    openButton.GetNode().GetComponent<Image>()->SetSliced(44.0f);
    openButton.SetHandler(
        "OnPiggyButtonClick()", [&piggy] { piggy.OnPiggyButtonClick(); }, "PiggyBank");
    AddCaption(card, "PiggyMessage", "Every online win drops a tenth of the pot in here.",
               {kMid, 580.0f}, {860.0f, 100.0f}, 36);
    // PiggyBank skips a null label or animator, so leaving out one of these lines would lose the
    // display without an error.
    piggy.coinText = &saved;
    piggy.anim = &anim;
    return piggy;
}

CoinBoxPanel& BuildCoinBox(Node& panel, Node& card) {
    CoinBoxPanel& box = panel.AddComponent<CoinBoxPanel>();
    Node& divider = ui::Child(card, "Divider", {kMid, 650.0f}, {820.0f, 6.0f});
    divider.AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0x22}, 3.0f);
    Node& header = ui::Child(card, "CoinBoxHeader", {kMid, 720.0f}, {520.0f, 100.0f});
    header.AddComponent<Image>("ui/button_purple").SetSliced(40.0f);
    ui::AddText(header, "Label", "Coin Box", {260.0f, 46.0f}, {480.0f, 76.0f}, 50);

    ui::AddImage(card, "Chest", "Rewards/coin_box", {270.0f, 910.0f}, {340.0f, 302.0f})
        .SetRaycastTarget(false);
    Text& counter = ui::AddText(card, "coinCounterTxt", "0/20", {730.0f, 830.0f}, {360.0f, 90.0f},
                                72, ui::kGold);
    counter.SetOutline(4.0f);
    Text& gems = AddAmountPill(card, "GemBalance", "ui/gem", "Gems", {730.0f, 945.0f}, 300.0f);
    Button& collect = ui::AddButton(card, "collectBtn", "ui/button_green", "Collect",
                                    {730.0f, 1060.0f}, {380.0f, 120.0f}, 50);
    collect.GetNode().GetComponent<Image>()->SetSliced(44.0f);
    collect.SetHandler(
        "CollectReward()", [&box] { box.CollectReward(); }, "CoinBoxPanel");

    Node& bar = ui::Child(card, "Bar", {kMid, 1165.0f}, {820.0f, 64.0f});
    bar.AddComponent<Image>("ui/progress_track").SetSliced(30.0f);
    // The fill has the same size as its track and is centred in it (410 of 820, 32 of 64).
    // Progress comes from the fill amount, not from resizing the node, and begins at 0.
    Node& fillNode = ui::Child(bar, "Fill", {410.0f, 32.0f}, {820.0f, 64.0f});
    Image& fill = fillNode.AddComponent<Image>("ui/progress_fill");
    fill.SetFillMethod(FillMethod::kHorizontal);
    fill.SetFillAmount(0.0f);
    Text& kills =
        ui::AddText(bar, "coinCounter2", "0/20 Kills", {410.0f, 32.0f}, {600.0f, 56.0f}, 36);
    kills.SetOutline(3.0f);
    Text& message = AddCaption(card, "messageText", "Win 20 Games to collect Reward",
                               {kMid, 1255.0f}, {860.0f, 110.0f}, 38);

    // From here on the component reaches these widgets through its own pointers; the texts given
    // above are just the starting display.
    box.coinCounterTxt = &counter;
    box.coinCounter2 = &kills;
    box.Gems = &gems;
    box.messageText = &message;
    box.sliderFillImage = &fill;
    box.collectBtn = &collect;
    return box;
}

}  // namespace

// The result holds non-owning pointers to components that belong to the panel node.
PiggyBankPanel BuildPiggyBankPanel(Node& panel, Node& card) {
    PiggyBankPanel built;
    built.piggy = &BuildPiggy(panel, card);
    built.coinBox = &BuildCoinBox(panel, card);
    return built;
}

}  // namespace korvallo
