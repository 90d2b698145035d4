/*
 * Checks how the store keys are spelled and when an item counts as owned. Ownership is a string
 * equal to the key itself, so the tests put near misses under one key and expect each to be
 * refused until MarkOwned writes the right text.
 */
#include "core/ownership.h"

#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "core/support.h"

namespace korvallo {
namespace {

TEST(OwnershipKeys, AppendThePlainDecimalNumber) {
    EXPECT_EQ(keys::DiceOwnedKey(12), "DiceBuought12");
    EXPECT_EQ(keys::DiceOwnedKey(7), "DiceBuought7");
    EXPECT_EQ(keys::PawnOwnedKey(0), "PawnBuought0");
    EXPECT_EQ(keys::BoardOwnedKey(3), "BoardBuought3");
    EXPECT_EQ(keys::BadgeOwnedKey(10), "BadgeBuought10");
    EXPECT_EQ(keys::GifWatchVideoKey(4), "GifNum4WatchVideo");
    EXPECT_EQ(keys::GifUnlockedKey(4), "GifNum4Unlocked");
}

class Ownership : public ::testing::Test, protected testing::MemoryStore {};

TEST_F(Ownership, OwnedOnlyWhenTheKeyHoldsItsOwnName) {
    const std::string key = keys::DiceOwnedKey(7);
    EXPECT_FALSE(IsOwned(store, key));
    store.SetString(key, "1");
    EXPECT_FALSE(IsOwned(store, key));
    store.SetString(key, "");
    EXPECT_FALSE(IsOwned(store, key));
    // DiceBuought70 starts with the whole key DiceBuought7, so a comparison by prefix would
    // wrongly accept it.
    store.SetString(key, keys::DiceOwnedKey(70));
    EXPECT_FALSE(IsOwned(store, key));
    store.SetInt(key, 1);
    EXPECT_FALSE(IsOwned(store, key));
    // MarkOwned has to replace the integer left by the line before.
    MarkOwned(store, key);
    EXPECT_TRUE(IsOwned(store, key));
    EXPECT_EQ(store.GetString(key), "DiceBuought7");
    EXPECT_FALSE(IsOwned(store, keys::DiceOwnedKey(70)));
}

}  // namespace
}  // namespace korvallo
