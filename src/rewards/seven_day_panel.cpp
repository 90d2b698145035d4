/*
 * Lays out the day cards, the two balances and the countdown, and wires them to a reward component
 * placed on the holder instead of the card. The component has to exist first, because each day
 * card reads its sprite names and appends itself to its lists. Days are added in index order, so
 * position k in those lists is day k, which the component relies on when it enables buttons and
 * marks days.
 */
#include "rewards/seven_day_panel.h"

#include <string>

#include "core/ui/ui_kit.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "rewards/seven_day_reward.h"

namespace korvallo {

namespace {

constexpr float kCardWidth = 1000.0f;
// Cards stand 280 apart across and 360 down, which leaves gaps of 20 and 30 between cards of this
// size.
constexpr Vec2 kDaySize{260.0f, 330.0f};
constexpr Vec2 kLastDaySize{800.0f, 330.0f};

// Returns the label so that the component can write the balance into it; "0" shows until the first
// refresh.
Text& AddPill(Node& card, const std::string& name, const std::string& icon,
              const std::string& labelName, Vec2 centre) {
    Node& pill = ui::Child(card, name, centre, {300.0f, 84.0f});
    pill.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(pill, "Icon", icon, {44.0f, 42.0f}, {84.0f, 84.0f}).SetPreserveAspect(true);
    return ui::AddText(pill, labelName, "0", {176.0f, 42.0f}, {200.0f, 60.0f}, 44);
}

// One day card: the background (also the button's picture), its title band, the prize and
// the check mark.
Node& AddDay(Node& card, SevenDayReward& reward, int day, Vec2 centre, Vec2 size) {
    Node& node = ui::Child(card, "Day" + std::to_string(day + 1), centre, size);
    // Each day starts with the ordinary picture, the last one too; MarkDays later sets the picture
    // that fits the day and its state.
    Image& bg = node.AddComponent<Image>(reward.bgSprites[0]);
    bg.SetRaycastTarget(true);
    Button& button = node.AddComponent<Button>();
    // The day is captured by value because it is a parameter that is gone when the tap comes; the
    // component is captured by reference.
    button.SetHandler(
        "ClaimReward(" + std::to_string(day) + ")", [&reward, day] { reward.ClaimReward(day); },
        "SevenDayReward");
    Text& title = ui::AddText(node, "Title", "Day " + std::to_string(day + 1),
                              {size.x / 2.0f, 44.0f}, {size.x - 40.0f, 60.0f}, 44);
    title.SetOutline(3.0f);
    // Dereferenced without a check, so the day must be from 0 to 6. Both calls in
    // BuildSevenDayReward keep to that range.
    const DayReward prize = *DayRewardFor(day);
    if (prize.gems == 0) {
        ui::AddImage(node, "Coin", "shop/Coins", {size.x / 2.0f, 172.0f}, {170.0f, 133.0f})
            .SetPreserveAspect(true);
        ui::AddText(node, "Amount", std::to_string(prize.coins), {size.x / 2.0f, 270.0f},
                    {size.x - 40.0f, 60.0f}, 48, ui::kInk)
            .SetOutline(0.0f);
    } else {
        // A prize with gems is shown in two columns at 30% and 70% of the width. On the 800-wide
        // card these are 240 and 560, so the 300-wide amounts run from 90 to 390 and from 410 to
        // 710 without touching.
        for (int side = 0; side < 2; ++side) {
            const float x = size.x * (side == 0 ? 0.3f : 0.7f);
            const bool coins = side == 0;
            ui::AddImage(node, coins ? "Coin" : "Gem", coins ? "shop/Coins" : "shop/Gems",
                         {x, 172.0f}, {190.0f, 148.0f})
                .SetPreserveAspect(true);
            ui::AddText(node, coins ? "Amount" : "GemAmount",
                        std::to_string(coins ? prize.coins : prize.gems), {x, 270.0f},
                        {300.0f, 60.0f}, 48, ui::kInk)
                .SetOutline(0.0f);
        }
        ui::AddText(node, "Plus", "+", {size.x / 2.0f, 200.0f}, {80.0f, 80.0f}, 64, ui::kInk)
            .SetOutline(0.0f);
    }
    Image& check = ui::AddImage(node, "Check", reward.checkSprite[0], {size.x - 52.0f, 122.0f},
                                {80.0f, 80.0f});
    check.SetRaycastTarget(false);
    // The three lists must grow together, since one index addresses the same day in all of them.
    // The number of buttons also serves as the number of days in the cycle.
    reward.claimButtons.push_back(&button);
    reward.bgImage.push_back(&bg);
    reward.checkImage.push_back(&check);
    return node;
}

}  // namespace

SevenDayReward& BuildSevenDayReward(Node& holder, Node& card) {
    SevenDayReward& reward = holder.AddComponent<SevenDayReward>();
    reward.coins = &AddPill(card, "Coins", "ui/coin", "coins", {330.0f, 200.0f});
    reward.gems = &AddPill(card, "Gems", "ui/gem", "gems", {670.0f, 200.0f});
    // Six days fill two rows of three. Day 4 is column 1 of row 1: x = 500 + 280 * 0 = 500 and y =
    // 420 + 360 = 780.
    for (int day = 0; day < kRewardDays - 1; ++day) {
        const float x = kCardWidth / 2.0f + 280.0f * static_cast<float>(day % 3 - 1);
        const float y = 420.0f + 360.0f * static_cast<float>(day / 3);
        AddDay(card, reward, day, {x, y}, kDaySize);
    }
    // Added after the loop to keep the lists in day order; y 1140 is the third row, 420 + 2 * 360.
    AddDay(card, reward, kRewardDays - 1, {kCardWidth / 2.0f, 1140.0f}, kLastDaySize);
    Node& timer = ui::Child(card, "timerText", {kCardWidth / 2.0f, 1385.0f}, {760.0f, 80.0f});
    timer.AddComponent<Image>("ui/pill").SetSliced(40.0f);
    // On the pill itself, so hiding the label hides its backing too.
    Text& timerText = timer.AddComponent<Text>();
    timerText.SetSize(40);
    timerText.SetOutline(3.0f);
    timerText.SetBestFit(true, 28);
    reward.timerText = &timerText;
    // Starts hidden; the component's Update shows it while the current day is claimed.
    timer.SetActive(false);
    return reward;
}

}  // namespace korvallo
