/*
 * Follows a staked match through the bet ledger, first as bare state steps and text, then through
 * the store functions that move coins and entry together. A stake takes the coins and opens a
 * search, a begin turns the search into play, and a payment, forfeit or start-up settlement closes
 * it. Balance, ledger text, number counter and open bet key share one settings store, so a step
 * has to leave them in agreement. The recurring check is that the starting 10,000 plus the
 * ledger's net equals the balance.
 */
#include "core/bet_ledger.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/open_bet.h"
#include "core/store_keys.h"
#include "core/support.h"
#include "core/wallet.h"

namespace korvallo {
namespace {

using enum BetState;

struct StepCase {
    BetState from;
    BetState to;
    bool allowed;
};

// GoogleTest finds this overload by argument type and prints a failing case as two state numbers
// instead of raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << static_cast<int>(c.from) << "->" << static_cast<int>(c.to);
}

class BetEntrySteps : public ::testing::TestWithParam<StepCase> {};

// A match pays only while played, refunds only while searching, and nothing leaves a
// settled state: that is what keeps a number from paying twice.
TEST_P(BetEntrySteps, OnlyAnOpenMatchSettles) {
    const StepCase& c = GetParam();
    BetLedger ledger;
    ledger.entries.push_back({4, BetGame::kLudo, 500, c.from, 0});
    // Each case offers 1000, and an allowed step stores it as given, even when the new state is
    // kLost. A refused step must leave both the state and the returned amount untouched.
    EXPECT_EQ(SettleBetEntry(ledger, 4, c.to, 1000), c.allowed);
    EXPECT_EQ(ledger.entries[0].state, c.allowed ? c.to : c.from);
    EXPECT_EQ(ledger.entries[0].returned, c.allowed ? 1000 : 0);
}

// Four of the thirteen steps are allowed: playing to paid or lost, and searching to refunded or
// lost.
INSTANTIATE_TEST_SUITE_P(
    Table, BetEntrySteps,
    ::testing::Values(StepCase{kPlaying, kPaid, true}, StepCase{kSearching, kPaid, false},
                      StepCase{kPaid, kPaid, false}, StepCase{kRefunded, kPaid, false},
                      StepCase{kLost, kPaid, false}, StepCase{kSearching, kRefunded, true},
                      StepCase{kPlaying, kRefunded, false}, StepCase{kRefunded, kRefunded, false},
                      StepCase{kPaid, kRefunded, false}, StepCase{kSearching, kLost, true},
                      StepCase{kPlaying, kLost, true}, StepCase{kPaid, kLost, false},
                      StepCase{kLost, kLost, false}));

TEST(BetLedgerText, ReadsBackWhatItWritesAndRefusesAnythingElse) {
    BetLedger ledger;
    ledger.entries = {{1, BetGame::kLudo, 500, kPaid, 1000},
                      {2, BetGame::kSnakes, 250, kSearching, 0}};
    const std::string text = PrintBetLedger(ledger);
    EXPECT_EQ(text, "1 ludo 500 paid 1000\n2 snakes 250 searching 0\n");
    // Printing the parsed ledger again compares every field at once, since the text carries
    // number, game, stake, state and returned amount.
    const std::optional<BetLedger> back = ParseBetLedger(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(PrintBetLedger(*back), text);
    // Net is what came back minus all stakes, and the stake of a search still open counts as
    // spent: 1000 - 500 - 250 = 250.
    EXPECT_EQ(back->Net(), 1000 - 500 - 250);
    // Empty text is a valid ledger without entries, not a damaged one.
    EXPECT_TRUE(ParseBetLedger("").has_value());
    // In order: a repeated number, an unknown game, a negative stake, an unknown state, number 0,
    // a missing field, an extra field, no fields at all, a doubled space, and a number too large
    // for an int. One bad line rejects the whole text, even after a good line.
    for (const char* damaged :
         {"1 ludo 500 paid 1000\n1 snakes 5 lost 0\n", "1 chess 5 lost 0", "1 ludo -5 lost 0",
          "1 ludo 5 won 0", "0 ludo 5 lost 0", "1 ludo 5 lost", "1 ludo 5 lost 0 7", "abc",
          "1  ludo 5 lost 0", "99999999999 ludo 5 lost 0"}) {
        EXPECT_FALSE(ParseBetLedger(damaged).has_value()) << damaged;
    }
}

class BetLedgerStore : public ::testing::Test, protected testing::MemoryStore {
  protected:
    void SetUp() override { store.SetInt(keys::kCoins, 10'000); }
    // Reads the ledger from the store on each call, so a test sees what was saved. The entry is
    // returned as a copy because the ledger is local. An unknown number fails the test but yields
    // a default entry, so the caller does not dereference null.
    BetEntry Entry(int id) {
        const BetLedger ledger = ReadBetLedger(store);
        const BetEntry* entry = ledger.Find(id);
        EXPECT_NE(entry, nullptr) << id;
        return entry != nullptr ? *entry : BetEntry{};
    }
};

TEST_F(BetLedgerStore, AMatchIsStakedBegunAndPaidOnce) {
    const int id = StakeBetMatch(store, BetGame::kLudo, 500);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Coins(store), 9'500);
    EXPECT_EQ(store.GetInt(keys::kOpenBet), 500) << "a kill now refunds the stake";
    EXPECT_EQ(Entry(id).state, kSearching);

    // Beginning keeps the number given at the stake and drops the open bet key, so from here on
    // that key can no longer return the stake.
    EXPECT_EQ(BeginBetMatch(store, BetGame::kLudo), id);
    EXPECT_FALSE(store.HasKey(keys::kOpenBet));
    EXPECT_EQ(BetMatchIn(store, BetGame::kLudo, kPlaying), id);

    EXPECT_TRUE(PayBetMatch(store, id, 1'000, 1'000));
    EXPECT_FALSE(PayBetMatch(store, id, 1'000, 1'000)) << "a second finish pays nothing";
    // 10,000 - 500 + 1,000 = 10,500. Had the second payment counted, this would be 11,500 and the
    // total below 2,000.
    EXPECT_EQ(Coins(store), 10'500);
    EXPECT_EQ(TotalCoins(store), 1'000);
    EXPECT_EQ(Entry(id).state, kPaid);
    EXPECT_EQ(10'000 + ReadBetLedger(store).Net(), Coins(store));
}

TEST_F(BetLedgerStore, AStakeTheBalanceDoesNotCoverTakesNothing) {
    // A return of 0 means no match was staked; real numbers start above it. Both a stake over the
    // balance and a stake of nothing end this way, without an entry or an open bet.
    EXPECT_EQ(StakeBetMatch(store, BetGame::kSnakes, 20'000), 0);
    EXPECT_EQ(StakeBetMatch(store, BetGame::kSnakes, 0), 0);
    EXPECT_EQ(Coins(store), 10'000);
    EXPECT_FALSE(store.HasKey(keys::kOpenBet));
    EXPECT_TRUE(ReadBetLedger(store).entries.empty());
}

TEST_F(BetLedgerStore, PaymentsFailForMatchesNotBeingPlayed) {
    const int searching = StakeBetMatch(store, BetGame::kSnakes, 500);
    EXPECT_FALSE(PayBetMatch(store, searching, 1'000, 1'000)) << "no opponent yet";
    // 0 is what a failed stake returns, so passing that result on must pay nothing. 77 was not
    // given out in this store.
    EXPECT_FALSE(PayBetMatch(store, 0, 1'000, 1'000));
    EXPECT_FALSE(PayBetMatch(store, 77, 1'000, 1'000));
    BeginBetMatch(store, BetGame::kSnakes);
    ForfeitBetMatch(store, searching);
    EXPECT_FALSE(PayBetMatch(store, searching, 1'000, 1'000)) << "a lost match stays lost";
    EXPECT_EQ(Coins(store), 9'500);
}

TEST_F(BetLedgerStore, TheStartRefundsSearchesAndKeepsOnlyTheResumableMatch) {
    const int lostSnakes = StakeBetMatch(store, BetGame::kSnakes, 100);
    BeginBetMatch(store, BetGame::kSnakes);
    const int resumable = StakeBetMatch(store, BetGame::kLudo, 500);
    BeginBetMatch(store, BetGame::kLudo);
    const int searching = StakeBetMatch(store, BetGame::kSnakes, 250);
    // The second Snakes stake settled the first Snakes match as lost, while the Ludo match in
    // between stayed open: giving up goes by game.
    EXPECT_EQ(Entry(lostSnakes).state, kLost) << "a new stake gives up the game's open match";
    EXPECT_EQ(Coins(store), 10'000 - 100 - 500 - 250);

    // Only the search comes back. The match whose number is passed in stays in play with its 500
    // still staked.
    EXPECT_EQ(SettleBetMatchesAtStart(store, resumable), 250);
    EXPECT_EQ(Entry(searching).state, kRefunded);
    EXPECT_EQ(Entry(resumable).state, kPlaying);
    EXPECT_EQ(SettleBetMatchesAtStart(store, resumable), 0) << "a refund is given once";
    EXPECT_EQ(Coins(store), 10'000 - 100 - 500);
    EXPECT_EQ(10'000 + ReadBetLedger(store).Net(), Coins(store));
}

TEST_F(BetLedgerStore, AMatchCutOffBeforeItsFirstRecordIsRefundedOnce) {
    const int ludo = StakeBetMatch(store, BetGame::kLudo, 500);
    BeginBetMatch(store, BetGame::kLudo);
    const int snakes = StakeBetMatch(store, BetGame::kSnakes, 250);
    BeginBetMatch(store, BetGame::kSnakes);
    // Passing 0 says that no match can be resumed. The Ludo match is refunded although it was
    // already playing, a step SettleBetEntry refuses when asked directly, so this path is an
    // exception to the step table.
    EXPECT_EQ(SettleBetMatchesAtStart(store, 0), 500);
    EXPECT_EQ(Entry(ludo).state, kRefunded);
    EXPECT_EQ(Entry(snakes).state, kLost) << "a Snakes and Ladders match has no record to wait for";
    EXPECT_EQ(SettleBetMatchesAtStart(store, 0), 0);
    EXPECT_EQ(Coins(store), 10'000 - 250);
}

TEST_F(BetLedgerStore, TheOpenBetBesideALedgerSearchIsRefundedOnce) {
    StakeBetMatch(store, BetGame::kLudo, 500);
    const int refund = SettleBetMatchesAtStart(store, 0);
    EXPECT_EQ(refund, 500);
    // One stake leaves two traces, a ledger search and the open bet key. Closing the key after the
    // ledger refund leaves SettleOpenBet nothing to return, so the 500 comes back once.
    CloseOpenBet(store);
    EXPECT_EQ(SettleOpenBet(store), 0);
    EXPECT_EQ(Coins(store), 10'000);
}

TEST_F(BetLedgerStore, ADamagedCounterOrLedgerNeverReusesANumber) {
    const int first = StakeBetMatch(store, BetGame::kLudo, 100);
    // With the counter damaged, the next number must still pass the highest one in the ledger.
    // Below, the ledger is damaged instead and the counter has to carry on. Each covers for the
    // other.
    store.SetInt(keys::kBetLedgerNext, -3);
    const int second = StakeBetMatch(store, BetGame::kLudo, 100);
    EXPECT_GT(second, first);
    store.SetString(keys::kBetLedger, "garbage");
    // Unreadable text counts as an empty ledger, so a match it held can no longer be paid.
    EXPECT_TRUE(ReadBetLedger(store).entries.empty());
    EXPECT_FALSE(PayBetMatch(store, second, 1'000, 1'000));
    EXPECT_GT(StakeBetMatch(store, BetGame::kLudo, 100), second);
}

TEST_F(BetLedgerStore, OldSettledMatchesGoButAnOpenOneStays) {
    const int open = StakeBetMatch(store, BetGame::kLudo, 1);
    // Five more settled matches than the ledger keeps. The open match is the oldest entry of all,
    // so trimming by age alone would drop it.
    for (size_t i = 0; i < kKeptBetMatches + 5; ++i) {
        ForfeitBetMatch(store, StakeBetMatch(store, BetGame::kSnakes, 1));
    }
    const BetLedger ledger = ReadBetLedger(store);
    EXPECT_EQ(ledger.entries.size(), kKeptBetMatches);
    ASSERT_NE(ledger.Find(open), nullptr);
    EXPECT_EQ(ledger.Find(open)->state, kSearching);
}

}  // namespace
}  // namespace korvallo
