/*
 * Pins down the shop catalogue as plain lookups, with no app, store or screen behind them. The
 * tests pass a family and an item number and compare the price, name, picture, storage key or
 * applied values that come back. They share no state, so their order does not matter. PriceOf is
 * given the family's own DefaultPriceTable, so a change to a table can show in both price tests.
 * Many rows sit at the first and last number of a family or one step outside, where a mistake in a
 * range would show.
 */
#include "shop/shop_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/store_keys.h"

namespace korvallo::shop {
namespace {

// A price in the table does not mean that the item is sold: dice 0 has an entry of 0, yet the
// lookup test below expects it not to be offered.
TEST(PriceTables, DefaultsByFamily) {
    const struct {
        Family family;
        int item;
        int price;
    } cases[] = {
        {Family::kDice, 0, 0},          {Family::kDice, 1, 0},
        {Family::kDice, 2, 75'000},     {Family::kDice, 21, 550'000},
        {Family::kPawns, 0, 0},         {Family::kPawns, 1, 50'000},
        {Family::kBoards, 1, 50'000},   {Family::kBoards, 38, 975'000},
        {Family::kBadges, 39, 900'000}, {Family::kBadges, 2, 75'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultPriceTable(c.family)[static_cast<size_t>(c.item)], c.price)
            << FamilyLabel(c.family) << " " << c.item;
    }
}

// Dice 18 and 19 are neighbours with different currencies, which marks the border between table
// and gem prices. An amount of 0 means free and -1 means no sale, so callers must not treat the
// two alike.
TEST(PriceOf, GemItemsAreSoldForGemsTheRestFromTheTable) {
    const struct {
        Family family;
        int item;
        Currency currency;
        int amount;
    } cases[] = {
        {Family::kDice, 19, Currency::kGems, 30},   {Family::kDice, 18, Currency::kCoins, 475'000},
        {Family::kBoards, 11, Currency::kGems, 50}, {Family::kBadges, 0, Currency::kCoins, 0},
        {Family::kPawns, 40, Currency::kCoins, -1},  // past the table: no sale
    };
    for (const auto& c : cases) {
        const Price price = PriceOf(c.family, c.item, DefaultPriceTable(c.family));
        EXPECT_EQ(price.currency, c.currency) << FamilyLabel(c.family) << " " << c.item;
        EXPECT_EQ(price.amount, c.amount) << FamilyLabel(c.family) << " " << c.item;
    }
}

TEST(Catalogue, LookupsOutsideAFamilyFindNothing) {
    const struct {
        Family family;
        int item;
        bool offered;
    } cases[] = {
        {Family::kDice, 0, false},    {Family::kDice, 1, true},    {Family::kDice, 21, true},
        {Family::kDice, 22, false},   {Family::kDice, -1, false},  {Family::kPawns, 0, true},
        {Family::kPawns, 23, true},   {Family::kPawns, 24, false}, {Family::kBoards, 11, true},
        {Family::kBoards, 12, false}, {Family::kBadges, 13, true}, {Family::kBadges, 40, false},
    };
    // Offer, name and picture have to agree for each number; an item with a name but no picture
    // would fail here.
    for (const auto& c : cases) {
        const std::string label = std::string(FamilyLabel(c.family)) + " " + std::to_string(c.item);
        EXPECT_EQ(IsOffered(c.family, c.item), c.offered) << label;
        EXPECT_EQ(ItemName(c.family, c.item).has_value(), c.offered) << label;
        EXPECT_EQ(ItemPicture(c.family, c.item).empty(), !c.offered) << label;
    }
    EXPECT_TRUE(DiceFaces(0).empty());
    EXPECT_EQ(DiceFaces(21).size(), 6u);
}

TEST(Catalogue, KeysAndAppliedWrites) {
    // The spelling "Buought" is part of the stored keys. Changing it would make purchases that are
    // already saved unreadable.
    EXPECT_EQ(OwnershipKey(Family::kDice, 5), "DiceBuought5");
    EXPECT_EQ(OwnershipKey(Family::kPawns, 3), "PawnBuought3");
    EXPECT_EQ(OwnershipKey(Family::kBoards, 0), "BoardBuought0");
    EXPECT_EQ(OwnershipKey(Family::kBadges, 13), "BadgeBuought13");
    // Dice are numbered from 1 while the second key counts from 0, so dice 5 is stored as 5 and 4.
    // Badges write a single key.
    const auto dice = AppliedWrites(Family::kDice, 5);
    ASSERT_EQ(dice.size(), 2u);
    EXPECT_EQ(dice[0].key, keys::kDiceNum);
    EXPECT_EQ(dice[0].value, 5);
    EXPECT_EQ(dice[1].key, keys::kActiveDice);
    EXPECT_EQ(dice[1].value, 4);
    const auto pawns = AppliedWrites(Family::kPawns, 7);
    ASSERT_EQ(pawns.size(), 2u);
    EXPECT_EQ(pawns[1].key, keys::kActivePin);
    EXPECT_EQ(AppliedWrites(Family::kBadges, 3).size(), 1u);
    // A stored number outside the family falls back to its first item: 1 for dice, 0 for boards.
    EXPECT_EQ(AppliedItemFromStored(Family::kDice, 0), 1);
    EXPECT_EQ(AppliedItemFromStored(Family::kBoards, 99), 0);
}

}  // namespace
}  // namespace korvallo::shop
