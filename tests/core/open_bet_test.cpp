/*
 * Checks that a stake recorded before a match or roll began comes back exactly once if the app
 * ends too early, and not at all once the bet is closed. Recording leaves the stake and its game
 * in the settings store; settling adds a sensible stake to the coins and removes the record. The
 * start-up version also handles searches in the bet ledger, shows a toast and saves. Some tests
 * use several App objects over one directory to act out restarts.
 */
#include "core/open_bet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/bet_ledger.h"
#include "core/store_keys.h"
#include "core/support.h"
#include "core/wallet.h"
#include "platform/app.h"

namespace korvallo {
namespace {

struct SettleCase {
    const char* name;
    std::optional<int> open;  // nothing: no bet recorded
    int refund;
    int coinsAfter;  // from 9500
};

void PrintTo(const SettleCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenBetSettling : public ::testing::TestWithParam<SettleCase>,
                        protected testing::MemoryStore {};

// Settles twice in a row: the first call gives the refund and removes the key, the second must
// find nothing. The key goes even when its value is 0 or -5, so a senseless stake is not looked at
// again.
TEST_P(OpenBetSettling, RefundsOnlyAStakeThatMakesSense) {
    const SettleCase& c = GetParam();
    store.SetInt(keys::kCoins, 9500);
    store.SetInt(keys::kTotalCoins, 10000);
    if (c.open) {
        store.SetInt(keys::kOpenBet, *c.open);
    }
    EXPECT_EQ(SettleOpenBet(store), c.refund);
    EXPECT_EQ(Coins(store), c.coinsAfter);
    EXPECT_EQ(TotalCoins(store), 10000) << "a returned stake is not earned";
    EXPECT_FALSE(store.HasKey(keys::kOpenBet)) << "a bet is settled once";
    EXPECT_EQ(SettleOpenBet(store), 0);
}

// Coins start at 9500, as if the 500 had already been taken, so only the stake row ends at 10000.
INSTANTIATE_TEST_SUITE_P(Table, OpenBetSettling,
                         ::testing::Values(SettleCase{"none", std::nullopt, 0, 9500},
                                           SettleCase{"stake", 500, 500, 10000},
                                           SettleCase{"zero", 0, 0, 9500},
                                           SettleCase{"negative", -5, 0, 9500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenBet, AStartedMatchClosesTheBet) {
    testing::MemoryStore memory;
    SettingsStore& store = memory.store;
    store.SetInt(keys::kCoins, 9500);
    // Recording only notes the stake; it does not take the coins, which is why the balance is set
    // to 9500 by hand.
    RecordOpenBet(store, 500);
    CloseOpenBet(store);
    EXPECT_EQ(SettleOpenBet(store), 0);
    EXPECT_EQ(Coins(store), 9500);
}

TEST(OpenBet, AStartAfterAnUnfinishedBetRefundsWithAToastOfItsGameAndSavesAtOnce) {
    struct Case {
        OpenBetGame game;
        const char* toast;
    };
    const Case cases[] = {
        {OpenBetGame::kOpponentSearch,
         "The last opponent search did not finish. Your bet of 1,500 coins is back."},
        {OpenBetGame::kLuckySevenRoll,
         "The last Lucky Seven roll did not finish. Your stake of 1,500 coins is back."},
    };
    // Each game goes through three app runs on the same directory: one leaves the bet open, the
    // next refunds it, and the last finds nothing more to settle.
    for (const Case& c : cases) {
        // The process id keeps test processes running at the same time out of each other's
        // directory. Leftovers of an earlier run are removed first.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("korvallo-open-bet-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        {
            App app;
            app.GetLog().SetEcho(false);
            app.Store().Open(dir);
            app.Store().SetInt(keys::kCoins, 9500);
            RecordOpenBet(app.Store(), 1500, c.game);
            // The next App reads the bet from disk, so it has to be written before this one goes
            // away.
            app.Store().Flush();
        }
        {
            App app;
            app.GetLog().SetEcho(false);
            app.Store().Open(dir);
            SettleOpenBetAtStart(app);
            // Checked before any frame has run, so the refund was saved by the settling call
            // itself. A kill right after the start could otherwise repeat or lose it.
            EXPECT_FALSE(app.Store().HasPendingChanges()) << "the refund is on disk before a frame";
            EXPECT_EQ(app.GetToasts().TakeShown(), std::vector<std::string>{c.toast});
            EXPECT_FALSE(app.Store().HasKey(keys::kOpenBetGame));
        }
        App app;
        app.GetLog().SetEcho(false);
        app.Store().Open(dir);
        SettleOpenBetAtStart(app);
        // 9500 + 1500 = 11000. A second refund in this third run would give 12500.
        EXPECT_EQ(Coins(app.Store()), 11000);
        EXPECT_TRUE(app.GetToasts().TakeShown().empty());
        std::filesystem::remove_all(dir);
    }
}

// A search staked through the bet ledger and cut off: the next start gives the stake back
// once, through the ledger, and the open bet beside it gives nothing more.
TEST(OpenBet, ASearchInTheLedgerIsRefundedOnceAtTheStart) {
    App app;
    app.GetLog().SetEcho(false);
    app.Store().SetInt(keys::kCoins, 10'000);
    // This one call takes the coins, adds a ledger search and sets the open bet key, so the start
    // meets two records of the same 1,500.
    const int id = StakeBetMatch(app.Store(), BetGame::kSnakes, 1500);
    SettleOpenBetAtStart(app);
    EXPECT_EQ(app.GetToasts().TakeShown(),
              std::vector<std::string>{
                  "The last opponent search did not finish. Your bet of 1,500 coins is back."});
    // 10,000 - 1,500 + 1,500. Refunding both records would end at 11,500.
    EXPECT_EQ(Coins(app.Store()), 10'000);
    EXPECT_FALSE(app.Store().HasKey(keys::kOpenBet));
    EXPECT_EQ(ReadBetLedger(app.Store()).Find(id)->state, BetState::kRefunded);
    SettleOpenBetAtStart(app);
    EXPECT_EQ(Coins(app.Store()), 10'000);
    EXPECT_TRUE(app.GetToasts().TakeShown().empty());
}

TEST(OpenBet, ABetRecordedForASearchReadsAsASearchWhateverCameBefore) {
    testing::MemoryStore memory;
    SettingsStore& store = memory.store;
    RecordOpenBet(store, 500, OpenBetGame::kLuckySevenRoll);
    // Called without a game, RecordOpenBet means an opponent search and has to replace the Lucky
    // Seven mark of the earlier bet; otherwise the toast would name the wrong game.
    RecordOpenBet(store, 250);
    EXPECT_EQ(OpenBetGameOf(store), OpenBetGame::kOpponentSearch);
    store.SetInt(keys::kOpenBetGame, 7);  // not a game this version writes
    EXPECT_EQ(OpenBetGameOf(store), OpenBetGame::kOpponentSearch);
}

}  // namespace
}  // namespace korvallo
