#pragma once
// What the shop sells: the four families, their item numbers, names, pictures, price tables,
// ownership keys and the keys an applied item is written to. Plain values; every lookup by
// item number is checked, so a stored or pressed number outside a family finds nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/purchase.h"

namespace korvallo::shop {

enum class Family { kDice, kPawns, kBoards, kBadges };
inline constexpr std::array<Family, 4> kFamilies{Family::kDice, Family::kPawns, Family::kBoards,
                                                 Family::kBadges};

// Every price table has this many entries, indexed by item number.
inline constexpr int kPriceTableSize = 40;
using PriceTable = std::array<int, kPriceTableSize>;

// Entry 0 free, entry i 25,000 x (i + 1) up to 38, entry 39 900,000; the dice table also
// makes entry 1 free, the first dice.
PriceTable DefaultPriceTable(Family family);

// Dice are numbered from 1 (like "DiceNum"), the other families from 0.
int FirstItem(Family family);
int ItemCount(Family family);
// Within the family's items and its price table.
bool IsOffered(Family family, int item);
// The family's first item needs no purchase.
bool IsAlwaysOwned(Family family, int item);

std::string OwnershipKey(Family family, int item);
// The player's name for the item, when it is one of the family's.
std::optional<std::string_view> ItemName(Family family, int item);
// The item's card and detail picture ("shop/Dice/3", "shop/Pawns/0", ...).
std::string ItemPicture(Family family, int item);
// The dice's six face pictures, one to six; empty for other families.
std::vector<std::string> DiceFaces(int dice);
// The dice's tumble frames.
std::vector<std::string> DiceRollFrames(int dice);

// Some items are sold for gems instead of coins; 0 means the item is priced in coins.
int GemPriceOf(Family family, int item);
// The price of an item: gems when gem-priced, else the table's coins.
Price PriceOf(Family family, int item, const PriceTable& coins);

// Tab and title texts: "Dice", "Current Dice", "Dice Applied !!!".
std::string_view FamilyLabel(Family family);
std::string_view CurrentTitle(Family family);
std::string_view AppliedToast(Family family);

// What applying writes: key and value pairs ("DiceNum" n, "ActiveDice" n - 1).
struct AppliedWrite {
    std::string_view key;
    int value = 0;
};
std::vector<AppliedWrite> AppliedWrites(Family family, int item);
// The key the shop reads back to show the applied item, and how it maps to an item number.
std::string_view AppliedKey(Family family);
int AppliedItemFromStored(Family family, int stored);

}  // namespace korvallo::shop
