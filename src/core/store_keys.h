#pragma once
// Every settings-store key the game reads or writes, spelled exactly as stored data has them.

#include <array>
#include <string>
#include <string_view>

namespace korvallo::keys {

// Wallet.
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kGems = "Gems";
inline constexpr std::string_view kTotalCoins = "TotalCoins";

// Progress and statistics.
inline constexpr std::string_view kFirstTime = "FirstTime";
inline constexpr std::string_view kGamesPlayed = "GamesPlayed";
inline constexpr std::string_view kGamesWon = "GamesWon";
inline constexpr std::string_view kRank = "Rank";
inline constexpr std::string_view kSpinnerTurns = "SpinnerTurns";
inline constexpr std::string_view kBetAmount = "BetAmount";
// A remote bet taken whose match has not started yet (refunded at the next start).
inline constexpr std::string_view kOpenBet = "OpenBet";
// Which game the open bet was taken for (OpenBetGame); absent for an opponent search.
inline constexpr std::string_view kOpenBetGame = "OpenBetGame";
// Every remote bet match by its number: stake, state and what it paid back (the bet ledger).
inline constexpr std::string_view kBetLedger = "BetLedger";
// The number the next remote bet match gets.
inline constexpr std::string_view kBetLedgerNext = "BetLedgerNext";

// Profile.
inline constexpr std::string_view kPlayerName = "PlayerName";
inline constexpr std::string_view kAppliedAvatar = "AppliedAvatar";
inline constexpr std::string_view kWelcomeScreenShowed = "WelcomeScreenShowed";

// Applied cosmetics.
inline constexpr std::string_view kDiceNum = "DiceNum";
inline constexpr std::string_view kActiveDice = "ActiveDice";
inline constexpr std::string_view kPawnNum = "PawnNum";
inline constexpr std::string_view kActivePin = "ActivePin";
inline constexpr std::string_view kBoardNum = "BoardNum";
inline constexpr std::string_view kActiveBoard = "ActiveBoard";
inline constexpr std::string_view kBadgeNum = "BadgeNum";
inline constexpr std::string_view kBgNum = "BgNum";

// Settings panel.
inline constexpr std::string_view kPlayerSound = "PlayerSound";
inline constexpr std::string_view kPlayerMusic = "PlayerMusic";
inline constexpr std::string_view kPlayerVibration = "PlayerVibration";
inline constexpr std::string_view kPlayerNotification = "PlayerNotification";
inline constexpr std::string_view kUndoButton = "UndoButton";
// Accessibility: a shape on every pawn besides its colour (1 on), the animation pace
// (0 normal, 1 fast, 2 reduced motion) and larger text (1 on); absent or anything else is
// the first choice.
inline constexpr std::string_view kPawnMarks = "PawnMarks";
inline constexpr std::string_view kAnimationSpeed = "AnimationSpeed";
inline constexpr std::string_view kLargerText = "LargerText";
inline constexpr std::string_view kReviewdone = "Reviewdone";

// Ludo set-up and match.
inline constexpr std::string_view kOfflinePinSelection = "OfflinePinSelection";
inline constexpr std::string_view kLudoPlayerOneName = "LudoPlayerOneName";
inline constexpr std::string_view kLudoPlayerTwoName = "LudoPlayerTwoName";
inline constexpr std::string_view kLudoPlayerThreeName = "LudoPlayerThreeName";
inline constexpr std::string_view kLudoPlayerFourName = "LudoPlayerFourName";
inline constexpr std::string_view kPlayerdicenum = "Playerdicenum";

// The Ludo match in progress (its kind, seed and rules steps), rewritten at every step.
inline constexpr std::string_view kLudoMatchInProgress = "LudoMatchInProgress";
// The seeds and steps of the last matches played to their end, newest first.
inline constexpr std::string_view kLudoReplays = "LudoReplays";

// Fair dice: how often each face came up, for the player (seat 1) and for every other seat,
// across all Ludo matches.
inline constexpr std::array<std::string_view, 6> kDiceFacesMine = {
    "DiceFaceMine1", "DiceFaceMine2", "DiceFaceMine3",
    "DiceFaceMine4", "DiceFaceMine5", "DiceFaceMine6"};
inline constexpr std::array<std::string_view, 6> kDiceFacesOthers = {
    "DiceFaceOthers1", "DiceFaceOthers2", "DiceFaceOthers3",
    "DiceFaceOthers4", "DiceFaceOthers5", "DiceFaceOthers6"};

// Menu announcements and prompts.
inline constexpr std::string_view kCurrentFeaturePanel = "CurrentFeaturePanel";
inline constexpr std::string_view kCurrentFeature = "CurrentFeature";
inline constexpr std::string_view kReviewindex = "reviewindex";
inline constexpr std::string_view kTournamentAmount = "TournamentAmount";

// The simulated remote opponent.
inline constexpr std::string_view kOnlinePlayerNum = "OnlinePlayerNum";
inline constexpr std::string_view kBadgeOther = "badgeOther";
inline constexpr std::string_view kOtherPlayerRank = "OtherPlayerRank";
inline constexpr std::string_view kOthertotalmoneyrand = "Othertotalmoneyrand";
inline constexpr std::string_view kOthercurrentmoneyrand = "Othercurrentmoneyrand";
inline constexpr std::string_view kOthertotalgamesrand = "Othertotalgamesrand";
inline constexpr std::string_view kOthergameswonrand = "Othergameswonrand";
inline constexpr std::string_view kOtherwinrationrand = "Otherwinrationrand";

// Snakes and Ladders.
inline constexpr std::string_view kComputer = "Computer";
inline constexpr std::string_view kActivePlayer = "ActivePlayer";
inline constexpr std::string_view kOnlineWin = "OnlineWin";
inline constexpr std::string_view kSnakeCoinValue = "SnakeCoinValue";
inline constexpr std::string_view kTotalBetMoneySAndL = "TotalBetMoneySAndL";
inline constexpr std::string_view kSnakeBoardSelected = "SnakeBoardSelected";
inline constexpr std::string_view kPlayerOneName = "PlayerOneName";
inline constexpr std::string_view kPlayerTwoName = "PlayerTwoName";
inline constexpr std::string_view kOnlineBotProfileNumber = "OnlineBotProfileNumber";

// Lucky Seven.
inline constexpr std::string_view kLuckyDiceValue = "LuckyDiceValue";

// Rewards.
inline constexpr std::string_view kCurrentDay = "CurrentDay";
inline constexpr std::string_view kRewardClaimed = "rewardClaimed";
inline constexpr std::string_view kFirstTimeReward = "FirstTimeReward";
inline constexpr std::string_view kLastRewardTime = "LastRewardTime";
inline constexpr std::string_view kGoldenDice = "GoldenDice";
inline constexpr std::string_view kGoldenLastRewardTime = "GoldenLastRewardTime";
inline constexpr std::string_view kPiggyBank = "PiggyBank";
inline constexpr std::string_view kCoinCounter = "CoinCounter";
inline constexpr std::string_view kMyRewardKey = "MY_REWARD_KEY";
// A fortune wheel turn's drawn prize, kept from the press (with its cost) until it is paid.
inline constexpr std::string_view kFortunePrizePending = "FortunePrizePending";
inline constexpr std::string_view kOneTimeDiceAnimation = "ONE_TIME_DICE_ANIMATION";

// Readers' defaults that are not 0 (an absent key is read with these).
inline constexpr int kRankDefault = 1;
inline constexpr int kSpinnerTurnsDefault = 1;
inline constexpr int kAppliedAvatarNone = -1;
inline constexpr int kDiceNumDefault = 1;
inline constexpr int kSwitchOnDefault = 1;  // PlayerSound, PlayerMusic, PlayerVibration, ...

// Keys with a number in them; n is written in plain decimal ("DiceBuought12").
inline std::string Numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
    std::string key(prefix);
    key += std::to_string(n);
    key += suffix;
    return key;
}
inline std::string DiceOwnedKey(int skinNumber) {  // 1-based
    return Numbered("DiceBuought", skinNumber);
}
inline std::string PawnOwnedKey(int setIndex) {  // 0-based, like the rest below
    return Numbered("PawnBuought", setIndex);
}
inline std::string BoardOwnedKey(int boardIndex) {
    return Numbered("BoardBuought", boardIndex);
}
inline std::string BadgeOwnedKey(int badgeIndex) {
    return Numbered("BadgeBuought", badgeIndex);
}
inline std::string GifWatchVideoKey(int sticker) {
    return Numbered("GifNum", sticker, "WatchVideo");
}
inline std::string GifUnlockedKey(int sticker) {
    return Numbered("GifNum", sticker, "Unlocked");
}

}  // namespace korvallo::keys
