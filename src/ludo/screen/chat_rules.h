#pragma once
// The chat of a remote match as plain values: the canned phrases, the timings, the simulated
// opponent's draws and the cleaning of typed text before it reaches a bubble.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvallo {
class Random;
}

namespace korvallo::chat {

inline constexpr int kPhraseCount = 36;
inline constexpr int kEmojiCount = 39;
extern const std::array<std::string_view, kPhraseCount> kPhrases;

// A bubble hides itself this long after it appears.
inline constexpr double kBubbleSeconds = 3.0;
// A sticker flies this long, then plays this long.
inline constexpr double kStickerFlightSeconds = 1.5;
inline constexpr double kStickerPlaySeconds = 3.0;
// Typed text longer than this is cut (characters, not bytes).
inline constexpr std::size_t kTypedTextLimit = 60;

// Integer ranges are [min, maxExclusive), as the random source draws them.
struct Range {
    int min;
    int maxExclusive;
};
inline constexpr Range kReplyDelay{4, 12};
inline constexpr Range kUnpromptedWait{20, 40};
inline constexpr Range kOpponentStickerWait{30, 50};
// The opponent sends one of these stickers, one time in three.
inline constexpr std::array<int, 5> kOpponentStickers{0, 2, 8, 11, 13};

enum class ReplyKind { kText, kEmogi };

// Whether the opponent answers a message, after how long, and with which phrase or emoji.
struct ReplyDraw {
    bool replies = false;
    int delaySeconds = 0;
    int index = 0;  // phrase or emoji, by the kind
};
// Draws in this order: answer or not (one in two), delay, then the phrase or emoji.
ReplyDraw DrawReply(Random& random, ReplyKind kind);

// One turn of the opponent's own sticker loop.
struct OpponentStickerDraw {
    int waitSeconds = 0;
    bool sends = false;
    int pick = -1;     // into kOpponentStickers, when it sends
    int sticker = -1;  // the sticker number, when it sends
};
// Draws the wait, then the one-in-three chance, then the pick.
OpponentStickerDraw DrawOpponentSticker(Random& random);

// Typed text as a bubble may show it: malformed UTF-8 and control characters removed (line
// breaks and tabs become spaces, bidirectional overrides go too, so a message cannot turn
// the text around it), runs of spaces made one, trimmed, and cut to `limit` characters.
// Empty when nothing showable is left.
std::string CleanChatText(std::string_view typed, std::size_t limit = kTypedTextLimit);

}  // namespace korvallo::chat
