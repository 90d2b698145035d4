/*
 * Checks the menu's decisions as plain functions of their arguments, with no App, screen or store
 * behind them. Amounts and back-key choices are compared row by row against tables, with the row's
 * label printed on failure. The remaining tests pin down the edges of the arithmetic: integer
 * division, counters that wrap or go negative, and a screen of zero size.
 */
#include "shell/menu_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvallo {
namespace {

// The label names the pot and the stake is half of it: "1K" is a pot of 1,000 and gives 500.
TEST(BetStake, EveryTileIsHalfItsPot) {
    const struct {
        const char* label;
        int stake;
    } cases[] = {
        {"500", 250},      {"1K", 500},        {"5K", 2'500},       {"10K", 5'000},
        {"50K", 25'000},   {"100K", 50'000},   {"500K", 250'000},   {"1M", 500'000},
        {"5M", 2'500'000}, {"10M", 5'000'000}, {"50M", 25'000'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BetStakeForLabel(c.label), std::optional<int>(c.stake)) << c.label;
    }
}

TEST(BetStake, LabelsOutsideTheTableHaveNoStake) {
    // Labels are matched exactly, not parsed: lower case, a trailing space or a sign is enough to
    // miss, and so is a well-formed amount that has no tile, such as 25K or 100M. The result is an
    // empty optional, which callers can tell apart from a stake of 0.
    for (const char* label : {"25K", "", "1k", "500 ", "100M", "-500"}) {
        EXPECT_EQ(BetStakeForLabel(label), std::nullopt) << '"' << label << '"';
    }
}

TEST(TournamentAmount, DividesBeforeTakingSixEighths) {
    // The order of operations decides the result: 8,000 / 8 = 1,000, times 6 is 6,000. Amounts
    // below 8 divide to 0 and stay there.
    EXPECT_EQ(TournamentAmountFor(8'000), 6'000);
    EXPECT_EQ(TournamentAmountFor(100), 72);  // 100 / 8 = 12, not 75
    EXPECT_EQ(TournamentAmountFor(7), 0);
}

// Each row: what is showing, and the rule the back key applies.
TEST(BackRule, FirstMatchingRuleInTheMenusOrder) {
    using V = MenuVisibility;
    // Starts from the default visibility and lets a row raise just the flags it names.
    auto with = [](auto set) {
        V v;
        set(v);
        return v;
    };
    // Most of the order is proved by raising a lower-ranked flag as well: events together with
    // rewards must still give kCloseEvents. The colour panel disables the computer and bet rules
    // without having one of its own here, so the search goes on to whatever lies beneath.
    const struct {
        const char* what;
        V visible;
        BackRule rule;
    } cases[] = {
        {"shop over everything",
         with([](V& v) { v.shop = v.rewards = v.playerCount = v.modePanel = v.home = true; }),
         BackRule::kCloseShop},
        {"shop item page", with([](V& v) { v.shopItemPage = v.events = true; }),
         BackRule::kCloseShopItemPage},
        {"events", with([](V& v) { v.events = v.rewards = true; }), BackRule::kCloseEvents},
        {"rewards", with([](V& v) { v.rewards = v.watchVideo = true; }), BackRule::kCloseRewards},
        {"rewarded videos", with([](V& v) { v.watchVideo = true; }), BackRule::kCloseWatchVideo},
        {"player count", with([](V& v) { v.playerCount = v.computer = true; }),
         BackRule::kClosePlayerCount},
        {"computer", with([](V& v) { v.computer = v.home = true; }), BackRule::kCloseComputer},
        {"computer under the colour panel falls through",
         with([](V& v) { v.computer = v.colour = v.modePanel = v.home = true; }),
         BackRule::kOfferLogOut},
        {"piggy bank", with([](V& v) { v.piggyBank = v.bet = true; }), BackRule::kClosePiggyBank},
        {"bet", with([](V& v) { v.bet = v.settings = true; }), BackRule::kCloseBet},
        {"bet under the colour panel falls through",
         with([](V& v) { v.bet = v.colour = v.settings = true; }), BackRule::kCloseSettings},
        {"settings", with([](V& v) { v.settings = v.tournamentList = true; }),
         BackRule::kCloseSettings},
        {"tournament list", with([](V& v) { v.tournamentList = v.tournamentLobby = true; }),
         BackRule::kCloseTournamentList},
        {"tournament lobby", with([](V& v) { v.tournamentLobby = true; }),
         BackRule::kCloseTournamentLobby},
        {"mode panel on the home area", with([](V& v) { v.modePanel = v.home = true; }),
         BackRule::kOfferLogOut},
        {"mode panel without the home area", with([](V& v) { v.modePanel = true; }),
         BackRule::kNone},
        {"a notice over the home area", with([](V& v) { v.modePanel = v.home = v.popup = true; }),
         BackRule::kNone},
        {"nothing", V{}, BackRule::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseBackRule(c.visible), c.rule) << c.what;
    }
}

TEST(LoadingTexts, CycleThroughThreeDotsAndWrap) {
    EXPECT_EQ(LoadingDots(0), "Loading");
    EXPECT_EQ(LoadingDots(1), "Loading.");
    EXPECT_EQ(LoadingDots(3), "Loading...");
    EXPECT_EQ(LoadingDots(4), "Loading");
    // The count repeats every 4 steps and must stay in 0 to 3 for negative input too: -1 gives
    // three dots, whereas C++'s -1 % 4 is -1.
    EXPECT_EQ(LoadingDots(-1), "Loading...");
    EXPECT_EQ(SpacedLoadingDots(0), "L O A D I N G");
    EXPECT_EQ(SpacedLoadingDots(2), "L O A D I N G . .");
    EXPECT_EQ(SpacedLoadingDots(7), "L O A D I N G . . .");
}

TEST(SafeAreaAnchors, SafeRectangleOverTheScreen) {
    // Anchors are fractions of the screen: the bottom is 96 / 1920 = 0.05 and the top (96 + 1728)
    // / 1920 = 0.95.
    const auto [min, max] = SafeAreaAnchors({0.0f, 96.0f, 1080.0f, 1728.0f}, {1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(min.x, 0.0f);
    EXPECT_FLOAT_EQ(min.y, 0.05f);
    EXPECT_FLOAT_EQ(max.x, 1.0f);
    EXPECT_FLOAT_EQ(max.y, 0.95f);
    // A zero-sized screen would mean dividing by zero, so the anchors fall back to the full
    // height, 0 to 1, whatever the rectangle says.
    const auto [fullMin, fullMax] = SafeAreaAnchors({10.0f, 10.0f, 5.0f, 5.0f}, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(fullMin.y, 0.0f);
    EXPECT_FLOAT_EQ(fullMax.y, 1.0f);
}

}  // namespace
}  // namespace korvallo
