// The Lucky Seven screen: opening, the stake, the refusals, a roll from the stake to the
// result, and the way back to the menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lucky/lucky_screen_fixture.h"

namespace korvallo::testing {
namespace {

using Strings = std::vector<std::string>;

// The stored stake of 3000 is put in before the screen loads, so reading back 500 proves that
// opening resets the stake instead of restoring it. The three zone labels show what a win returns
// on that 500: twice it for the outer zones (1.0K) and three times it for the seven (1.5K).
TEST(LuckyScreenOpening, StakeFiveHundredNoChoiceAndBalances) {
    LuckyScreen screen(12345, [](App& app) { app.Store().SetInt("LuckyDiceValue", 3000); });
    EXPECT_EQ(screen.app.Store().GetInt("LuckyDiceValue", 0), 500);
    EXPECT_EQ(screen.TextOf("entryFeeTxt"), "500.0");
    EXPECT_EQ(screen.TextOf("upto6Txt"), "1.0K");
    EXPECT_EQ(screen.TextOf("lucky7Txt"), "1.5K");
    EXPECT_EQ(screen.TextOf("above8Txt"), "1.0K");
    // Amounts show one decimal, with a K from a thousand up: 12345 reads 12.3K, while 25 gems read
    // 25.0.
    EXPECT_EQ(screen.TextOf("CoinsTxt"), "12.3K");
    EXPECT_EQ(screen.TextOf("GemTxt"), "25.0");
    for (const char* check : {"upto6Check", "lucky7Check", "above8Check", "winPanel", "losePanel",
                              "StopUIInterectable"}) {
        EXPECT_FALSE(screen.Shown(check)) << check;
    }
    EXPECT_TRUE(screen.Shown("DiceRollBtn"));
    // Both dice have a child named Value, so the lookup starts at the die's own node; a search by
    // that name from the root could not say which die it found.
    EXPECT_EQ(screen.Find("Dice1").Find("Value")->GetComponent<Text>()->GetText(), "6");
    EXPECT_EQ(screen.Find("Dice2").Find("Value")->GetComponent<Text>()->GetText(), "6");
}

TEST(LuckyScreenStake, PlusAndMinusWalkTheLadderAndStopAtItsEnds) {
    LuckyScreen screen(10000);
    // At 500 a step, nine taps climb from 500 to 5000, so the remaining ones must leave the stake
    // where it is.
    for (int i = 0; i < 12; ++i) {
        screen.Press("PlusButton");
    }
    EXPECT_EQ(screen.app.Store().GetInt("LuckyDiceValue", 0), 5000);
    EXPECT_EQ(screen.TextOf("entryFeeTxt"), "5.0K");
    EXPECT_EQ(screen.TextOf("upto6Txt"), "10.0K");
    EXPECT_EQ(screen.TextOf("lucky7Txt"), "15.0K");
    screen.Press("MinusButton");
    EXPECT_EQ(screen.TextOf("entryFeeTxt"), "4.5K");
    // From 4500 the twelve taps again overshoot, which would show a stake falling to zero or
    // below.
    for (int i = 0; i < 12; ++i) {
        screen.Press("MinusButton");
    }
    EXPECT_EQ(screen.app.Store().GetInt("LuckyDiceValue", 0), 500);
    EXPECT_EQ(screen.TextOf("entryFeeTxt"), "500.0");
    EXPECT_EQ(screen.TextOf("lucky7Txt"), "1.5K");
}

// The tick and rollAllowed have to move together: going straight to another zone carries the
// permission over, and clearing the last tick withdraws it.
TEST(LuckyScreenChoice, OneTickAtMostAndASecondTapUnticks) {
    LuckyScreen screen(10000);
    screen.Press("Upto6Button");
    EXPECT_TRUE(screen.Shown("upto6Check"));
    screen.Press("Lucky7Button");
    EXPECT_FALSE(screen.Shown("upto6Check"));
    EXPECT_TRUE(screen.Shown("lucky7Check"));
    EXPECT_TRUE(screen.control->rollAllowed);
    screen.Press("Lucky7Button");
    EXPECT_FALSE(screen.Shown("lucky7Check"));
    EXPECT_FALSE(screen.control->rollAllowed);
}

// Each case gets its own screen, so no balance, tick or stake carries over. The two money cases
// sit just under the limit: 499 against the opening stake of 500, and 999 against 1000 after one
// tap on plus, a balance that would have covered the unraised stake.
TEST(LuckyScreenRefusals, NothingIsTakenAndTheToastSaysWhy) {
    const struct {
        const char* name;
        int coins;
        Strings taps;
        const char* toast;
    } cases[] = {
        {"no choice", 10000, {}, "Please Select Option"},
        {"ticked and unticked", 10000, {"Above8Button", "Above8Button"}, "Please Select Option"},
        {"one coin short", 499, {"Lucky7Button"}, "Not Enough Money"},
        {"short of a raised stake", 999, {"Upto6Button", "PlusButton"}, "Not Enough Money"},
    };
    for (const auto& c : cases) {
        LuckyScreen screen(c.coins);
        for (const std::string& tap : c.taps) {
            screen.Press(tap);
        }
        // Drops whatever the opening and the taps put up, so the comparison below sees only what
        // the roll button caused.
        screen.Toasts();
        screen.Press("DiceRollBtn");
        // Comparing the whole list also fails on a second toast, not just on a wrong text.
        EXPECT_EQ(screen.Toasts(), Strings{c.toast}) << c.name;
        EXPECT_EQ(screen.Coins(), c.coins) << c.name;
        EXPECT_TRUE(screen.Shown("DiceRollBtn")) << c.name;
        EXPECT_FALSE(screen.control->Rolling()) << c.name;
    }
}

// The dice draw their faces at 0.5 s; the throw a case needs is put in their place before
// the roll settles at 1 s.
void RollWithThrow(LuckyScreen& screen, const std::string& zone, int die1, int die2) {
    // The zone has to be tapped first, since a roll without a choice is refused and the dice would
    // never start.
    screen.Press(zone);
    screen.Press("DiceRollBtn");
    screen.app.RunFor(0.6);
    // Set any earlier, these values would be overwritten by the draw at 0.5 s.
    screen.control->dice1Thrown = die1;
    screen.control->dice2Thrown = die2;
}

// Any name other than the first two falls through to above8Check, so a misspelt zone would be
// checked against the wrong tick without an error.
std::string CheckOf(const std::string& zone) {
    return zone == "Upto6Button"    ? "upto6Check"
           : zone == "Lucky7Button" ? "lucky7Check"
                                    : "above8Check";
}

// The balance goes from 10000 to 9000 when the roll starts, and a win then adds the full return:
// 9000 + 3 * 1000 = 12000 on the seven, 9000 + 2 * 1000 = 11000 on an outer zone. A loss changes
// nothing more. The throws of 3 and 4 check that a seven loses for both outer zones.
TEST(LuckyScreenRoll, StakeLeavesAtOnceAndAWinPaysAtOneSecond) {
    const struct {
        const char* zone;
        int die1;
        int die2;
        int after;  // "Coins" once settled, from 10,000 with a 1,000 stake
        bool won;
    } cases[] = {
        {"Lucky7Button", 3, 4, 12000, true}, {"Upto6Button", 4, 4, 9000, false},
        {"Upto6Button", 1, 2, 11000, true},  {"Upto6Button", 3, 4, 9000, false},
        {"Above8Button", 3, 4, 9000, false}, {"Above8Button", 6, 6, 11000, true},
        {"Lucky7Button", 6, 1, 12000, true}, {"Lucky7Button", 1, 1, 9000, false},
    };
    for (const auto& c : cases) {
        const std::string name =
            std::string(c.zone) + " " + std::to_string(c.die1) + "+" + std::to_string(c.die2);
        LuckyScreen screen(10000);
        // One step up makes the stake 1000, so the payouts cannot be right by assuming the opening
        // 500.
        screen.Press("PlusButton");
        RollWithThrow(screen, c.zone, c.die1, c.die2);
        EXPECT_EQ(screen.Coins(), 9000) << name;
        EXPECT_EQ(screen.TextOf("CoinsTxt"), "9.0K") << name;
        EXPECT_FALSE(screen.Shown("DiceRollBtn")) << name;
        EXPECT_TRUE(screen.Shown("StopUIInterectable")) << name;
        // Together with the 0.6 s already run this reaches 1.05 s, just past the moment the roll
        // settles.
        screen.app.RunFor(0.45);
        EXPECT_EQ(screen.Coins(), c.after) << name;
        EXPECT_EQ(screen.Shown("winPanel"), c.won) << name;
        EXPECT_EQ(screen.Shown("losePanel"), !c.won) << name;
        // The result card takes the place of the bet choices, so no choice's rim shows
        // around it.
        EXPECT_FALSE(screen.Shown(c.zone)) << name;
        // The label keeps the deducted balance while the result shows.
        EXPECT_EQ(screen.TextOf("CoinsTxt"), "9.0K") << name;
        EXPECT_EQ(screen.TextOf("SumTxt"), std::to_string(c.die1) + " + " + std::to_string(c.die2) +
                                               " = " + std::to_string(c.die1 + c.die2))
            << name;
        // This brings the clock to about 4.85 s with the result still up; the 0.3 s after it
        // passes 5 s, by which time the screen must be ready for another bet. The two checks
        // bracket the reset.
        screen.app.RunFor(3.8);
        EXPECT_FALSE(screen.Shown("DiceRollBtn")) << name;
        screen.app.RunFor(0.3);
        EXPECT_TRUE(screen.Shown("DiceRollBtn")) << name;
        EXPECT_FALSE(screen.Shown("StopUIInterectable")) << name;
        EXPECT_FALSE(screen.Shown("winPanel")) << name;
        EXPECT_FALSE(screen.Shown("losePanel")) << name;
        EXPECT_TRUE(screen.Shown(c.zone)) << name;
        EXPECT_TRUE(screen.Shown(CheckOf(c.zone))) << "the choice stays ticked: " << name;
        // Read again after the reset, so a payout made a second time as the card closes would
        // show. TotalCoins keeps the 777 the fixture stored, as a win here is not counted there.
        EXPECT_EQ(screen.app.Store().GetInt("Coins", 0), c.after) << name;
        EXPECT_EQ(screen.app.Store().GetInt("TotalCoins", 0), 777) << name;
        // With the tick kept, the same bet can be rolled again without a new tap on a zone.
        EXPECT_TRUE(screen.control->rollAllowed) << name;
    }
}

TEST(LuckyScreenRoll, TheDiceShowTheFacesTheyDrew) {
    LuckyScreen screen(10000);
    screen.Press("Upto6Button");
    screen.Press("DiceRollBtn");
    // Runs past both the draw and the settling without replacing the throw, so the faces are the
    // ones the screen drew itself.
    screen.app.RunFor(1.1);
    const std::string one = screen.Find("Dice1").Find("Value")->GetComponent<Text>()->GetText();
    const std::string two = screen.Find("Dice2").Find("Value")->GetComponent<Text>()->GetText();
    EXPECT_EQ(one, std::to_string(screen.control->dice1Thrown));
    EXPECT_EQ(two, std::to_string(screen.control->dice2Thrown));
    EXPECT_EQ(screen.Find("Dice1").GetLayout().scale.x, 0.6f);
    const int sum = screen.control->dice1Thrown + screen.control->dice2Thrown;
    // The expected balance follows the drawn sum: 10000 - 500 + 1000 = 10500 below seven,
    // otherwise 9500, a seven included.
    EXPECT_EQ(screen.Coins(), sum < 7 ? 10500 : 9500);
}

TEST(LuckyScreenRoll, APressWhileRollingTakesNoSecondStakeAndChangesNoBet) {
    LuckyScreen screen(10000);
    screen.Press("Upto6Button");
    screen.Press("DiceRollBtn");
    // Past the hidden button and the blocker, as a double tap delivered late would be.
    screen.app.RunFor(0.2);
    screen.control->OnDiceButtonClick();
    screen.Find("Lucky7Button").GetComponent<Button>()->Click();
    screen.Find("PlusButton").GetComponent<Button>()->Click();
    screen.app.RunFrame();
    // One stake of 500 is gone; a second one would leave 9000.
    EXPECT_EQ(screen.Coins(), 9500);
    EXPECT_EQ(screen.Toasts(), Strings{});
    EXPECT_TRUE(screen.Shown("upto6Check"));
    EXPECT_FALSE(screen.Shown("lucky7Check"));
    EXPECT_EQ(screen.app.Store().GetInt("LuckyDiceValue", 0), 500);
    screen.app.RunFor(0.5);
    // At about 0.7 s the draw is over and the settling still ahead, so this seven is the throw
    // that gets judged.
    screen.control->dice1Thrown = 3;
    screen.control->dice2Thrown = 4;
    // Long enough for the result to close as well; until then the roll button is hidden and the
    // press below would do nothing.
    screen.app.RunFor(5.0);
    // The seven would have paid the bet switched to mid-roll; the bet placed was under 7.
    EXPECT_EQ(screen.Coins(), 9500);
    // The guard against a second stake must lift once the round is over: 9500 - 500 = 9000.
    screen.Press("DiceRollBtn");
    EXPECT_EQ(screen.Coins(), 9000);
}

TEST(LuckyScreenLeaving, BackLeavesForTheMenusExceptWhileTheDiceRoll) {
    {
        LuckyScreen screen(10000);
        screen.Press("BackButton");
        screen.app.RunFrame();
        EXPECT_EQ(screen.app.Scenes().ActiveName(), "Splash");
    }
    {
        LuckyScreen screen(10000);
        screen.PressBack();
        screen.app.RunFrame();
        EXPECT_EQ(screen.app.Scenes().ActiveName(), "Splash");
    }
    {
        LuckyScreen screen(10000);
        // Without a choice the roll would be refused, and Back would be tested on an idle screen.
        screen.Press("Lucky7Button");
        screen.Press("DiceRollBtn");
        screen.PressBack();
        screen.app.RunFor(0.5);
        EXPECT_EQ(screen.app.Scenes().ActiveName(), "LuckyDiceRoll");
        // By now the roll and its result are over, so the same key has to work again.
        screen.app.RunFor(5.0);
        screen.PressBack();
        screen.app.RunFrame();
        EXPECT_EQ(screen.app.Scenes().ActiveName(), "Splash");
    }
}

}  // namespace
}  // namespace korvallo::testing
