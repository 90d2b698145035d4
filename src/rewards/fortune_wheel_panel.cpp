/*
 * Builds the wheel's widgets on the card and adds the manager component to the panel. The manager
 * is created first, because the cost caption reads its TurnCost and the button handler captures it
 * by reference. The widgets follow, and only then are the manager's public pointers filled in, so
 * it has nothing to drive until the last lines have run. A tap then goes from the button to
 * TurnWheel().
 */
#include "rewards/fortune_wheel_panel.h"

#include <string>

#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "rewards/coin_animation.h"
#include "rewards/fortune_wheel_manager.h"

namespace korvallo {

namespace {

constexpr float kMid = 500.0f;
constexpr Vec2 kWheelCentre{kMid, 700.0f};

// Returns the value label, not the pill. The label fills the space from the icon or caption to 30
// short of the right edge. With a caption and width 300 it runs from 210 to 270, so it is centred
// at 240 and 60 wide; without one, at width 360, it runs from 90 to 330. A pill without a caption
// gets a gold value.
Text& AddPill(Node& card, const std::string& name, const std::string& icon,
              const std::string& caption, const std::string& labelName, Vec2 centre, float width) {
    Node& pill = ui::Child(card, name, centre, {width, 84.0f});
    pill.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(pill, "Icon", icon, {44.0f, 42.0f}, {84.0f, 84.0f}).SetPreserveAspect(true);
    float left = 90.0f;
    if (!caption.empty()) {
        Text& label = ui::AddText(pill, "Caption", caption, {150.0f, 42.0f}, {110.0f, 50.0f}, 34);
        label.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
        left = 210.0f;
    }
    const float right = width - 30.0f;
    return ui::AddText(pill, labelName, "0", {(left + right) / 2.0f, 42.0f}, {right - left, 60.0f},
                       44, caption.empty() ? ui::kGold : ui::kWhite);
}

}  // namespace

FortuneWheelManager& BuildFortuneWheel(Node& panel, Node& card) {
    FortuneWheelManager& wheel = panel.AddComponent<FortuneWheelManager>();
    Text& spins =
        AddPill(card, "Spins", "ui/wheel", "Spins", "SpinsLeftText", {690.0f, 200.0f}, 300.0f);
    // The balance that counts up to the new amount after a prize.
    Text& coins =
        AddPill(card, "Balance", "ui/coin", "", "CurrentCoinsText", {kMid, 1215.0f}, 360.0f);
    ui::AddImage(card, "Glow", "ui/glow", kWheelCentre, {900.0f, 900.0f}).SetRaycastTarget(false);
    // The only wheel picture handed to the manager. Glow, rim, hub and pointer are its siblings on
    // the card, so rotating this node leaves them still.
    Node& circle = ui::Child(card, "Circle", kWheelCentre, {720.0f, 720.0f});
    circle.AddComponent<Image>("Wheels/fortune");
    ui::AddImage(card, "Rim", "Wheels/frame", kWheelCentre, {760.0f, 760.0f})
        .SetRaycastTarget(false);
    ui::AddImage(card, "Hub", "Wheels/center", kWheelCentre, {200.0f, 200.0f})
        .SetRaycastTarget(false);
    // The pointer's tip reaches into the top sector.
    ui::AddImage(card, "Pointer", "Wheels/pointer", {kMid, kWheelCentre.y - 360.0f},
                 {96.0f, 128.0f})
        .SetRaycastTarget(false);

    Text& delta =
        ui::AddText(card, "CoinsDeltaText", "+0", {kMid, 1125.0f}, {600.0f, 80.0f}, 64, ui::kGold);
    delta.SetOutline(4.0f);
    // Hidden from the start, so the placeholder "+0" is not on show before a prize.
    delta.GetNode().SetActive(false);

    Button& turn = ui::AddButton(card, "TurnButton", "ui/button_green_wide", "SPIN",
                                 {kMid, 1345.0f}, {560.0f, 150.0f}, 60);
    turn.GetNode().GetComponent<Image>()->SetSliced(56.0f);
    turn.SetHandler(
        "TurnWheel()", [&wheel] { wheel.TurnWheel(); }, "FortuneWheelManager");
    // The cost is read once, while building: 300 by default. A TurnCost set after this call does
    // not change the caption.
    Text& cost = ui::AddText(card, "Cost",
                             "One spin and " + std::to_string(wheel.TurnCost) + " coins a turn",
                             {kMid, 1455.0f}, {760.0f, 50.0f}, 32, ui::kInk);
    cost.SetOutline(0.0f);
    cost.SetBold(false);

    // The prize pours from the wheel into the balance.
    Node& coinsLayer = card.CreateChild("CoinFlight");
    coinsLayer.Stretch();
    // A bare marker without a picture; it only gives the flight its starting place.
    Node& from = ui::Child(card, "CoinsFrom", kWheelCentre, {10.0f, 10.0f});
    // Relies on AddPill naming the picture "Icon" and placing the label directly under the pill;
    // the result is dereferenced at once, so both must stay true.
    Node& to = *coins.GetNode().Parent()->Find("Icon");
    CoinAnimation& flight = coinsLayer.AddComponent<CoinAnimation>();
    flight.initialposition = &from;
    flight.targetposition = &to;

    wheel.Circle = &circle;
    wheel.TurnButton = &turn;
    wheel.CoinsDeltaText = &delta;
    wheel.CurrentCoinsText = &coins;
    wheel.SpinsLeftText = &spins;
    wheel._coinAnimation = &flight;
    return wheel;
}

}  // namespace korvallo
