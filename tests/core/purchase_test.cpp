/*
 * Checks buying an item with coins or gems: the outcome, both balances, the shortfall and the
 * ownership flag. A table runs each case on a new in-memory store. Separate tests cover a negative
 * stored balance, the write to disk and the text shown when money is missing.
 */
#include "core/purchase.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>

#include "core/ownership.h"
#include "core/store_keys.h"
#include "core/support.h"

namespace korvallo {
namespace {

// Once the item is owned, this same text is also the value stored under the key.
constexpr const char* kKey = "DiceBuought5";

struct BuyCase {
    const char* what;
    int coins;
    int gems;
    std::optional<std::string> flag;  // what the ownership key holds before
    Price price;
    PurchaseOutcome outcome;
    int coinsAfter;
    int gemsAfter;
    bool ownedAfter;
    // Price less balance when the purchase fails for lack of money, such as 50'000 - 49'999 = 1
    // coin or 30 - 20 = 10 gems. The other outcomes expect 0.
    int shortfall;
};

// Both balances are compared in each case, so a charge to the wrong currency shows up: "gems
// short" holds 900'000 coins that must stay untouched.
TEST(BuyOwnership, ChargesOnlyWhatTheBalanceCoversAndNeverTwice) {
    const BuyCase cases[] = {
        {"coins enough",
         60'000,
         0,
         {},
         {Currency::kCoins, 50'000},
         PurchaseOutcome::kBought,
         10'000,
         0,
         true,
         0},
        {"coins exactly",
         50'000,
         0,
         {},
         {Currency::kCoins, 50'000},
         PurchaseOutcome::kBought,
         0,
         0,
         true,
         0},
        {"one coin short",
         49'999,
         0,
         {},
         {Currency::kCoins, 50'000},
         PurchaseOutcome::kShortfall,
         49'999,
         0,
         false,
         1},
        {"gems enough", 0, 20, {}, {Currency::kGems, 5}, PurchaseOutcome::kBought, 0, 15, true, 0},
        {"gems short",
         900'000,
         20,
         {},
         {Currency::kGems, 30},
         PurchaseOutcome::kShortfall,
         900'000,
         20,
         false,
         10},
        {"free with nothing",
         0,
         0,
         {},
         {Currency::kCoins, 0},
         PurchaseOutcome::kBought,
         0,
         0,
         true,
         0},
        {"owned already",
         60'000,
         0,
         std::string(kKey),
         {Currency::kCoins, 50'000},
         PurchaseOutcome::kAlreadyOwned,
         60'000,
         0,
         true,
         0},
        {"flag holding 1 is not owned",
         60'000,
         0,
         std::string("1"),
         {Currency::kCoins, 50'000},
         PurchaseOutcome::kBought,
         10'000,
         0,
         true,
         0},
        {"negative price",
         60'000,
         0,
         {},
         {Currency::kCoins, -5},
         PurchaseOutcome::kBadPrice,
         60'000,
         0,
         false,
         0},
    };
    for (const BuyCase& c : cases) {
        // A store for each row keeps balances and flags from carrying over, since all rows buy the
        // same key.
        testing::MemoryStore memory;
        SettingsStore& store = memory.store;
        store.SetInt(keys::kCoins, c.coins);
        store.SetInt(keys::kGems, c.gems);
        if (c.flag) {
            store.SetString(kKey, *c.flag);
        }
        const PurchaseResult result = BuyOwnership(store, kKey, c.price);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(store.GetInt(keys::kCoins), c.coinsAfter) << c.what;
        EXPECT_EQ(store.GetInt(keys::kGems), c.gemsAfter) << c.what;
        EXPECT_EQ(IsOwned(store, kKey), c.ownedAfter) << c.what;
        EXPECT_EQ(result.shortfall, c.shortfall) << c.what;
    }
}

// The negative balance counts as zero, so a price of 1 is short by 1 and not by 70'001.
TEST(BuyOwnership, ADamagedNegativeBalanceBuysNothing) {
    testing::MemoryStore memory;
    memory.store.SetInt(keys::kCoins, -70'000);
    const PurchaseResult result = BuyOwnership(memory.store, kKey, {Currency::kCoins, 1});
    EXPECT_EQ(result.outcome, PurchaseOutcome::kShortfall);
    EXPECT_EQ(result.shortfall, 1);
    EXPECT_FALSE(IsOwned(memory.store, kKey));
}

// The charge and the flag are in the file before the frame ends: a copy of the game killed
// right after the press finds both or, had it died before, neither.
TEST(BuyOwnership, ChargeAndItemReachTheFileTogether) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("korvallo-purchase-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // Both stores live inside this block, so they are destroyed before their folder is
        // removed.
        testing::MemoryStore memory;
        ASSERT_TRUE(memory.store.Open(dir));
        memory.store.SetInt(keys::kCoins, 60'000);
        // The starting balance is flushed first, so the check for pending changes below speaks
        // only of what the purchase wrote.
        memory.store.Flush();
        ASSERT_EQ(BuyOwnership(memory.store, kKey, {Currency::kCoins, 50'000}).outcome,
                  PurchaseOutcome::kBought);
        // Nothing here calls Flush after the purchase, so BuyOwnership must have written the
        // charge and the flag itself.
        EXPECT_FALSE(memory.store.HasPendingChanges());
        // Read by a second store while the first still runs, as a restart after a kill would.
        testing::MemoryStore restarted;
        ASSERT_TRUE(restarted.store.Open(dir));
        EXPECT_EQ(restarted.store.GetInt(keys::kCoins), 10'000);
        EXPECT_TRUE(IsOwned(restarted.store, kKey));
    }
    std::filesystem::remove_all(dir);
}

// The amount is written out with thousands separators and is not shortened, so the player sees the
// exact number missing.
TEST(ShortfallMessage, FullNumberAndCurrency) {
    EXPECT_EQ(ShortfallMessage(1'000, Currency::kCoins), "1,000 Coins Needed to Buy");
    EXPECT_EQ(ShortfallMessage(10, Currency::kGems), "10 Gems Needed to Buy");
    EXPECT_EQ(ShortfallMessage(1'234'567, Currency::kCoins), "1,234,567 Coins Needed to Buy");
}

}  // namespace
}  // namespace korvallo
