// How many items of each numbered family the art pack holds; the screens' catalogues must not
// offer numbers past these.
#pragma once

namespace korvallo {

inline constexpr int kProfilePictures = 240;  // Profile_images/0..239
inline constexpr int kAvatars = 24;           // Avatars/0..23
inline constexpr int kBadges = 14;            // shop/Badges/0..13
inline constexpr int kDiceSkins = 21;         // DiceSides/1..21 (1-based like "DiceNum")
inline constexpr int kDiceRollFrames = 6;     // DiceRoll/<skin>/0..5
inline constexpr int kPawnSets = 24;          // Pawns/0..23 (0-based like "PawnNum")
inline constexpr int kLudoBoards = 12;        // Boards/0..11 (0-based like "BoardNum")
inline constexpr int kThemes = 8;             // Backgrounds/0..7 (like "BgNum")
inline constexpr int kEmojis = 39;            // Emojis/0..38
inline constexpr int kStickers = 14;          // Stickers/0..13
inline constexpr int kStickerFrames = 1;      // Stickers/<n>/0: the game moves it
inline constexpr int kSnakeBoards = 4;        // Snakes/Boards/0..3

}  // namespace korvallo
