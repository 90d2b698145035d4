// The menu's tiles for the other games: each loads its screen behind the loading cover.
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace korvallo::testing {
namespace {

// Clicks a game tile twice in a row and checks that the first click raises the cover and marks a
// start in progress, so that the second adds no further load and the coins stay as they were.
TEST(GameTiles, LuckySevenLoadsItsScreenOnceWithoutTouchingTheBalance) {
    MenuScreen menu = MenuScreen::SignedIn(
        [](App& app) { app.Scenes().Register("LuckyDiceRoll", [](Node&) {}); });
    menu.PassCover();
    const int coins = menu.Coins();
    Button& tile = *menu.Find("LuckyButton").GetComponent<Button>();
    EXPECT_EQ(tile.HandlerName(), "LoadGameScreen(LuckyDiceRoll)");
    // Empties the log, so that the count below sees only lines written after the clicks.
    menu.app.GetLog().TakeNew();
    tile.Click();
    tile.Click();
    EXPECT_TRUE(menu.launcher->splashscreen->ActiveInHierarchy());
    EXPECT_TRUE(menu.launcher->StartInProgress());
    menu.app.RunFor(1.0);
    EXPECT_EQ(menu.Scene(), "LuckyDiceRoll");
    int loads = 0;
    for (const std::string& line : menu.app.GetLog().TakeNew()) {
        loads += line == "Scene loaded: LuckyDiceRoll" ? 1 : 0;
    }
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(menu.Coins(), coins);
}

}  // namespace
}  // namespace korvallo::testing
