/*
 * Checks one stored row against what the game expects of its key. A constant table pairs each
 * listed key with a use, a linear search finds the entry, and StoredValueProblem tests the row's
 * kind, then its contents, and words the first mismatch it meets. Nothing here opens the store: a
 * caller hands in a row and gets text or nullopt back. A key outside the table passes without a
 * finding, whatever its row holds.
 */
#include "core/stored_key_table.h"

#include <array>

#include "core/store_keys.h"
#include "core/time_text.h"

namespace korvallo {

namespace {

using enum StoredKeyUse;

// The use picks the checks a row gets: kCount refuses negative numbers, while kInt takes any
// number. A key with a legal negative value must therefore be kInt, as kAppliedAvatar is, whose
// "none" is -1. The length is deduced, so a new entry needs no count changed.
constexpr auto kTable = std::to_array<StoredKeyInfo>({
    {keys::kCoins, kCount},
    {keys::kGems, kCount},
    {keys::kTotalCoins, kCount},
    {keys::kGamesPlayed, kCount},
    {keys::kGamesWon, kCount},
    {keys::kRank, kCount},
    {keys::kSpinnerTurns, kCount},
    {keys::kBetAmount, kCount},
    {keys::kOpenBet, kCount},
    {keys::kOpenBetGame, kInt},
    {keys::kBetLedgerNext, kCount},
    {keys::kTournamentAmount, kCount},
    {keys::kOthertotalmoneyrand, kCount},
    {keys::kOthercurrentmoneyrand, kCount},
    {keys::kOthertotalgamesrand, kCount},
    {keys::kOthergameswonrand, kCount},
    {keys::kOtherwinrationrand, kCount},
    {keys::kOtherPlayerRank, kCount},
    {keys::kSnakeCoinValue, kCount},
    {keys::kTotalBetMoneySAndL, kCount},
    {keys::kLuckyDiceValue, kCount},
    {keys::kGoldenDice, kCount},
    {keys::kPiggyBank, kCount},
    {keys::kCoinCounter, kCount},
    {keys::kMyRewardKey, kCount},
    {keys::kFortunePrizePending, kCount},
    {keys::kDiceFacesMine[0], kCount},
    {keys::kDiceFacesMine[1], kCount},
    {keys::kDiceFacesMine[2], kCount},
    {keys::kDiceFacesMine[3], kCount},
    {keys::kDiceFacesMine[4], kCount},
    {keys::kDiceFacesMine[5], kCount},
    {keys::kDiceFacesOthers[0], kCount},
    {keys::kDiceFacesOthers[1], kCount},
    {keys::kDiceFacesOthers[2], kCount},
    {keys::kDiceFacesOthers[3], kCount},
    {keys::kDiceFacesOthers[4], kCount},
    {keys::kDiceFacesOthers[5], kCount},
    {keys::kFirstTime, kInt},
    {keys::kAppliedAvatar, kInt},
    {keys::kWelcomeScreenShowed, kInt},
    {keys::kDiceNum, kInt},
    {keys::kActiveDice, kInt},
    {keys::kPawnNum, kInt},
    {keys::kActivePin, kInt},
    {keys::kBoardNum, kInt},
    {keys::kActiveBoard, kInt},
    {keys::kBadgeNum, kInt},
    {keys::kBgNum, kInt},
    {keys::kPlayerSound, kInt},
    {keys::kPlayerMusic, kInt},
    {keys::kPlayerVibration, kInt},
    {keys::kPlayerNotification, kInt},
    {keys::kUndoButton, kInt},
    {keys::kPawnMarks, kInt},
    {keys::kAnimationSpeed, kInt},
    {keys::kLargerText, kInt},
    {keys::kReviewdone, kInt},
    {keys::kOfflinePinSelection, kInt},
    {keys::kPlayerdicenum, kInt},
    {keys::kCurrentFeaturePanel, kInt},
    {keys::kCurrentFeature, kInt},
    {keys::kReviewindex, kInt},
    {keys::kOnlinePlayerNum, kInt},
    {keys::kBadgeOther, kInt},
    {keys::kComputer, kInt},
    {keys::kActivePlayer, kInt},
    {keys::kOnlineWin, kInt},
    {keys::kSnakeBoardSelected, kInt},
    {keys::kOnlineBotProfileNumber, kInt},
    {keys::kCurrentDay, kInt},
    {keys::kRewardClaimed, kInt},
    {keys::kFirstTimeReward, kInt},
    {keys::kOneTimeDiceAnimation, kInt},
    {keys::kPlayerName, kText},
    {keys::kLudoPlayerOneName, kText},
    {keys::kLudoPlayerTwoName, kText},
    {keys::kLudoPlayerThreeName, kText},
    {keys::kLudoPlayerFourName, kText},
    {keys::kPlayerOneName, kText},
    {keys::kPlayerTwoName, kText},
    {keys::kLudoMatchInProgress, kRecord},
    {keys::kLudoReplays, kRecord},
    {keys::kBetLedger, kRecord},
    {keys::kLastRewardTime, kTime},
    {keys::kGoldenLastRewardTime, kTime},
});

// Works on bytes, not letters. The cast matters where char is signed: bytes of 0x80 and up, which
// UTF-8 uses for accented letters, would turn negative and count as below 0x20.
bool HasControlCharacters(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Only the first problem is reported: a 300-byte name with a tab in it is reported for its length
// alone.
std::optional<std::string> StoredValueProblem(const StoredRow& row) {
    const StoredKeyInfo* info = FindStoredKey(row.key);
    if (info == nullptr) {
        return std::nullopt;
    }
    // Settling the kind first means the checks further down read intValue only from Int rows and
    // text only from String rows. A use added to the enum counts as a number unless it is named
    // here.
    const bool wantsText = info->use == kText || info->use == kTime || info->use == kRecord;
    if (wantsText && row.kind != StoredKind::String) {
        return "holds a number where text belongs; read as absent";
    }
    if (!wantsText && row.kind != StoredKind::Int) {
        return "holds text where a number belongs; read as absent";
    }
    // Zero is a valid count; -5 gives "is -5, a negative count; read as 0".
    if (info->use == kCount && row.intValue < 0) {
        return "is " + std::to_string(row.intValue) + ", a negative count; read as 0";
    }
    if (info->use == kTime && !ParseStoredTime(row.text)) {
        return "is not a stored time";
    }
    // The limit is in bytes: 256 pass and 257 are reported, so a name in a script with three-byte
    // letters reaches it after 85 of them.
    if (info->use == kText && row.text.size() > kLongestStoredName) {
        return "is " + std::to_string(row.text.size()) + " bytes long";
    }
    if (info->use == kText && HasControlCharacters(row.text)) {
        return "holds control characters";
    }
    // Rows of use kInt and kRecord get here on their kind alone; their contents are not examined.
    return std::nullopt;
}

std::span<const StoredKeyInfo> StoredKeyTable() {
    return kTable;
}

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// for the whole run and the caller must not free it.
const StoredKeyInfo* FindStoredKey(std::string_view key) {
    for (const StoredKeyInfo& info : kTable) {
        if (info.key == key) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace korvallo
