/*
 * Runs a prize wheel from the tap to the payout. Spin draws the winning slice before anything
 * moves and gives the motion the angle that slice needs; Update advances the motion frame by
 * frame, and Finish pays for the slice drawn at the start. The slice list and the angle per slice
 * belong together, so AddSlice and RemoveSlice both go through RebuildSlices and are refused while
 * the wheel turns.
 */
#include "rewards/spin_wheel_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/motion/particle_burst.h"
#include "platform/node.h"
#include "platform/toasts.h"
#include "platform/vibration.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {

// Used in rotation. With 20 slices the last one takes colour 19 % 6 = 1 and meets slice 0 with
// colour 0, so the seam does not join two equal colours.
constexpr Color kSliceColours[] = {
    {0xE8, 0x45, 0x3C, 0xFF}, {0xFF, 0xC8, 0x3D, 0xFF}, {0x2F, 0x7D, 0xE1, 0xFF},
    {0x2D, 0xBE, 0x60, 0xFF}, {0x9C, 0x5C, 0xF6, 0xFF}, {0xFF, 0x8A, 0x00, 0xFF},
};
// Relative weights: the everyday prizes come up often, the six-figure ones rarely.
constexpr int kDefaultChances[spin::kPrizeCount] = {
    120, 80, 60, 40, 80, 140, 140, 20, 90, 15, 60, 8, 35, 60, 120, 4, 5, 2, 1, 2,
};
// The height and width that the slice layout is computed for; half of it is the radius used in
// RebuildSlices.
constexpr float kWheelPixels = 680.0f;
constexpr double kCountStepSeconds = 0.02;
constexpr double kUnlockedProgress = 100.0;

}  // namespace

// The text is made from the same PrizeForSlice(i) that Finish pays by, so the printed prize and
// the payout agree as long as the list keeps this order.
std::vector<SpinItem> DefaultSpinItems() {
    std::vector<SpinItem> out;
    for (int i = 0; i < spin::kPrizeCount; ++i) {
        out.push_back({FormatFullNumber(spin::PrizeForSlice(i)), "ui/coin", kDefaultChances[i],
                       kSliceColours[static_cast<size_t>(i) % std::size(kSliceColours)]});
    }
    return out;
}

int SpinWheelManager::GetCoins() const {
    return Store().GetInt(keys::kCoins, 1000);
}

void SpinWheelManager::ShowSpinsLeft(int turns) {
    if (spinlefttext != nullptr) {
        spinlefttext->SetText("Spin Left: " + std::to_string(turns));
    }
}

// Both labels are read from the store again, since turns and coins can change while the panel is
// hidden.
void SpinWheelManager::OnEnable() {
    ShowSpinsLeft(Store().GetInt(keys::kSpinnerTurns, keys::kSpinnerTurnsDefault));
    if (txtCoinCount != nullptr) {
        txtCoinCount->SetText(FormatFullNumber(GetCoins()));
    }
}

void SpinWheelManager::Start() {
    RebuildSlices();
}

void SpinWheelManager::OnDisable() {
    // Hidden mid-spin: the motion ends unpaid and the panel opens next time ready to spin.
    if (motion.Spinning()) {
        // The turn was taken from the store when the spin began and is not given back here. The
        // controls have to be released, because Finish will not run for this spin.
        motion.Stop();
        SetIdleControls(true);
    }
}

// Spin passes false, and Finish or OnDisable passes true. A new way of ending a spin needs the
// same call, or the back button stays hidden and the start button stays disabled.
void SpinWheelManager::SetIdleControls(bool idle) {
    ui::SetShown(BackButton, idle);
    if (startButton != nullptr) {
        startButton->SetInteractable(idle);
    }
}

void SpinWheelManager::OnSpinButtonClick() {
    if (motion.Spinning()) {
        return;
    }
    SettingsStore& store = Store();
    const int turns = store.GetInt(keys::kSpinnerTurns, keys::kSpinnerTurnsDefault);
    if (turns < 1) {
        GetVibration().VibrateIf(store.GetInt(keys::kPlayerVibration, 1) == 1,
                                 VibrationPattern::kError);
        GetToasts().ShowPlatform("Win a Game to Get Spin", true);
        return;
    }
    // The allowance pays for a turning wheel only: a spin the wheel refuses keeps it.
    if (!Spin()) {
        return;
    }
    // The count read above is still valid, as Spin does not touch this key.
    store.SetInt(keys::kSpinnerTurns, turns - 1);
    ShowSpinsLeft(turns - 1);
}

bool SpinWheelManager::Spin() {
    App& app = GetApp();
    // Checked before any state changes, so a refused spin leaves the controls, the selected slice
    // and the motion as they were.
    const spin::SpinRefusal refusal = spin::CheckSpin(settings, static_cast<int>(items.size()));
    if (refusal != spin::SpinRefusal::kNone) {
        app.GetLog().Write(spin::RefusalMessage(refusal));
        return false;
    }
    SetIdleControls(false);
    // Clears the angle left by the previous spin; ShowPose writes the full angle each frame and
    // does not add to the old one.
    if (wheel != nullptr) {
        wheel->SetRotation(0.0f);
    }
    if (handle != nullptr) {
        handle->SetRotation(0.0f);
    }
    // Filled in list order, so the index that comes back from PickSlice can be used on the item
    // list directly.
    std::vector<int> weights;
    for (const SpinItem& item : items) {
        weights.push_back(item.chance);
    }
    selectedItem = spin::PickSlice(weights, app.Rand().Range(0, spin::kDrawRange));
    tickSFXPlayed = false;
    // The outcome is settled at this point. The animation only leads to it, so frame rate and
    // motion settings do not change what is won.
    motion.Start(spin::StopAngle(itemDegree, selectedItem));
    GameServices& games = PlatformServices::Of(app).Games();
    if (games.SignedIn() && !wheelAchievementId.empty()) {
        // Reported for each accepted spin, not just the first, provided that the player is signed
        // in and an achievement id is set.
        games.ReportAchievement(wheelAchievementId, kUnlockedProgress, LivenessToken::Of(*this),
                                {});
    }
    return true;
}

void SpinWheelManager::Update(float deltaTime) {
    if (!motion.Spinning()) {
        return;
    }
    const bool stopped = motion.Step(settings, deltaTime);
    // Shown before Finish, so the wheel stands at its final angle when the win is announced.
    ShowPose();
    if (stopped) {
        Finish();
    }
}

void SpinWheelManager::ShowPose() {
    const float d = reverseWheelRotation ? -1.0f : 1.0f;
    // Node rotation runs clockwise; the wheel's angle runs the other way.
    if (wheel != nullptr) {
        wheel->SetRotation(-d * motion.rotationSpin);
    }
    const spin::HandlePose pose =
        spin::HandleFor(motion.rotationSpin, itemDegree, reverseHandleRotation, tickSFXPlayed);
    if (handle != nullptr) {
        handle->SetRotation(pose.angle);
    }
    if (pose.tick && Store().GetInt(keys::kPlayerSound, 1) == 1) {
        GetApp().GetAudio().PlayEffect(beepAudio);
    }
}

void SpinWheelManager::Finish() {
    App& app = GetApp();
    // Stays null for an index outside the list, in which case the log line ends without a name.
    const SpinItem* won = selectedItem >= 0 && selectedItem < static_cast<int>(items.size())
                              ? &items[static_cast<size_t>(selectedItem)]
                              : nullptr;
    app.GetLog().Write("You have won, item : " + (won != nullptr ? won->text : std::string()));
    // The amount follows from the slice's position, not from its text. A slice added beyond the
    // prize table can be landed on but pays nothing.
    if (selectedItem >= 0 && selectedItem < spin::kPrizeCount) {
        AddCoin(spin::PrizeForSlice(selectedItem));
    }
    if (happyParticle != nullptr) {
        happyParticle->Emit(60);
    }
    SetIdleControls(true);
    if (app.Store().GetInt(keys::kPlayerSound, 1) == 1) {
        app.GetAudio().PlayEffect(winAudio);
    }
}

void SpinWheelManager::AddCoin(int value) {
    if (value <= 0) {
        return;
    }
    // Taken before the payment so the label has a value to count up from. The end value is read
    // back from the wallet instead of being added up here, so the label ends on the real balance.
    const int before = GetCoins();
    EarnCoins(Store(), value, value);
    const int after = Coins(Store());
    if (txtWinCount != nullptr) {
        txtWinCount->SetText(FormatFullNumber(value));
    }
    StartTask(AnimateCountText(txtCoinCount, before, after), "AnimateCountText");
    // Called after the wallet has changed, so a listener that reads the balance gets the new one.
    if (launcher) {
        launcher();
    }
}

// Returns false if the wallet refuses the payment, and then starts no count animation.
bool SpinWheelManager::UseCoin(int value) {
    const int before = GetCoins();
    if (!SpendCoins(Store(), value)) {
        return false;
    }
    StartTask(AnimateCountText(txtCoinCount, before, Coins(Store())), "AnimateCountText");
    return true;
}

Task SpinWheelManager::AnimateCountText(Text* label, int from, int to) {
    if (label == nullptr) {
        co_return;
    }
    // Converted to double before subtracting, so the difference of two extreme balances cannot
    // overflow an int.
    const double difference = static_cast<double>(to) - from;
    if (difference == 0.0) {
        label->SetText(FormatFullNumber(to));
        co_return;
    }
    // Works out at 0.08 seconds per coin with a cap of 2: a change of 10 gives 0.8, and a change
    // of 25 or more gives 2.0.
    const double duration = std::min(std::abs(difference) / 5.0 * 0.4, 2.0);
    // The step carries the sign of the change. A gain of 1,000 has duration 2.0 and so a step of
    // about 30, which takes 34 updates. The early return above keeps a zero difference from making
    // this 0 / 0.
    const double step = difference / (duration / 0.06);
    double value = from;
    double remaining = std::abs(difference);
    while (remaining > 0.0) {
        value += step;
        // The last step usually goes too far and is held at the target: in the example above, 33
        // steps reach 990 and the next would show 1,020.
        value = step > 0 ? std::min(value, static_cast<double>(to))
                         : std::max(value, static_cast<double>(to));
        label->SetText(FormatFullNumber(static_cast<int>(value)));
        remaining -= std::abs(step);
        co_await WaitRealtime(kCountStepSeconds);
    }
    // The cast in the loop cuts off fractions, so a sum that rounding leaves just short of the
    // target would show one coin too few. This line writes the exact balance.
    label->SetText(FormatFullNumber(to));
}

bool SpinWheelManager::AddSlice(const std::string& text, const std::string& icon, int chance,
                                Color color) {
    // A change during a spin would move the slice boundaries while the motion is heading for an
    // angle computed from the old ones.
    if (motion.Spinning()) {
        return false;
    }
    items.push_back({text, icon, chance, color});
    RebuildSlices();
    return true;
}

bool SpinWheelManager::RemoveSlice(int index) {
    // Also covers the empty list, for which no index passes.
    if (motion.Spinning() || index < 0 || index >= static_cast<int>(items.size())) {
        return false;
    }
    items.erase(items.begin() + index);
    RebuildSlices();
    return true;
}

void SpinWheelManager::TestAddRandomSlice() {
    Random& random = Rand();
    // An empty list has no icon to borrow, so the coin is used and the index is not drawn.
    const std::string icon =
        items.empty()
            ? std::string("ui/coin")
            : items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))].icon;
    const Color colour{static_cast<std::uint8_t>(random.Range(0, 256)),
                       static_cast<std::uint8_t>(random.Range(0, 256)),
                       static_cast<std::uint8_t>(random.Range(0, 256)), 0xFF};
    AddSlice("test" + std::to_string(random.Range(0, 1000)), icon, 1, colour);
}

void SpinWheelManager::TestRemoveLastSlice() {
    // With an empty list this passes -1, which RemoveSlice refuses.
    RemoveSlice(static_cast<int>(items.size()) - 1);
}

void SpinWheelManager::RebuildSlices() {
    // Every change of the list moves the slice boundaries, so the stop angles move with them.
    itemDegree = spin::SliceDegree(static_cast<int>(items.size()));
    // The slice angle above is updated even without a wheel node, because Spin and ShowPose depend
    // on it.
    if (wheel == nullptr) {
        return;
    }
    // All drawn parts hang under this one node, so destroying it removes the whole old set. The
    // pointer is replaced just below and must not be used in between.
    if (slices_ != nullptr) {
        slices_->Destroy();
    }
    Node& root = wheel->CreateChild("Slices");
    root.Stretch();
    slices_ = &root;
    const int n = static_cast<int>(items.size());
    // Leaves an empty root behind and avoids the division by n below.
    if (n == 0) {
        return;
    }
    const float radius = kWheelPixels / 2.0f;
    // Slice i lies (i + 0.5) slices counter-clockwise of the top, so turning the wheel
    // clockwise by the stop angle brings it under the pointer.
    for (int i = 0; i < n; ++i) {
        const SpinItem& item = items[static_cast<size_t>(i)];
        Node& slice = root.CreateChild("Slice" + std::to_string(i));
        slice.Stretch();
        // The wedge is filled clockwise from its start, so it is turned back by i + 1 slices to
        // end on slice i's near edge. With 20 slices of 18 degrees, slice 0 starts at -18 and runs
        // to 0, with its middle at -9, where its spoke also lies.
        slice.SetRotation(-itemDegree * static_cast<float>(i + 1));
        Image& fill = slice.AddComponent<Image>(circleSprite, item.color);
        fill.SetFillMethod(FillMethod::kRadial360);
        fill.SetFillClockwise(true);
        fill.SetFillAmount(1.0f / static_cast<float>(n));
        fill.SetRaycastTarget(false);
    }
    // A second pass, so that dividers, icons and labels come after all the wedges among the root's
    // children.
    for (int i = 0; i < n; ++i) {
        const SpinItem& item = items[static_cast<size_t>(i)];
        if (hasItemSpace) {
            Node& space = root.CreateChild("Space" + std::to_string(i));
            space.Anchor({0.5f, 0.5f}, {}, {spaceSize, radius});
            // Puts the turning point at the end of the bar that sits on the wheel's centre, so the
            // bar swings around the hub and reaches out to the rim. Bar i lies on the boundary
            // between slice i - 1 and slice i.
            space.GetLayout().pivot = {0.5f, 1.0f};
            space.SetRotation(-itemDegree * static_cast<float>(i));
            space.AddComponent<Image>(pinSprite, spaceColor).SetRaycastTarget(false);
        }
        // The spoke covers the whole wheel and is turned to the middle of its slice. Its children
        // can then be placed as if the slice were at the top: x is the wheel's middle and y is the
        // distance from the rim.
        Node& spoke = root.CreateChild("Spoke" + std::to_string(i));
        spoke.Stretch();
        spoke.SetRotation(-itemDegree * (static_cast<float>(i) + 0.5f));
        if (generateItemsIcon && !item.icon.empty()) {
            Node& icon = spoke.CreateChild("Icon");
            icon.Place({radius, itemsIconPosition}, {itemsIconSize, itemsIconSize});
            icon.AddComponent<Image>(item.icon).SetRaycastTarget(false);
        }
        if (generateItemsText) {
            // Read along the spoke, from the rim inwards.
            const float length = radius * 0.62f;
            Node& label = spoke.CreateChild("Label");
            // The label is turned by 90 degrees, so its length runs along y. With a radius of 340
            // it is 210.8 long and reaches from 30 above itemsTextPosition to 180.8 below it.
            label.Place({radius, itemsTextPosition + length / 2.0f - 30.0f},
                        {length, itemsTextSize * 1.4f});
            label.SetRotation(90.0f);
            Text& text = label.AddComponent<Text>();
            text.SetText(item.text);
            text.SetSize(itemsTextSize);
            text.SetColor(itemsTextColor);
            // Lets a long prize text shrink to fit the spoke, with 20 as the lower limit.
            text.SetBestFit(true, 20);
            if (itemsHasOutline) {
                text.SetOutline(3.0f);
            }
        }
    }
}

}  // namespace korvallo
