/*
 * Holds the shop's fixed data and the rules for reading it: which items each family offers, their
 * names, pictures and prices, and the store keys for owning and applying them. Dice are numbered
 * from 1 and the other families from 0, and FirstItem, IsOffered and ItemName carry that
 * difference for the rest. Functions here do not touch the store; they return keys and values for
 * the caller to read or write.
 */
#include "shop/shop_catalogue.h"

#include "core/store_keys.h"

namespace korvallo::shop {

namespace {

// As many as the art pack draws.
constexpr int kDiceCount = 21;
// Each count also sizes a name list below. Too many names fail to compile, but too few leave empty
// names at the end.
constexpr int kPawnCount = 24;
constexpr int kBoardCount = 12;
constexpr int kBadgeCount = 14;

// Position 0 belongs to dice 1, so "Arcade" at position 20 is dice 21.
constexpr std::array<std::string_view, kDiceCount> kDiceNames{
    "Classic",       "Ruby",         "Sapphire",     "Emerald",     "Sunshine",   "Amethyst",
    "Midnight Gold", "Sweetheart",   "Oak",          "Ice Crystal", "Neon Night", "Galaxy",
    "Candy Stripe",  "Lucky Clover", "Mint Blossom", "Orange Star", "Marble",     "Lava",
    "Royal Blue",    "Rainbow",      "Arcade"};
// Positions equal item numbers here and in the next two lists: pawn 0 is "Classic" and pawn 23 is
// "Legend".
constexpr std::array<std::string_view, kPawnCount> kPinNames{
    "Classic", "Glossy", "Royal",  "Candy",  "Ocean",   "Forest", "Sunset",  "Frost",
    "Ruby",    "Amber",  "Jade",   "Cobalt", "Coral",   "Lilac",  "Pearl",   "Onyx",
    "Neon",    "Copper", "Silver", "Golden", "Crystal", "Cosmic", "Phoenix", "Legend"};
constexpr std::array<std::string_view, kBoardCount> kBoardNames{
    "Classic Blue", "Oak Wood", "Starry Night", "Bubblegum", "Ocean Breeze", "Forest",
    "Royal Purple", "Sky",      "Sunset",       "Marble",    "Neon Night",   "Golden"};
constexpr std::array<std::string_view, kBadgeCount> kBadgeNames{
    "Rookie",   "Bronze",  "Bronze Star", "Silver",       "Silver Star", "Gold", "Gold Star",
    "Platinum", "Diamond", "Master",      "Grand Master", "Champion",    "Hero", "Legend"};

// The item number follows the family's own numbering, so dice 21 is the last dice while pawn 23 is
// the last pawn.
struct GemItem {
    Family family;
    int item;
    int gems;
};
// The rarest items of each family are sold for gems.
constexpr std::array<GemItem, 10> kGemItems{{
    {Family::kDice, 19, 30},
    {Family::kDice, 20, 40},
    {Family::kDice, 21, 50},
    {Family::kPawns, 21, 30},
    {Family::kPawns, 22, 40},
    {Family::kPawns, 23, 50},
    {Family::kBoards, 10, 30},
    {Family::kBoards, 11, 50},
    {Family::kBadges, 12, 30},
    {Family::kBadges, 13, 50},
}};

template <size_t N>
std::optional<std::string_view> Lookup(const std::array<std::string_view, N>& names, int index) {
    // The sign is tested before the cast, because a negative index would become a huge unsigned
    // value.
    if (index < 0 || static_cast<size_t>(index) >= N) {
        return std::nullopt;
    }
    return names[static_cast<size_t>(index)];
}

}  // namespace

// Entries between the first and last rise by 25,000 coins: entry 1 costs 50,000 and entry 2 costs
// 75,000. Entry 0 stays at zero from the initialization, which makes the first item free in the
// families that start there.
PriceTable DefaultPriceTable(Family family) {
    PriceTable table{};
    for (int i = 1; i < kPriceTableSize - 1; ++i) {
        table[static_cast<size_t>(i)] = 25'000 * (i + 1);
    }
    table[kPriceTableSize - 1] = 900'000;
    // Dice start at 1, so their free first item is entry 1 instead of the 50,000 set by the loop.
    if (family == Family::kDice) {
        table[1] = 0;
    }
    return table;
}

int FirstItem(Family family) {
    return family == Family::kDice ? 1 : 0;
}

int ItemCount(Family family) {
    switch (family) {
        case Family::kDice:
            return kDiceCount;
        case Family::kPawns:
            return kPawnCount;
        case Family::kBoards:
            return kBoardCount;
        case Family::kBadges:
            return kBadgeCount;
    }
    return 0;
}

// For dice the range is 1 to 21, for pawns 0 to 23. The last condition keeps an offered item
// inside the price table, so it can be used as an index there.
bool IsOffered(Family family, int item) {
    const int first = FirstItem(family);
    return item >= first && item < first + ItemCount(family) && item < kPriceTableSize;
}

bool IsAlwaysOwned(Family family, int item) {
    return item == FirstItem(family);
}

// Builds a key for whatever number it is given; the item is not checked against the offer.
std::string OwnershipKey(Family family, int item) {
    switch (family) {
        case Family::kDice:
            return keys::DiceOwnedKey(item);
        case Family::kPawns:
            return keys::PawnOwnedKey(item);
        case Family::kBoards:
            return keys::BoardOwnedKey(item);
        case Family::kBadges:
            return keys::BadgeOwnedKey(item);
    }
    return {};
}

std::optional<std::string_view> ItemName(Family family, int item) {
    switch (family) {
        case Family::kDice:
            // Shifts dice to the list's positions: dice 1 reads position 0, and dice 0 becomes -1,
            // which Lookup answers with no name.
            return Lookup(kDiceNames, item - 1);
        case Family::kPawns:
            return Lookup(kPinNames, item);
        case Family::kBoards:
            return Lookup(kBoardNames, item);
        case Family::kBadges:
            return Lookup(kBadgeNames, item);
    }
    return std::nullopt;
}

// An item outside the offer gives an empty path, so callers have to handle that before using it as
// a sprite.
std::string ItemPicture(Family family, int item) {
    if (!IsOffered(family, item)) {
        return {};
    }
    const std::string n = std::to_string(item);
    switch (family) {
        case Family::kDice:
            return "shop/Dice/" + n;
        case Family::kPawns:
            return "shop/Pawns/" + n;
        case Family::kBoards:
            return "shop/Boards/Boards/" + n;
        case Family::kBadges:
            return "shop/Badges/" + n;
    }
    return {};
}

std::vector<std::string> DiceFaces(int dice) {
    std::vector<std::string> faces;
    if (!IsOffered(Family::kDice, dice)) {
        return faces;
    }
    // Faces are numbered 1 to 6, unlike the roll frames, which run from 0 to 5.
    for (int face = 1; face <= 6; ++face) {
        faces.push_back("DiceSides/" + std::to_string(dice) + "/" + std::to_string(face));
    }
    return faces;
}

std::vector<std::string> DiceRollFrames(int dice) {
    std::vector<std::string> frames;
    if (!IsOffered(Family::kDice, dice)) {
        return frames;
    }
    for (int frame = 0; frame < 6; ++frame) {
        frames.push_back("DiceRoll/" + std::to_string(dice) + "/" + std::to_string(frame));
    }
    return frames;
}

// Zero means the item is not sold for gems; PriceOf relies on no listed gem price being zero.
int GemPriceOf(Family family, int item) {
    for (const GemItem& gem : kGemItems) {
        if (gem.family == family && gem.item == item) {
            return gem.gems;
        }
    }
    return 0;
}

// A gem price wins over the coin table: dice 19 costs 30 gems whatever its coin entry says. Other
// items take the table's figure, so dice 2 costs 75,000 coins with the default table. Only the
// table's range is checked here, not whether the item is offered.
Price PriceOf(Family family, int item, const PriceTable& coins) {
    if (const int gems = GemPriceOf(family, item); gems != 0) {
        return {Currency::kGems, gems};
    }
    if (item < 0 || item >= kPriceTableSize) {
        // A negative amount marks no sale, because zero already stands for a free item.
        return {Currency::kCoins, -1};  // no sale
    }
    return {Currency::kCoins, coins[static_cast<size_t>(item)]};
}

std::string_view FamilyLabel(Family family) {
    switch (family) {
        case Family::kDice:
            return "Dice";
        case Family::kPawns:
            return "Pawns";
        case Family::kBoards:
            return "Boards";
        case Family::kBadges:
            return "Badges";
    }
    return {};
}

std::string_view CurrentTitle(Family family) {
    switch (family) {
        case Family::kDice:
            return "Current Dice";
        case Family::kPawns:
            return "Current Pin";
        case Family::kBoards:
            return "Current Board";
        case Family::kBadges:
            return "Current Badge";
    }
    return {};
}

std::string_view AppliedToast(Family family) {
    switch (family) {
        case Family::kDice:
            return "Dice Applied !!!";
        case Family::kPawns:
            return "Pawn Applied !!!";
        case Family::kBoards:
            return "Board Applied !!!";
        case Family::kBadges:
            return "Badge Applied !!!";
    }
    return {};
}

// Lists the values to store together when an item is applied. The second dice key counts from
// zero, so applying dice 5 writes 5 and 4; pawns and boards write the same number twice, and
// badges have a single key.
std::vector<AppliedWrite> AppliedWrites(Family family, int item) {
    switch (family) {
        case Family::kDice:
            return {{keys::kDiceNum, item}, {keys::kActiveDice, item - 1}};
        case Family::kPawns:
            return {{keys::kPawnNum, item}, {keys::kActivePin, item}};
        case Family::kBoards:
            return {{keys::kBoardNum, item}, {keys::kActiveBoard, item}};
        case Family::kBadges:
            return {{keys::kBadgeNum, item}};
    }
    return {};
}

// Names the same key that AppliedWrites lists first, the one holding the item in its family's own
// numbering. The two functions must stay in step, or an applied item would not be read back.
std::string_view AppliedKey(Family family) {
    switch (family) {
        case Family::kDice:
            return keys::kDiceNum;
        case Family::kPawns:
            return keys::kPawnNum;
        case Family::kBoards:
            return keys::kBoardNum;
        case Family::kBadges:
            return keys::kBadgeNum;
    }
    return {};
}

// Falls back to the family's first item when the stored number is not on offer: a stored 0 for
// dice gives 1, and a stored 40 for boards gives 0.
int AppliedItemFromStored(Family family, int stored) {
    return IsOffered(family, stored) ? stored : FirstItem(family);
}

}  // namespace korvallo::shop
