/*
 * Checks the arithmetic on the stored coins, gems and lifetime coins: spending, shortfalls,
 * earning, the coin floor and the first-run values. A missing or negative balance counts as zero,
 * and sums stop at the largest int. Most checks read the raw key with GetInt, to see what was
 * really written and not what the wallet functions make of it. Tables drive spending and the
 * floor, and the other tests share a fixture with a new store for each test.
 */
#include "core/wallet.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/first_run.h"
#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/support.h"

namespace korvallo {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class Wallet : public ::testing::Test, protected testing::MemoryStore {};

struct SpendCase {
    std::optional<int> balance;  // nothing: the key is absent
    int price;
    bool charged;
    int balanceAfter;
};

void PrintTo(const SpendCase& c, std::ostream* out) {
    *out << (c.balance ? std::to_string(*c.balance) : "absent") << " pay " << c.price;
}

class Spending : public ::testing::TestWithParam<SpendCase>, protected testing::MemoryStore {};

// Each row runs once for coins and once for gems, since both must follow the same rules.
TEST_P(Spending, ChargesOnlyWhenTheBalanceCoversThePrice) {
    const SpendCase& c = GetParam();
    for (const bool gems : {false, true}) {
        // A store of its own for each currency, so the coins pass leaves nothing behind for the
        // gems pass.
        SettingsStore fresh(log);
        const auto key = gems ? keys::kGems : keys::kCoins;
        if (c.balance) {
            fresh.SetInt(key, *c.balance);
        }
        // An arbitrary lifetime total that must come through unchanged, whether or not the price
        // is charged.
        fresh.SetInt(keys::kTotalCoins, 777);
        const bool charged = gems ? SpendGems(fresh, c.price) : SpendCoins(fresh, c.price);
        EXPECT_EQ(charged, c.charged) << key << " price " << c.price;
        EXPECT_EQ(fresh.GetInt(key), c.balanceAfter) << key << " price " << c.price;
        // A refused payment must not create a missing key, while a successful one writes it, even
        // for a price of 0.
        EXPECT_EQ(fresh.HasKey(key), c.balance.has_value() || c.charged) << key;
        EXPECT_EQ(fresh.GetInt(keys::kTotalCoins), 777) << "spending never lowers the lifetime";
    }
}

// At -300 a free item succeeds and leaves 0, but a price of 100 is refused and leaves -300 as it
// was. A negative price is refused, or it would add money. The kMin row would overflow if the
// price were simply subtracted from the balance.
INSTANTIATE_TEST_SUITE_P(
    Table, Spending,
    ::testing::Values(SpendCase{500, 500, true, 0}, SpendCase{10000, 500, true, 9500},
                      SpendCase{499, 500, false, 499}, SpendCase{std::nullopt, 1, false, 0},
                      SpendCase{std::nullopt, 0, true, 0}, SpendCase{0, 0, true, 0},
                      SpendCase{-300, 0, true, 0}, SpendCase{-300, 100, false, -300},
                      SpendCase{100, -50, false, 100}, SpendCase{kMax, kMax, true, 0},
                      SpendCase{kMin, kMax, false, kMin}),
    [](const auto& info) {
        const SpendCase& c = info.param;
        // GoogleTest names cannot hold a minus sign, so the numbers go through a helper instead of
        // being printed directly.
        return (c.balance ? testing_names::Number(*c.balance) : std::string("Absent")) + "Pays" +
               testing_names::Number(c.price);
    });

TEST_F(Wallet, ShortfallIsWhatIsMissing) {
    store.SetInt(keys::kCoins, 300);
    EXPECT_EQ(CoinShortfall(store, 500), 200);
    EXPECT_EQ(CoinShortfall(store, 300), 0);
    EXPECT_EQ(CoinShortfall(store, 10), 0);
    store.SetInt(keys::kCoins, kMin);
    // The plain difference kMax - kMin does not fit in an int; with the balance counted as zero
    // the answer is kMax.
    EXPECT_EQ(CoinShortfall(store, kMax), kMax);
    // The gems key was not set in this test, so the whole price is missing.
    EXPECT_EQ(GemShortfall(store, 20), 20);
}

TEST_F(Wallet, EarningsSaturateInsteadOfWrapping) {
    store.SetInt(keys::kCoins, kMax - 10);
    store.SetInt(keys::kTotalCoins, kMax - 1);
    store.SetInt(keys::kGems, kMax);
    // The second argument goes to coins and the third to the lifetime total. Both sums would pass
    // kMax here: the coins have room for 10 more and the total for 1.
    EarnCoins(store, 1000, 500);
    AddGems(store, 5);
    EXPECT_EQ(store.GetInt(keys::kCoins), kMax);
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), kMax);
    EXPECT_EQ(store.GetInt(keys::kGems), kMax);
}

TEST_F(Wallet, EarningAddsToTheNamedBalancesOnly) {
    store.SetInt(keys::kCoins, 1000);
    store.SetInt(keys::kTotalCoins, 5000);
    EarnCoins(store, 2 * 250, 250);  // a remote win: twice the stake, the stake to the lifetime
    EXPECT_EQ(store.GetInt(keys::kCoins), 1500);
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), 5250);
    // AddCoins raises the spendable coins only, so the lifetime total stays at 5250.
    AddCoins(store, 100);
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), 5250);
    AddGems(store, 3);
    EXPECT_EQ(store.GetInt(keys::kGems), 3);
}

TEST_F(Wallet, ADamagedNegativeBalanceReadsAsZeroAndIsNoDebt) {
    for (const auto key : {keys::kCoins, keys::kGems, keys::kTotalCoins}) {
        store.SetInt(key, -5);
    }
    EXPECT_EQ(Coins(store), 0);
    EXPECT_EQ(Gems(store), 0);
    EXPECT_EQ(TotalCoins(store), 0);
    EXPECT_EQ(GetAbreviation(Gems(store)), "0.0");
    // Adding starts from zero and not from the stored -5, so one gem gives 1.
    AddGems(store, 1);
    EarnCoins(store, 1000, 500);
    EXPECT_EQ(store.GetInt(keys::kGems), 1) << "not -4";
    EXPECT_EQ(store.GetInt(keys::kCoins), 1000);
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), 500) << "not 495";
}

TEST_F(Wallet, NegativeEarningsChangeNothing) {
    store.SetInt(keys::kCoins, 1000);
    store.SetInt(keys::kTotalCoins, 5000);
    EarnCoins(store, -100, -100);
    AddGems(store, -1);
    EXPECT_EQ(store.GetInt(keys::kCoins), 1000);
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), 5000);
    // An ignored amount must not create the key either.
    EXPECT_FALSE(store.HasKey(keys::kGems));
}

struct FloorCase {
    std::optional<int> coins;
    int after;
};

void PrintTo(const FloorCase& c, std::ostream* out) {
    *out << (c.coins ? std::to_string(*c.coins) : "absent");
}

class CoinFloor : public ::testing::TestWithParam<FloorCase>, protected testing::MemoryStore {};

TEST_P(CoinFloor, RewritesCoinsBelowOneAsZeroAndLeavesGems) {
    if (GetParam().coins) {
        store.SetInt(keys::kCoins, *GetParam().coins);
    }
    // Also below one, to show that the floor touches coins alone.
    store.SetInt(keys::kGems, -2);
    ApplyCoinFloor(store);
    EXPECT_TRUE(store.HasKey(keys::kCoins));
    // The default of 42 would appear only if the key were missing, so a 0 here was really stored.
    EXPECT_EQ(store.GetInt(keys::kCoins, 42), GetParam().after);
    EXPECT_EQ(store.GetInt(keys::kGems), -2);
}

INSTANTIATE_TEST_SUITE_P(Table, CoinFloor,
                         ::testing::Values(FloorCase{-300, 0}, FloorCase{kMin, 0},
                                           FloorCase{std::nullopt, 0}, FloorCase{0, 0},
                                           FloorCase{1, 1}, FloorCase{10000, 10000}),
                         [](const auto& info) {
                             const auto& coins = info.param.coins;
                             return "Coins" +
                                    (coins ? testing_names::Number(*coins) : std::string("Absent"));
                         });

TEST_F(Wallet, FreshInstallGetsTheFirstRunValuesOnce) {
    EXPECT_TRUE(ApplyFirstRunDefaults(store));
    ApplyCoinFloor(store);
    // Comparing the whole key list also catches a default that nobody expected, and shows that the
    // floor adds no key of its own.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coins", "FirstTime", "Gems", "SpinnerTurns",
                                                      "TotalCoins"}));
    EXPECT_EQ(store.GetInt(keys::kCoins), 10000);
    EXPECT_EQ(store.GetInt(keys::kGems), 20);
    EXPECT_EQ(store.GetInt(keys::kTotalCoins), 10000);
    EXPECT_EQ(store.GetInt(keys::kSpinnerTurns), 1);
    EXPECT_EQ(store.GetInt(keys::kFirstTime), 1);
    EXPECT_EQ(GetAbreviation(Coins(store)), "10.0K");
    EXPECT_EQ(GetAbreviation(Gems(store)), "20.0");

    // Spent out: opening the menu again does not hand the coins back.
    ASSERT_TRUE(SpendCoins(store, 10000));
    // FirstTime was stored by the first call, so this one returns false and the coins stay at 0.
    EXPECT_FALSE(ApplyFirstRunDefaults(store));
    ApplyCoinFloor(store);
    EXPECT_EQ(store.GetInt(keys::kCoins), 0);
    EXPECT_EQ(store.GetInt(keys::kGems), 20);
}

// With FirstTime set, missing coins are not filled in: the balance plays no part in the decision.
TEST_F(Wallet, FirstRunIsKeyedOnFirstTimeOnly) {
    store.SetInt(keys::kFirstTime, 1);
    EXPECT_FALSE(ApplyFirstRunDefaults(store));
    EXPECT_FALSE(store.HasKey(keys::kCoins));
}

}  // namespace
}  // namespace korvallo
