/*
 * Lays out the spin wheel's modal and wires it up in one call. The manager component is added to
 * the card first; then the widgets it drives, such as the wheel, the pointer, the labels and the
 * buttons, are created and their addresses stored in its public fields. Taps on the hub and on the
 * wide button both reach OnSpinButtonClick, and the close button hides the whole modal. The modal
 * is left inactive, so whoever opens it has to activate it.
 */
#include "rewards/spin_wheel_panel.h"

#include <string>

#include "core/ui/confetti.h"
#include "core/ui/ui_kit.h"
#include "platform/motion/particle_burst.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "rewards/spin_wheel_manager.h"

namespace korvallo {

namespace {

constexpr Vec2 kCardSize{980.0f, 1540.0f};
constexpr Vec2 kWheelCentre{490.0f, 700.0f};
constexpr float kWheelSize = 680.0f;

}  // namespace

SpinWheelManager& BuildSpinWheelPanel(Node& parent) {
    Node& card = ui::AddModal(parent, "SpinWheelPanel", {540.0f, 960.0f}, kCardSize, "Spin Wheel");
    // AddModal returns the card, so the modal's root is the card's parent. Hiding only the card
    // would leave that root active.
    Node& panel = *card.Parent();
    SpinWheelManager& manager = card.AddComponent<SpinWheelManager>();
    manager.items = DefaultSpinItems();

    Node& balance = ui::Child(card, "Balance", {490.0f, 215.0f}, {380.0f, 88.0f});
    balance.AddComponent<Image>("ui/pill").SetSliced(44.0f);
    ui::AddImage(balance, "Coin", "ui/coin", {44.0f, 44.0f}, {84.0f, 84.0f});
    manager.txtCoinCount =
        &ui::AddText(balance, "txtCoinCount", "0", {210.0f, 44.0f}, {260.0f, 64.0f}, 46, ui::kGold);

    // With the 680 wheel this comes to 760, a rim 40 wide all round.
    ui::AddImage(card, "Frame", "Wheels/frame", kWheelCentre,
                 {kWheelSize + 80.0f, kWheelSize + 80.0f});
    Node& wheel = ui::Child(card, "Wheel", kWheelCentre, {kWheelSize, kWheelSize});
    manager.wheel = &wheel;
    // The hub reads "SPIN", so a tap on it spins as well.
    Button& hub = ui::AddIconButton(card, "Hub", "Wheels/center", kWheelCentre, 170.0f);
    // The vertical position comes to 700 - 340 - 18 = 342, just above the wheel's top edge at 360,
    // and follows along if the wheel's size or centre changes.
    Node& pointer =
        ui::Child(card, "Handle", {kWheelCentre.x, kWheelCentre.y - kWheelSize / 2.0f - 18.0f},
                  {96.0f, 128.0f});
    // Turns about its round head; the tip points down into the wheel.
    pointer.GetLayout().pivot = {0.5f, 0.31f};
    pointer.AddComponent<Image>("Wheels/pointer").SetRaycastTarget(false);
    manager.handle = &pointer;
    Node& burst = ui::Child(card, "happyParticle", kWheelCentre, {10.0f, 10.0f});
    manager.happyParticle = &burst.AddComponent<ParticleBurst>(ui::CelebrationConfetti());

    manager.spinlefttext =
        &ui::AddText(card, "spinlefttext", "Spin Left: 1", {490.0f, 1125.0f}, {600.0f, 70.0f}, 52);
    manager.spinlefttext->SetColor(ui::kInk);
    manager.spinlefttext->SetOutline(0.0f);
    Node& prize = ui::Child(card, "LastPrize", {490.0f, 1215.0f}, {520.0f, 70.0f});
    Text& caption =
        ui::AddText(prize, "Caption", "Last Prize", {150.0f, 35.0f}, {260.0f, 60.0f}, 38);
    caption.SetColor({0x6B, 0x70, 0x90, 0xFF});
    caption.SetOutline(0.0f);
    ui::AddImage(prize, "Coin", "ui/coin", {310.0f, 35.0f}, {60.0f, 60.0f});
    manager.txtWinCount =
        &ui::AddText(prize, "txtWinCount", "0", {430.0f, 35.0f}, {170.0f, 60.0f}, 44, ui::kInk);
    manager.txtWinCount->SetOutline(0.0f);
    // Left-aligned so that a longer number grows away from the coin instead of over it.
    manager.txtWinCount->SetAlignment(HAlign::kLeft, VAlign::kMiddle);

    Button& spinButton = ui::AddButton(card, "startButton", "ui/button_green_wide", "SPIN",
                                       {490.0f, 1380.0f}, {560.0f, 170.0f}, 64);
    // The handlers keep a reference to the manager, which sits on the same card as the buttons
    // that call it.
    spinButton.SetHandler(
        "OnSpinButtonClick()", [&manager] { manager.OnSpinButtonClick(); }, "SpinWheelManager");
    manager.startButton = &spinButton;
    hub.SetHandler(
        "OnSpinButtonClick()", [&manager] { manager.OnSpinButtonClick(); }, "SpinWheelManager");
    Button& close = ui::AddIconButton(card, "BackButton", "ui/buttons/close",
                                      {kCardSize.x - 102.0f, 92.0f}, 100.0f);
    close.SetHandler("Hide(SpinWheelPanel)", [&panel] { panel.SetActive(false); });
    manager.BackButton = &close.GetNode();
    panel.SetActive(false);
    return manager;
}

}  // namespace korvallo
