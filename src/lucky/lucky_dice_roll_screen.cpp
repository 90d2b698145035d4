/*
 * Builds the Lucky Seven table screen under a given root and wires it. One logic node carries the
 * control, the bet choice and the stake, which hold plain pointers to each other; the helpers
 * create the visible nodes and store pointers to them in those components. A press then goes from
 * a button's lambda to one component: the zones set the choice, the stepper sets the stake, and
 * the roll button starts the throw that uses both. The logic node has to come before the table,
 * because the helpers take references to its components.
 */
#include "lucky/lucky_dice_roll_screen.h"

#include <string>
#include <utility>

#include "core/number_label.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "lucky/lucky_coin_manager.h"
#include "lucky/lucky_dice.h"
#include "lucky/lucky_dice_control.h"
#include "lucky/lucky_ui_manager.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr int kThemes = 8;
constexpr float kTableTop = 420.0f;  // the table picture's top edge on the screen
// Full picture size; at the rest scale of 0.6 a die measures 480 * 0.6 = 288, with the two centres
// 320 apart.
constexpr float kDicePixels = 480.0f;

// The amount's box runs from 90 to width - 20 at either width used, clear of the icon, which ends
// at 76. For 300 the centre is 185 and the box 190 wide, so it spans 90 to 280.
Text& AddBalance(Node& bar, const std::string& name, const std::string& icon,
                 const std::string& label, Vec2 centre, float width) {
    Node& pill = ui::Child(bar, name, centre, {width, 84.0f});
    pill.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(pill, "Icon", icon, {34.0f, 42.0f}, {84.0f, 84.0f}).SetPreserveAspect(true);
    Text& amount =
        ui::AddText(pill, label, "0", {(width + 70.0f) / 2.0f, 42.0f}, {width - 110.0f, 60.0f}, 44);
    return amount;
}

// Picture, animator and LuckyDice sit on the same node, so the references they keep to each other
// stay within that node.
LuckyDice& AddDie(Node& table, const std::string& name, Vec2 centre, float tilt, bool first,
                  LuckyDiceControl& control) {
    Node& node = ui::Child(table, name, centre, {kDicePixels, kDicePixels});
    node.SetScale(LuckyDice::kRestScale);
    node.SetRotation(tilt);
    Image& face = node.AddComponent<Image>("Lucky/DiceSides/6");
    face.SetRaycastTarget(false);
    Animator& anim =
        node.AddComponent<Animator>([&face](const std::string& s) { face.SetSprite(s); });
    // Idle has no frames or curves of its own; it is the state LuckyDice plays by name before it
    // switches the animator off.
    AnimationState idle;
    idle.name = "Idle";
    anim.AddState(std::move(idle));
    AnimationState roll;
    roll.name = "Roll";
    for (int f = 0; f < 6; ++f) {
        roll.frames.push_back("Lucky/DiceRoll/" + std::to_string(f));
    }
    // Six pictures at 20 a second take 0.3 s, while the curves below run to 0.5 s, the length of
    // kTumbleSeconds; if one is lengthened, the other has to follow.
    roll.framesPerSecond = 20.0f;
    // A hop off the felt and back, a little larger while in the air.
    roll.scale = {{0.0f, {0.6f, 0.6f}},
                  {0.15f, {0.72f, 0.72f}},
                  {0.3f, {0.64f, 0.64f}},
                  {0.5f, {0.6f, 0.6f}}};
    // y grows downwards, so -70 lifts the die. The first die leans left and the second right by
    // 20, then both make a small bounce of 18 and land at 0.
    roll.offset = {{0.0f, {0.0f, 0.0f}},
                   {0.15f, {first ? -20.0f : 20.0f, -70.0f}},
                   {0.3f, {0.0f, 0.0f}},
                   {0.4f, {0.0f, -18.0f}},
                   {0.5f, {0.0f, 0.0f}}};
    anim.AddState(std::move(roll));
    // The trigger's name must match the one LuckyDice::RollTheDice sets, or the die would stand
    // still during its wait.
    anim.AddTransition("*", "RollDice", "Roll");
    LuckyDice& die = node.AddComponent<LuckyDice>();
    die.UseSides("Lucky/DiceSides/");
    die.rend = &face;
    die.anim = &anim;
    die.isDiceOne = first;
    die.control = &control;
    Text& value = ui::AddText(node, "Value", "6", {kDicePixels / 2.0f, kDicePixels + 40.0f},
                              {200.0f, 60.0f}, 40);
    // The number is kept off the screen, yet ShowFace goes on writing it.
    value.GetNode().SetActive(false);
    die.valueText = &value;
    return die;
}

struct Zone {
    const char* button;
    const char* picture;
    const char* check;
    const char* payout;
    const char* handler;
};
// The order matters: BuildZones picks the click method and hands out checks and payout labels by
// index, 0 for sums up to 6, 1 for seven, 2 for 8 and above.
constexpr Zone kZones[3] = {
    {"Upto6Button", "Lucky/zone_2_6", "upto6Check", "upto6Txt", "On6Btnclick()"},
    {"Lucky7Button", "Lucky/zone_7", "lucky7Check", "lucky7Txt", "OnL7tnclick()"},
    {"Above8Button", "Lucky/zone_8_12", "above8Check", "above8Txt", "On8tnclick()"},
};

void BuildZones(Node& table, LuckyUIManager& choices, LuckyCoinManager& stake,
                LuckyDiceControl& control) {
    Node* checks[3] = {};
    Text* payouts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Zone& z = kZones[i];
        // On the felt, clear of the wooden rim, a small gap between neighbours.
        const Vec2 centre{540.0f + 325.0f * static_cast<float>(i - 1), 880.0f};
        // The centres fall at 215, 540 and 865, so zones 300 wide leave 25 between neighbours and
        // 65 to each side of the table.
        Node& node = ui::Child(table, z.button, centre, {300.0f, 394.0f});
        control.betZones[static_cast<size_t>(i)] = &node;
        node.AddComponent<Image>(z.picture);
        Button& button = node.AddComponent<Button>();
        // Captured by value, since the handler runs long after the loop variable is gone.
        const int index = i;
        button.SetHandler(
            z.handler,
            [&choices, index] {
                if (index == 0) {
                    choices.On6Btnclick();
                } else if (index == 1) {
                    choices.OnL7tnclick();
                } else {
                    choices.On8tnclick();
                }
            },
            "LuckyUIManager");
        // The pill the zone picture leaves blank: the coins this bet returns.
        Node& pill = ui::Child(node, "Payout", {150.0f, 307.0f}, {250.0f, 80.0f});
        ui::AddImage(pill, "Coin", "ui/coin", {40.0f, 40.0f}, {58.0f, 58.0f});
        payouts[i] =
            &ui::AddText(pill, z.payout, "", {140.0f, 40.0f}, {160.0f, 64.0f}, 46, ui::kGold);
        Node& check = ui::Child(node, z.check, {150.0f, 197.0f}, {320.0f, 414.0f});
        // The frame is 10 larger than the zone on each side. It takes no touch itself, so a tap
        // can reach the zone's button beneath and untick the bet.
        check.AddComponent<Image>("Lucky/zone_selected").SetRaycastTarget(false);
        ui::AddImage(check, "Tick", "ui/buttons/check", {256.0f, 56.0f}, {96.0f, 96.0f});
        check.SetActive(false);
        checks[i] = &check;
    }
    // From here the components own the meaning of each index: ShowTicks switches the checks, and
    // ShowLabels writes the payouts.
    choices.upto6Check = checks[0];
    choices.lucky7Check = checks[1];
    choices.above8Check = checks[2];
    stake.upto6Txt = payouts[0];
    stake.lucky7Txt = payouts[1];
    stake.above8Txt = payouts[2];
}

// The buttons only ask for a step; LuckyCoinManager decides whether it happens and then rewrites
// chip and text.
void BuildStakeRow(Node& table, LuckyCoinManager& stake) {
    Node& row = ui::Child(table, "Stake", {540.0f, 1170.0f}, {700.0f, 130.0f});
    Button& minus =
        ui::AddIconButton(row, "MinusButton", "ui/buttons/minus", {65.0f, 65.0f}, 124.0f);
    minus.SetHandler(
        "OnMinusButtonClick()", [&stake] { stake.OnMinusButtonClick(); }, "LuckyCoinManager");
    Button& plus = ui::AddIconButton(row, "PlusButton", "ui/buttons/plus", {635.0f, 65.0f}, 124.0f);
    plus.SetHandler(
        "OnPlusButtonClick()", [&stake] { stake.OnPlusButtonClick(); }, "LuckyCoinManager");
    Node& pill = ui::Child(row, "StakePill", {350.0f, 65.0f}, {380.0f, 104.0f});
    pill.AddComponent<Image>("ui/pill").SetSliced(48.0f);
    // Chip and text start out showing the lowest stake, the same value the manager's OnEnable
    // sets.
    stake.stakeChip = &ui::AddImage(pill, "Chip", "Lucky/chip_500", {52.0f, 52.0f}, {92.0f, 92.0f});
    ui::AddText(pill, "Caption", "Bet", {150.0f, 52.0f}, {90.0f, 60.0f}, 34, ui::kGold);
    stake.entryFeeTxt =
        &ui::AddText(pill, "entryFeeTxt", "500.0", {275.0f, 52.0f}, {170.0f, 72.0f}, 50);
}

// Returns the panel, still hidden, and hands its amount label back through `amount`; the control
// writes the sum there before it shows the panel.
Node& BuildResultPanel(Node& table, const std::string& name, const std::string& title,
                       const std::string& ribbon, Text** amount) {
    // The panel spans 610 to 1130 down the table and so covers the zones' 683 to 1077; the control
    // hides the zones while it shows.
    Node& panel = ui::Child(table, name, {540.0f, 870.0f}, {1060.0f, 520.0f});
    panel.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    Node& band = ui::Child(panel, "Title", {530.0f, 80.0f}, {680.0f, 150.0f});
    band.AddComponent<Image>(ribbon).SetRaycastTarget(false);
    ui::AddText(band, "Label", title, {340.0f, 64.0f}, {520.0f, 90.0f}, 68);
    Node& line = ui::Child(panel, "Amount", {530.0f, 300.0f}, {600.0f, 110.0f});
    // The coin ends at 220 and the text box starts at 240 with left alignment, so the gap stays
    // the same for short and long amounts.
    ui::AddImage(line, "Coin", "ui/coin", {170.0f, 55.0f}, {100.0f, 100.0f});
    *amount = &ui::AddText(line, "AmountTxt", "", {390.0f, 55.0f}, {300.0f, 100.0f}, 72, ui::kInk);
    (*amount)->SetOutline(0.0f);
    (*amount)->SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildLuckyDiceRollScreen(Node& root) {
    App& app = root.GetApp();
    Image& background = root.AddComponent<Image>("Backgrounds/0");
    background.SetRaycastTarget(true);
    const int theme = app.Store().GetInt(keys::kBgNum, 0);
    // Only the themes 0 to 7 have a picture here; with any other stored number the default
    // background stays.
    if (theme >= 0 && theme < kThemes) {
        background.SetSprite("shop/Themes/Selected/" + std::to_string(theme));
    }

    Node& logic = root.CreateChild("LuckyGame");
    LuckyDiceControl& control = logic.AddComponent<LuckyDiceControl>();
    // A second LuckyUIManager under the same root destroys its whole node in Awake, and the
    // control and stake beside it would go too, so a root gets just one.
    LuckyUIManager& choices = logic.AddComponent<LuckyUIManager>();
    LuckyCoinManager& stake = logic.AddComponent<LuckyCoinManager>();
    // Both managers ask Rolling() through this pointer, which freezes bet and stake during a
    // throw; the control reads the ticked bet back through `choices`.
    choices.diceControl = &control;
    stake.diceControl = &control;
    control.choices = &choices;

    Node& bar = ui::Child(root, "TopBar", {540.0f, 90.0f}, {1080.0f, 180.0f});
    bar.AddComponent<Image>("ui/top_bar").SetRaycastTarget(true);
    Button& back = ui::AddIconButton(bar, "BackButton", "ui/buttons/back", {90.0f, 90.0f}, 120.0f);
    back.SetHandler(
        "BackToMenu()", [&control] { control.BackToMenu(); }, "LuckyDiceControl");
    control.CoinsTxt = &AddBalance(bar, "CoinPill", "ui/coin", "CoinsTxt", {620.0f, 90.0f}, 300.0f);
    control.CoinsTxt->SetColor(ui::kGold);
    control.GemTxt = &AddBalance(bar, "GemPill", "ui/gem", "GemTxt", {910.0f, 90.0f}, 250.0f);
    BindNumberLabel(*control.GemTxt, keys::kGems, Gems, NumberForm::kShort);

    ui::AddImage(root, "Title", "Lucky/title", {540.0f, 300.0f}, {630.0f, 216.0f})
        .SetPreserveAspect(true);
    // The centre lies half the height of 1300 below the top edge: 420 + 650 = 1070. Children are
    // placed in the table's own coordinates, so a zone at 880 appears at 1300 on the screen.
    Node& table = ui::Child(root, "Table", {540.0f, kTableTop + 650.0f}, {1080.0f, 1300.0f});
    table.AddComponent<Image>("Lucky/table").SetRaycastTarget(false);
    // The flag selects dice1Thrown or dice2Thrown. Two dice flagged alike would write the same
    // field and leave the other at its old value, giving a wrong sum.
    control.dice[0] = &AddDie(table, "Dice1", {380.0f, 320.0f}, -8.0f, true, control);
    control.dice[1] = &AddDie(table, "Dice2", {700.0f, 330.0f}, 6.0f, false, control);
    control.sumTxt = &ui::AddText(table, "SumTxt", "", {540.0f, 590.0f}, {600.0f, 80.0f}, 56);
    BuildZones(table, choices, stake, control);
    BuildStakeRow(table, stake);

    Button& roll = ui::AddButton(root, "DiceRollBtn", "ui/button_orange_wide", "ROLL",
                                 {540.0f, 1790.0f}, {640.0f, 180.0f}, 72);
    roll.SetHandler(
        "OnDiceButtonClick()", [&control] { control.OnDiceButtonClick(); }, "LuckyDiceControl");
    control.DiceRollBtn = &roll.GetNode();

    // While the dice roll and the result shows, nothing on the screen takes a touch.
    Node& blocker = root.CreateChild("StopUIInterectable");
    blocker.Stretch();
    // Alpha 0 keeps it invisible while it still catches touches. The back key does not pass
    // through it, so BackToMenu checks for a running roll itself.
    blocker.AddComponent<RoundedRect>(Color{0, 0, 0, 0}).SetRaycastTarget(true);
    blocker.SetActive(false);
    control.StopUIInterectable = &blocker;

    // The label's address goes straight into the control's own pointer, so rewardTxt and lostTxt
    // are set once both panels are built.
    control.winPanel =
        &BuildResultPanel(table, "winPanel", "You Won", "ui/ribbon", &control.rewardTxt);
    control.losePanel =
        &BuildResultPanel(table, "losePanel", "You Lose", "ui/ribbon", &control.lostTxt);
}

}  // namespace korvallo
