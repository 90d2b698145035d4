/*
 * Builds the golden-dice widgets and connects them to the controller, the pawn mover, the board
 * label and the recharge timer. The components are added before the widgets whose handlers capture
 * them, and their pointers are filled in once the widgets exist. Positions in the tree matter: the
 * controller finds the die's parts by child index, and GoldenDiceUI finds the pawn's highlight the
 * same way. A tap on the die goes to RollDice, while the claim button reaches a timer that lives
 * outside the panel, under timerHolder.
 */
#include "rewards/golden_dice_panel.h"

#include <string>

#include "core/sound/audio_manager.h"
#include "core/ui/ui_kit.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "rewards/golden_dice.h"
#include "rewards/golden_dice_rules.h"
#include "rewards/timer_golden_dice.h"

namespace korvallo {

namespace {

constexpr float kMid = 500.0f;
// The board picture is 1000 x 260, shown at 90 %; its squares are 138 px apart from x = 85
// with their middle at y = 130.
constexpr float kBoardScale = 0.9f;
constexpr Vec2 kBoardCentre{kMid, 470.0f};
constexpr Vec2 kPawnSize{86.0f, 115.0f};

// Returns the pawn's centre in card coordinates. For the start, x is 50 + 85 * 0.9 = 126.5. The
// standing point is at y = 353 + 150 * 0.9 = 488, and the centre lies 40.25 above it, at 447.75.
// The standing point thus falls at 85 % of the pawn's height. Square 6 gives x = 871.7 with the
// same y.
Vec2 SquareFoot(int square) {
    const float x = 85.0f + 138.0f * static_cast<float>(square);
    const float boardLeft = kBoardCentre.x - 500.0f * kBoardScale;
    const float boardTop = kBoardCentre.y - 130.0f * kBoardScale;
    // The pawn stands with its foot a little below the square's middle.
    return {boardLeft + x * kBoardScale, boardTop + 150.0f * kBoardScale - kPawnSize.y * 0.35f};
}

// The order in which children are added is a contract with the controller: shadow 0, rolling
// picture 1, face 2, tap hint 3. A new child has to come after the hint, or RollDice and Roll
// would show and hide the wrong parts.
Node& AddDice(Node& card, GoldenDiceController& controller) {
    Node& dice = ui::Child(card, "Dice", {kMid, 790.0f}, {240.0f, 240.0f});
    // The glow is the tap area of the button. The rolling picture and the face above it turn
    // raycasts off, so they do not take the tap.
    dice.AddComponent<Image>("ui/glow").SetRaycastTarget(true);
    Button& button = dice.AddComponent<Button>();
    button.SetHandler(
        "RollDice()", [&controller] { controller.RollDice(); }, "GoldenDiceController");
    ui::Child(dice, "Shadow", {120.0f, 200.0f}, {150.0f, 30.0f})
        .AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0x50}, 15.0f);
    Node& rolling = ui::Child(dice, "Rolling", {120.0f, 120.0f}, {180.0f, 180.0f});
    Image& rollingImage = rolling.AddComponent<Image>("Golden/DiceRoll/0");
    rollingImage.SetRaycastTarget(false);
    AnimationState roll;
    // The shared constant ties this state to RollDice, which plays it by name.
    roll.name = GoldenDiceController::kRollState;
    for (int f = 0; f < 6; ++f) {
        roll.frames.push_back("Golden/DiceRoll/" + std::to_string(f));
    }
    // Six frames at 15 a second last 0.4 seconds, just inside the 0.45 seconds that Roll waits
    // before showing the face.
    roll.framesPerSecond = 15.0f;
    rolling
        .AddComponent<Animator>(
            [&rollingImage](const std::string& sprite) { rollingImage.SetSprite(sprite); })
        .AddState(roll);
    // The die rests on its face; RollDice swaps the two and Roll swaps them back.
    rolling.SetActive(false);
    Image& face = ui::AddImage(dice, "Face", "Golden/dice", {120.0f, 120.0f}, {180.0f, 180.0f});
    face.SetRaycastTarget(false);
    Text& hint = ui::AddText(dice, "TapHint", "Tap to roll", {120.0f, 262.0f}, {320.0f, 50.0f}, 34,
                             ui::kInk);
    hint.SetOutline(0.0f);
    hint.SetBold(false);
    controller.Dice = &dice;
    controller.diceButton = &button;
    controller.DiceMainFace1 = &face;
    // Face v goes into slot v - 1, the same shift Roll uses: a throw of 4 reads slot 3.
    for (int v = 1; v <= kGoldenSquares; ++v) {
        controller.DiceFaces1[static_cast<size_t>(v - 1)] = "Golden/DiceSides/" + std::to_string(v);
    }
    return dice;
}

// A result card over the die: a header, and for a win the coin prize.
Node& AddResult(Node& card, const std::string& name, const std::string& sprite,
                const std::string& header, Text** prize) {
    Node& result = ui::Child(card, name, {kMid, 790.0f}, {720.0f, 340.0f});
    result.AddComponent<Image>("ui/panel_plain").SetSliced(52.0f);
    Node& band = ui::Child(result, "Header", {360.0f, 40.0f}, {520.0f, 110.0f});
    band.AddComponent<Image>(sprite).SetSliced(44.0f);
    ui::AddText(band, "Label", header, {260.0f, 50.0f}, {480.0f, 80.0f}, 52);
    // The argument chooses the card. A slot to fill gives the win card and receives its prize
    // label, whose text ShowResult sets later; null gives the losing card with its fixed message.
    if (prize != nullptr) {
        ui::AddImage(result, "Coins", "shop/Coins", {240.0f, 210.0f}, {170.0f, 133.0f})
            .SetPreserveAspect(true);
        *prize =
            &ui::AddText(result, "WinText", "0", {450.0f, 210.0f}, {300.0f, 90.0f}, 72, ui::kGold);
        (*prize)->SetOutline(4.0f);
    } else {
        Text& line = ui::AddText(result, "Message", "No prize on this square", {360.0f, 210.0f},
                                 {620.0f, 70.0f}, 40, ui::kInk);
        line.SetOutline(0.0f);
        line.SetBold(false);
    }
    // Stays hidden until ShowResult picks one of the two cards, which share the same place.
    result.SetActive(false);
    return result;
}

}  // namespace

GoldenDicePanel BuildGoldenDicePanel(Node& panel, Node& card, Node& timerHolder, Node* mainMenu) {
    GoldenDiceController& controller = panel.AddComponent<GoldenDiceController>();
    GoldenPawnMover& mover = panel.AddComponent<GoldenPawnMover>();
    GoldenDiceUI& board = panel.AddComponent<GoldenDiceUI>();
    // One sound component serves both the pawn's steps and the win sound.
    AudioManager& sound = AudioManager::AddWithMatchClips(panel);

    Node& count = ui::Child(card, "Count", {kMid, 210.0f}, {420.0f, 90.0f});
    count.AddComponent<Image>("ui/pill").SetSliced(45.0f);
    ui::AddImage(count, "Icon", "ui/golden_dice", {48.0f, 45.0f}, {92.0f, 92.0f})
        .SetPreserveAspect(true);
    Text& caption =
        ui::AddText(count, "Caption", "Golden Dice", {205.0f, 45.0f}, {220.0f, 56.0f}, 38);
    caption.SetBestFit(true, 28);
    Text& counter =
        ui::AddText(count, "Noticification", "0", {360.0f, 45.0f}, {90.0f, 64.0f}, 48, ui::kGold);

    ui::AddImage(card, "Board", "Golden/board", kBoardCentre,
                 {1000.0f * kBoardScale, 260.0f * kBoardScale})
        .SetRaycastTarget(false);
    // A direct child of the card, because the points in Path are card coordinates and the tween
    // moves the pawn within its parent.
    Node& pawn = ui::Child(card, "Pawn", SquareFoot(0), kPawnSize);
    ui::Child(pawn, "Shadow", {43.0f, 108.0f}, {70.0f, 18.0f})
        .AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0x60}, 9.0f);
    // Has to remain the pawn's second child, after the shadow: SetPlayers activates child 1.
    Image& highlight =
        ui::AddImage(pawn, "Highlight", "ui/highlight", {43.0f, 100.0f}, {120.0f, 60.0f});
    highlight.SetRaycastTarget(false);
    ui::AddImage(pawn, "Body", "Golden/pawn", {43.0f, 57.5f}, kPawnSize).SetRaycastTarget(false);
    // The bound is inclusive, since the start takes index 0. A throw of 4 can then be used
    // directly as the index of square 4.
    for (int square = 0; square <= kGoldenSquares; ++square) {
        mover.Path.push_back(SquareFoot(square));
    }
    mover.pawn = &pawn;
    mover.audiomanager = &sound;

    AddDice(card, controller);
    // Filled by the first AddResult call, so it must not be read before that.
    Text* winText = nullptr;
    Node& win = AddResult(card, "WinPanel", "ui/button_green", "You Won!", &winText);
    Node& lose = AddResult(card, "losePanel", "ui/button_red", "Oops!", nullptr);

    Node& recharge = ui::Child(card, "Recharge", {kMid, 1130.0f}, {820.0f, 120.0f});
    recharge.AddComponent<Image>("ui/pill").SetSliced(48.0f);
    Text& next =
        ui::AddText(recharge, "Caption", "Next die in", {170.0f, 60.0f}, {250.0f, 56.0f}, 36);
    next.SetAlignment(HAlign::kRight, VAlign::kMiddle);
    Text& countdown = ui::AddText(recharge, "countdownText", "24:00:00", {420.0f, 60.0f},
                                  {220.0f, 60.0f}, 44, ui::kGold);
    Button& claim = ui::AddButton(recharge, "ClaimButton", "ui/button_orange_small", "Check",
                                  {690.0f, 60.0f}, {200.0f, 96.0f}, 38);
    claim.GetNode().GetComponent<Image>()->SetSliced(34.0f);

    // The handler below holds a reference to this timer although the button sits on the card, so
    // the timer has to live as long as the button can be tapped.
    Node& timerNode = timerHolder.CreateChild("TimerGoldenDice");
    TimerGoldenDice& timer = timerNode.AddComponent<TimerGoldenDice>();
    timer.countdownText = &countdown;
    claim.SetHandler(
        "ClaimReward()", [&timer] { timer.ClaimReward(); }, "TimerGoldenDice");

    controller.goldenPawnMover = &mover;
    controller.WinPanel = &win;
    controller.losePanel = &lose;
    controller.WinText = winText;
    controller.mainMenu = mainMenu;
    controller.thisPanel = &panel;
    controller.audioManager = &sound;
    // The first entry is the pawn that GoldenDiceUI returns to the start; it must be the same node
    // as mover.pawn, or the roll and the reset would act on different pawns.
    board.pawnsPlayer = {&pawn};
    board.Noticification = &counter;
    board.controller = &controller;
    board.mover = &mover;
    // Plain pointers to components owned by the node tree; they are valid only while those nodes
    // exist.
    return {&controller, &timer};
}

void AddGoldenDiceBadge(Node& button) {
    Node& badge = ui::Child(button, "elipse", {128.0f, 22.0f}, {56.0f, 56.0f});
    // A radius of 28 on a 56-wide square makes a full circle.
    badge.AddComponent<RoundedRect>(Color{0xE0, 0x31, 0x31, 0xFF}, 28.0f);
    Text& count = ui::AddText(badge, "goldenTurnText", "0", {28.0f, 28.0f}, {52.0f, 44.0f}, 32);
    count.SetBestFit(true, 28);
    // Sits on the button and not on the badge, so it can switch the badge on even when that node
    // is inactive.
    RewardGoldenDice& reward = button.AddComponent<RewardGoldenDice>();
    reward.elipse = &badge;
    reward.goldenTurnText = &count;
}

}  // namespace korvallo
