/*
 * Checks the rules of a two-dice betting game: what each bet pays for every throw, how many of the
 * 36 throws win, the house edge and the steps of the stake. Expected payouts come from a table
 * with one row for each sum.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lucky/lucky_rules.h"

namespace korvallo::lucky {
namespace {

// What a 1,000 stake returns for each sum of the two dice, bet by bet: the range bets pay
// twice, the seven three times, and a 7 loses both range bets.
struct SumRow {
    int sum;
    int under;
    int seven;
    int over;
};
constexpr SumRow kBySum[] = {
    {2, 2000, 0, 0},  {3, 2000, 0, 0},  {4, 2000, 0, 0},  {5, 2000, 0, 0},
    {6, 2000, 0, 0},  {7, 0, 3000, 0},  {8, 0, 0, 2000},  {9, 0, 0, 2000},
    {10, 0, 0, 2000}, {11, 0, 0, 2000}, {12, 0, 0, 2000},
};

TEST(LuckyRules, EveryThrowOfTwoDicePaysItsBet) {
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            // Sums start at 2, so 1+1 reads row 0 and 6+6 reads row 10; the assertion below
            // catches a table out of order.
            const SumRow& row = kBySum[a + b - 2];
            ASSERT_EQ(row.sum, a + b);
            const std::string throwName = std::to_string(a) + "+" + std::to_string(b);
            EXPECT_EQ(Payout(CardSelection::Upto6, a, b, 1000), row.under) << throwName;
            EXPECT_EQ(Payout(CardSelection::Lucky7, a, b, 1000), row.seven) << throwName;
            EXPECT_EQ(Payout(CardSelection::Above8, a, b, 1000), row.over) << throwName;
            EXPECT_EQ(Payout(CardSelection::None, a, b, 1000), 0) << throwName;
        }
    }
}

TEST(LuckyRules, WaysAndExactHouseEdge) {
    EXPECT_EQ(WinningWays(CardSelection::Upto6), 15);
    EXPECT_EQ(WinningWays(CardSelection::Lucky7), 6);
    EXPECT_EQ(WinningWays(CardSelection::Above8), 15);
    EXPECT_EQ(WinningWays(CardSelection::None), 0);
    // The edge is 1 less payout times winning ways over 36: 1 - 30/36 is one sixth for a range
    // bet, and 1 - 18/36 is one half for the seven.
    EXPECT_DOUBLE_EQ(ExactHouseEdge(CardSelection::Upto6), 1.0 - 2.0 * 15.0 / 36.0);
    EXPECT_DOUBLE_EQ(ExactHouseEdge(CardSelection::Lucky7), 1.0 - 3.0 * 6.0 / 36.0);
    EXPECT_DOUBLE_EQ(ExactHouseEdge(CardSelection::Above8), 1.0 - 2.0 * 15.0 / 36.0);
}

TEST(LuckyRules, NoStakeReturnsNothingAndAHugeOneDoesNotWrap) {
    EXPECT_EQ(Payout(CardSelection::Lucky7, 3, 4, 0), 0);
    EXPECT_EQ(Payout(CardSelection::Lucky7, 3, 4, -500), 0);
    // Three times this stake is more than an int can hold, so the payout stops at INT_MAX.
    EXPECT_EQ(Payout(CardSelection::Lucky7, 3, 4, INT_MAX / 2), INT_MAX);
}

TEST(LuckyRules, StakeLadderStepsAndStopsAtItsEnds) {
    // Stakes run from 500 to 5000 in steps of 500. At an end the function returns the same stake,
    // while -1 marks one that is not on the ladder.
    const struct {
        int stake;
        int up;
        int down;
    } cases[] = {
        {500, 1000, 500},
        {1000, 1500, 500},
        {2500, 3000, 2000},
        {4500, 5000, 4000},
        {5000, 5000, 4500},
        // Off the ladder: the stake stays as it is.
        {0, -1, -1},
        {750, -1, -1},
        {5500, -1, -1},
        {-500, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StakeUp(c.stake), c.up) << c.stake;
        EXPECT_EQ(StakeDown(c.stake), c.down) << c.stake;
    }
}

}  // namespace
}  // namespace korvallo::lucky
