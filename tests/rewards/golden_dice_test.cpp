/*
 * Checks the golden-dice prize table, the roll from throw to payout, the recharge that grants dice
 * over time, and the badge showing the count. GoldenScene supplies the panel, and its builder runs
 * when Open loads the screen, so the controller exists from then on. A test usually writes the
 * stored values, opens the screen, calls the controller directly and steps frames with RunFor.
 * Results are then read back from the store, from named nodes and from the toasts. Time-based
 * checks come in pairs, one just before the moment and one just after it.
 */
#include "rewards/golden_dice.h"

#include <gtest/gtest.h>

#include "core/ui/ui_kit.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "rewards/golden_dice_panel.h"
#include "rewards/golden_dice_rules.h"
#include "rewards/reward_scene.h"
#include "rewards/timer_golden_dice.h"

namespace korvallo {
namespace {

// The menu with its mode panel hidden and the golden-dice panel shown, as the golden button
// leaves them.
struct GoldenScene : testing::RewardScene {
    // The base constructor only registers the builder, so these three are filled in by Open.
    // Before that, the pointers are null.
    GoldenDicePanel golden;
    Node* panel = nullptr;
    Node* modes = nullptr;

    GoldenScene()
        : RewardScene([this](Node& root) {
              modes = &root.CreateChild("Modeselectpanel");
              modes->SetActive(false);
              Node& card = ui::AddModal(root, "GoldenDicePanel", {540.0f, 960.0f},
                                        {1000.0f, 1320.0f}, "Golden Dice");
              // AddModal returns the card. The node around it is what gets shown and hidden, so
              // the tests watch that one.
              panel = card.Parent();
              golden = BuildGoldenDicePanel(*panel, card, root, modes);
          }) {
        // A non-zero balance shows that a prize is added to the coins and does not replace them.
        app.Store().SetInt("Coins", 1'000);
    }
    // Needs a roll first. The number is already settled when RollDice returns, so it can be read
    // before a frame has run.
    int Thrown() { return Root().GetComponentInChildren<GoldenPawnMover>(true)->steps; }
};

TEST(GoldenDiceRules, SquaresOneFiveAndSixPay) {
    const struct {
        int thrown;
        int coins;
        const char* label;
    } board[] = {{1, 5'000, "5000"}, {2, 0, ""},           {3, 0, ""}, {4, 0, ""},
                 {5, 8'000, "8000"}, {6, 10'000, "10000"}, {0, 0, ""}, {7, 0, ""}};
    // The rows for 0 and 7 lie outside a die's faces and must yield no coins and an empty label.
    for (const auto& square : board) {
        EXPECT_EQ(GoldenPrizeFor(square.thrown).coins, square.coins) << square.thrown;
        EXPECT_EQ(GoldenPrizeFor(square.thrown).label, square.label) << square.thrown;
    }
}

TEST(GoldenDice, WithoutADieTheRollIsRefusedAndThePanelCloses) {
    GoldenScene s;
    s.Open();
    s.golden.controller->RollDice();
    EXPECT_EQ(s.Toasts(), std::vector<std::string>{"You dont have enough move."});
    EXPECT_EQ(s.Int("GoldenDice"), 0);
    // The two runs add up to 0.9 and then 1.1 seconds, which brackets a closing delay of about one
    // second.
    s.app.RunFor(0.9);
    EXPECT_TRUE(s.panel->ActiveSelf());
    s.app.RunFor(0.2);
    EXPECT_FALSE(s.panel->ActiveSelf());
    EXPECT_TRUE(s.modes->ActiveSelf());
}

TEST(GoldenDice, ARollSpendsADieMovesThePawnAndPaysItsSquare) {
    // Seeds that throw a paying and a losing number.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        GoldenScene s;
        // Two dice, so that one remains after the roll and the board resets instead of closing.
        s.app.Store().SetInt("GoldenDice", 2);
        s.Open();
        // Seeding comes after Open, so numbers drawn while the screen is built cannot shift the
        // throw.
        s.app.Rand().Seed(seed);
        s.golden.controller->RollDice();
        const int thrown = s.Thrown();
        EXPECT_EQ(s.Int("GoldenDice"), 1);
        EXPECT_FALSE(s.Find("Dice").GetComponent<Button>()->Interactable());
        s.app.RunFor(0.5);
        EXPECT_EQ(s.Find("Face").GetComponent<Image>()->Sprite(),
                  "Golden/DiceSides/" + std::to_string(thrown));
        s.app.RunFor(1.0);
        const GoldenPrize prize = GoldenPrizeFor(thrown);
        // A throw of 5, for example, ends at 1,000 + 8,000 = 9,000 coins, and a throw of 2 stays
        // at 1,000.
        EXPECT_EQ(s.Int("Coins"), 1'000 + prize.coins);
        EXPECT_EQ(s.Int("TotalCoins"), 0) << "golden prizes leave the lifetime counter alone";
        EXPECT_EQ(s.Find("WinPanel").ActiveSelf(), prize.coins > 0);
        EXPECT_EQ(s.Find("losePanel").ActiveSelf(), prize.coins == 0);
        if (prize.coins > 0) {
            EXPECT_EQ(s.TextOf("WinText"), prize.label);
        } else {
            EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Batter Luck next Time "});
        }
        // This makes 5.6 seconds since the roll, enough for the result to clear and the pawn to
        // return to the start of its path.
        s.app.RunFor(4.1);
        EXPECT_FALSE(s.Find("WinPanel").ActiveSelf());
        EXPECT_FALSE(s.Find("losePanel").ActiveSelf());
        EXPECT_TRUE(s.panel->ActiveSelf()) << "a die is left, so the board resets";
        EXPECT_TRUE(s.Find("Dice").GetComponent<Button>()->Interactable());
        EXPECT_EQ(s.Find("Pawn").GetLayout().position,
                  s.Root().GetComponentInChildren<GoldenPawnMover>(true)->Path[0]);
        EXPECT_EQ(s.TextOf("Noticification"), "1");
    }
}

TEST(GoldenDice, TheLastDieClosesThePanelFiveSecondsAfterTheResult) {
    GoldenScene s;
    s.app.Store().SetInt("GoldenDice", 1);
    s.Open();
    s.golden.controller->RollDice();
    s.app.RunFor(1.5);  // the result is showing
    // The roll is now 6.4 seconds old, and the next step makes it 6.6. The panel has to close
    // between the two.
    s.app.RunFor(4.9);
    EXPECT_TRUE(s.panel->ActiveSelf());
    s.app.RunFor(0.2);
    EXPECT_FALSE(s.panel->ActiveSelf());
    EXPECT_TRUE(s.modes->ActiveSelf());
}

TEST(GoldenDice, ClosingMidRollStillPaysTheThrow) {
    GoldenScene s;
    s.app.Store().SetInt("GoldenDice", 1);
    s.Open();
    s.app.Rand().Seed(3);
    s.golden.controller->RollDice();
    const int thrown = s.Thrown();
    s.app.RunFor(0.3);
    // No frame runs between hiding the panel and the checks, so the payout has to happen during
    // the hide itself.
    s.panel->SetActive(false);
    EXPECT_EQ(s.Int("Coins"), 1'000 + GoldenPrizeFor(thrown).coins);
    EXPECT_EQ(s.Int("GoldenDice"), 0);
}

// A grant stores the time of the opening, not the old time plus a day: 30 hours after 12/24 09:00
// gives 12/25 15:00. Ten days away still earn one die, the first opening just starts the wait, and
// unreadable text counts as a wait already over.
TEST(GoldenRecharge, TheDeviceClockGrantsOneDiePerOpening) {
    const struct {
        const char* what;
        const char* stored;  // nullptr: the key is absent
        double since;        // seconds from the stored time to the opening
        int diceAfter;
        const char* storedAfter;
    } cases[] = {
        {"first opening ever", nullptr, 0.0, 0, "12/24/2026 09:00:00"},
        {"23 hours", "12/24/2026 09:00:00", 23.0 * 3600.0, 0, "12/24/2026 09:00:00"},
        {"30 hours", "12/24/2026 09:00:00", 30.0 * 3600.0, 1, "12/25/2026 15:00:00"},
        {"ten days", "12/24/2026 09:00:00", 240.0 * 3600.0, 1, "01/03/2027 09:00:00"},
        {"damaged text", "soon", 0.0, 1, "12/24/2026 09:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GoldenScene s;
        if (c.stored != nullptr) {
            s.app.Store().SetString("GoldenLastRewardTime", c.stored);
        }
        // The clock has to move before Open, because the elapsed time is judged at the opening.
        s.Advance(c.since);
        s.Open();
        s.app.RunFor(1.5);
        EXPECT_EQ(s.Int("GoldenDice"), c.diceAfter);
        EXPECT_EQ(s.app.Store().GetString("GoldenLastRewardTime"), c.storedAfter);
    }
}

TEST(GoldenRecharge, TheCountdownGrantsADieWhenItRunsOut) {
    GoldenScene s;
    // Three seconds of the 24 hours have passed at the 09:00:00 opening, which leaves 23:59:57.
    s.app.Store().SetString("GoldenLastRewardTime", "12/24/2026 08:59:57");
    s.Open();
    EXPECT_EQ(s.TextOf("countdownText"), "23:59:57");
    s.app.RunFor(1.05);
    EXPECT_EQ(s.TextOf("countdownText"), "23:59:56");

    GoldenScene soon;
    // The wait ends at 09:00:03, three seconds after the opening. The die must be absent after 2.5
    // seconds of frames and present after 3.5.
    soon.app.Store().SetString("GoldenLastRewardTime", "12/23/2026 09:00:03");
    soon.Open();
    EXPECT_EQ(soon.TextOf("countdownText"), "00:00:03");
    soon.app.RunFor(2.5);
    EXPECT_EQ(soon.Int("GoldenDice"), 0);
    soon.app.RunFor(1.0);
    EXPECT_EQ(soon.Int("GoldenDice"), 1);
    // The stored text is the scene clock's 09:00:00, although more than three seconds of frames
    // have run.
    EXPECT_EQ(soon.app.Store().GetString("GoldenLastRewardTime"), "12/24/2026 09:00:00");
    soon.app.RunFor(5.0);
    EXPECT_EQ(soon.Int("GoldenDice"), 1) << "one die per opening";
}

TEST(GoldenBadge, FollowsTheCount) {
    testing::RewardScene s([](Node& root) {
        AddGoldenDiceBadge(ui::Child(root, "GoldenDiceButton", {100.0f, 100.0f}, {150.0f, 150.0f}));
    });
    s.app.Store().SetInt("GoldenDice", 3);
    s.Open();
    EXPECT_TRUE(s.Find("elipse").ActiveSelf());
    EXPECT_EQ(s.TextOf("goldenTurnText"), "3");
    // The count changes while the screen is open, and a single frame has to bring the badge up to
    // date without a reopen.
    s.app.Store().SetInt("GoldenDice", 4);
    s.app.RunFrame();
    EXPECT_EQ(s.TextOf("goldenTurnText"), "4");
}

}  // namespace
}  // namespace korvallo
