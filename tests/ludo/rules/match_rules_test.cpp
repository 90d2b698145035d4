/*
 * Checks what surrounds a match rather than its moves: the kind of match that the game context
 * describes, the placing of the seats at the end and the payout for a finish. Kinds and payouts
 * are tables with one named row per case, while placings are read from positions written in the
 * fixture's text form. Each part is called directly with its inputs, so no match has to be played.
 */
#include "ludo/rules/match_rules.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <limits>

#include "rules_fixture.h"

namespace korvallo::ludo {
namespace {

using testing::StateOf;

struct KindCase {
    int playercount;
    bool isbot;
    // Matters only together with isbot: two sides with this flag alone are still pass and play.
    bool isOnlinneMode;
    // Empty when the combination describes no match that can be played.
    std::optional<MatchKind> kind;
};

class MatchKindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(MatchKindTable, FollowsTheGameContext) {
    const KindCase& c = GetParam();
    EXPECT_EQ(MatchKindFrom(c.playercount, c.isbot, c.isOnlinneMode), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchKindTable,
                         ::testing::Values(KindCase{2, false, false, MatchKind::kPassAndPlay},
                                           KindCase{3, false, false, MatchKind::kPassAndPlay},
                                           KindCase{4, false, false, MatchKind::kPassAndPlay},
                                           KindCase{2, true, false, MatchKind::kComputer},
                                           KindCase{2, true, true, MatchKind::kRemote},
                                           // a computer opponent exists only in 2-side matches
                                           KindCase{3, true, false, std::nullopt},
                                           KindCase{4, true, true, std::nullopt},
                                           KindCase{1, false, false, std::nullopt},
                                           KindCase{5, false, false, std::nullopt},
                                           KindCase{2, false, true, MatchKind::kPassAndPlay}),
                         [](const auto& info) {
                             // The name uses all three inputs, which keeps the rows distinct: 2,
                             // false, true becomes "2SidesOnline".
                             const KindCase& c = info.param;
                             return std::to_string(c.playercount) + "Sides" +
                                    (c.isbot ? "Computer" : "") + (c.isOnlinneMode ? "Online" : "");
                         });

// The result is indexed by seat - 1: 1 for the winner, 2 for each other seat in use and 0 for a
// seat not in use. Before anyone has won, all four are 0. With two sides and seat 3 winning, that
// gives {2, 0, 1, 0}.
TEST(MatchRulesTest, PlacesTheFinisherFirstAndEverySeatInUseAfter) {
    EXPECT_EQ(Placings(StateOf("sides=4 yellow=56,56,56,53")), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(Placings(StateOf("sides=2 turn=3 winner=3 red=56,56,56,56")),
              (std::array{2, 0, 1, 0}));
    EXPECT_EQ(Placings(StateOf("sides=3 turn=2 winner=2 green=56,56,56,56")),
              (std::array{2, 1, 2, 0}));
    EXPECT_EQ(Placings(StateOf("sides=4 turn=4 winner=4 blue=56,56,56,56")),
              (std::array{2, 2, 2, 1}));
    // In quick mode a single pawn at home is enough to win; the others may still be on the ring or
    // in the yard.
    const RulesState quick = StateOf("sides=2 mode=quick winner=1 yellow=56,0,y,y red=0,0,y,y");
    EXPECT_TRUE(IsFinished(quick));
    EXPECT_EQ(Winner(quick), 1);
    EXPECT_EQ(Placings(quick), (std::array{1, 0, 2, 0}));
}

struct PayoutCase {
    std::string_view name;
    MatchKind kind;
    int seat;
    std::int64_t bet;
    // Does not include the win being paid, so 2 here means this is the third win.
    std::int32_t gamesWonBefore;
    FinishPayout payout;
};

class PayoutTable : public ::testing::TestWithParam<PayoutCase> {};

// An empty payout is expected when seat 3 wins against the person, and for pass and play whichever
// seat wins.
TEST_P(PayoutTable, PaysOnlyTheDeviceOwnersWins) {
    const PayoutCase& c = GetParam();
    EXPECT_EQ(PayoutFor(c.kind, c.seat, c.bet, c.gamesWonBefore), c.payout);
}

// Held in 64 bits so that four times this stake, and the doubled payout, can be written in the
// table without overflowing.
constexpr std::int64_t kMaxStake = std::numeric_limits<std::int32_t>::max();

// A remote win pays twice the stake, so 500 gives 1000; a computer win pays 1000 with no stake at
// all. Against the computer the spin comes with each third win, so 2 and 5 earlier wins earn it
// and 3 do not, while each remote win here brings one. Stakes above the 32-bit maximum are paid as
// that maximum, and negative ones as 0. The last row checks that counting one more win at the
// limit does not overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayoutTable,
    ::testing::Values(
        PayoutCase{"ComputerWin", MatchKind::kComputer, 1, 0, 0, {1000, 500, 1, 0, 0}},
        PayoutCase{"ThirdComputerWinSpins", MatchKind::kComputer, 1, 0, 2, {1000, 500, 1, 1, 0}},
        PayoutCase{"SixthComputerWinSpins", MatchKind::kComputer, 1, 0, 5, {1000, 500, 1, 1, 0}},
        PayoutCase{"FourthComputerWin", MatchKind::kComputer, 1, 0, 3, {1000, 500, 1, 0, 0}},
        PayoutCase{"ComputerLoss", MatchKind::kComputer, 3, 0, 0, {}},
        PayoutCase{"RemoteWin", MatchKind::kRemote, 1, 500, 7, {1000, 500, 1, 1, 1}},
        PayoutCase{"RemoteLoss", MatchKind::kRemote, 3, 500, 0, {}},
        PayoutCase{"PassAndPlayWin", MatchKind::kPassAndPlay, 1, 0, 0, {}},
        PayoutCase{"PassAndPlayOtherSeat", MatchKind::kPassAndPlay, 4, 0, 0, {}},
        PayoutCase{"HugeStakeIsCapped",
                   MatchKind::kRemote,
                   1,
                   kMaxStake * 4,
                   0,
                   {2 * kMaxStake, kMaxStake, 1, 1, 1}},
        PayoutCase{"NegativeStakeTakesNothing", MatchKind::kRemote, 1, -50, 0, {0, 0, 1, 1, 1}},
        PayoutCase{"WinCountAtTheLimit",
                   MatchKind::kComputer,
                   1,
                   0,
                   std::numeric_limits<std::int32_t>::max(),
                   {1000, 500, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvallo::ludo
