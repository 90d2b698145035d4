// The chat's rules: the opponent's draws, their ranges, and what typed text becomes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ludo/screen/chat_rules.h"
#include "platform/random.h"

namespace korvallo::chat {
namespace {

TEST(ChatReplyDraws, FixedSeedGivesTheSameAnswersInTheDrawOrder) {
    // Replaying the draws by hand on a second source with the same seed gives the same
    // answers: answer or not first, then the delay, then the content.
    for (const ReplyKind kind : {ReplyKind::kText, ReplyKind::kEmogi}) {
        Random drawn(42);
        Random byHand(42);
        const int contentCount = kind == ReplyKind::kText ? kPhraseCount : kEmojiCount;
        for (int i = 0; i < 200; ++i) {
            const ReplyDraw draw = DrawReply(drawn, kind);
            // The second source takes its delay and content only after a yes, so DrawReply must
            // also stop drawing after a no. One extra draw would shift every later answer and
            // break the comparison.
            const bool replies = byHand.Range(0, 2) == 1;
            ASSERT_EQ(draw.replies, replies);
            if (replies) {
                // The upper bound of Range is exclusive, so this gives whole seconds from 4 to 11.
                EXPECT_EQ(draw.delaySeconds, byHand.Range(4, 12));
                EXPECT_EQ(draw.index, byHand.Range(0, contentCount));
            }
        }
    }
}

TEST(ChatReplyDraws, CoverTheirWholeRangesAndNothingElse) {
    struct Case {
        const char* name;
        ReplyKind kind;
        int contentCount;
    };
    for (const Case& c : {Case{"phrases", ReplyKind::kText, kPhraseCount},
                          Case{"emojis", ReplyKind::kEmogi, kEmojiCount}}) {
        SCOPED_TRACE(c.name);
        Random random(3);
        std::set<int> delays;
        std::set<int> contents;
        int answered = 0;
        // With 20,000 draws the answered count may lie between 9,000 and 11,000, and each phrase
        // or emoji has many chances to turn up.
        constexpr int kDraws = 20'000;
        for (int i = 0; i < kDraws; ++i) {
            const ReplyDraw draw = DrawReply(random, c.kind);
            if (!draw.replies) {
                continue;
            }
            ++answered;
            delays.insert(draw.delaySeconds);
            contents.insert(draw.index);
        }
        // About one message in two is answered.
        EXPECT_NEAR(answered, kDraws / 2, kDraws / 20);
        EXPECT_EQ(*delays.begin(), 4);
        EXPECT_EQ(*delays.rbegin(), 11);
        // A smallest value of 4, a largest of 11 and eight distinct values together leave no gap
        // in the range.
        EXPECT_EQ(delays.size(), 8u);
        EXPECT_EQ(*contents.begin(), 0);
        EXPECT_EQ(*contents.rbegin(), c.contentCount - 1);
        EXPECT_EQ(static_cast<int>(contents.size()), c.contentCount);
    }
}

TEST(ChatOpponentStickers, OneTurnInThreeSendsOneOfFiveStickers) {
    Random random(11);
    std::map<int, int> sent;
    std::set<int> waits;
    int sends = 0;
    constexpr int kTurns = 30'000;
    for (int i = 0; i < kTurns; ++i) {
        const OpponentStickerDraw draw = DrawOpponentSticker(random);
        // A silent turn has a wait too, so it is recorded before the draw is asked whether it
        // sends.
        waits.insert(draw.waitSeconds);
        if (draw.sends) {
            ++sends;
            ASSERT_GE(draw.pick, 0);
            ASSERT_LT(draw.pick, 5);
            // The pick is a position in the table of five, while the sticker is the number stored
            // there, so the two usually differ.
            EXPECT_EQ(draw.sticker, kOpponentStickers[static_cast<size_t>(draw.pick)]);
            ++sent[draw.sticker];
        } else {
            EXPECT_EQ(draw.sticker, -1);
        }
    }
    EXPECT_NEAR(sends, kTurns / 3, kTurns / 30);
    EXPECT_EQ(*waits.begin(), 30);
    EXPECT_EQ(*waits.rbegin(), 49);
    // "Ball", "Egg", "Laughing", "Smiling" and "Tomato", and only those.
    EXPECT_EQ(sent.size(), 5u);
    // Indexing the map adds a zero entry for a missing sticker, so the size has to be checked
    // before this loop.
    for (int sticker : {0, 2, 8, 11, 13}) {
        EXPECT_GT(sent[sticker], 0) << sticker;
    }
}

TEST(ChatPhrases, EveryPhraseIsShownTextOfItsOwn) {
    std::set<std::string_view> seen;
    for (std::string_view phrase : kPhrases) {
        EXPECT_FALSE(phrase.empty());
        // A phrase must pass through cleaning unchanged, so it may hold no outer spaces or control
        // characters and must fit the limit.
        EXPECT_EQ(CleanChatText(phrase), phrase) << phrase;
        EXPECT_TRUE(seen.insert(phrase).second) << "twice: " << phrase;
    }
}

TEST(ChatTypedText, BecomesPlainShowableText) {
    struct Case {
        const char* name;
        std::string typed;
        std::string shown;
    };
    const std::string sixtyOne(61, 'a');
    // The case that uses this adds a third "é". The expected result keeps 59 x and one "é", which
    // is 60 characters in 61 bytes, so a cap of 60 bytes would split the letter.
    const std::string cut = std::string(59, 'x') + "\xC3\xA9\xC3\xA9";  // 59 x, then "éé"
    // Some strings are written in two pieces because a hex escape swallows every hex digit after
    // it: \x7F followed directly by c would be read as one number. In the C1 case, U+0085 turns
    // into a space like a line break, while U+009B vanishes.
    const Case cases[] = {
        {"plain", "Good luck", "Good luck"},
        {"empty", "", ""},
        {"only spaces", "    ", ""},
        {"only controls", "\x01\x02\x7F", ""},
        {"trimmed", "  hi  ", "hi"},
        {"inner runs", "a    b", "a b"},
        {"line breaks become spaces", "one\ntwo\r\nthree\tfour", "one two three four"},
        {"bell and escape removed", "ri\x07ng\x1B[31m", "ring[31m"},
        {"delete removed",
         "ab\x7F"
         "c",
         "abc"},
        {"C1 control removed",
         "a\xC2\x85"
         "b\xC2\x9B"
         "c",
         "a bc"},
        {"bidi override removed",
         "abc\xE2\x80\xAE"
         "def\xE2\x81\xA6",
         "abcdef"},
        {"malformed bytes dropped", "ok\xFF\xC3(", "ok("},
        {"markup stays text", "<b>bold</b> &amp;", "<b>bold</b> &amp;"},
        {"accents kept", "caf\xC3\xA9 \xF0\x9F\x8E\xB2", "caf\xC3\xA9 \xF0\x9F\x8E\xB2"},
        {"capped at the limit", sixtyOne, std::string(60, 'a')},
        {"capped by characters, not bytes", cut + "\xC3\xA9", cut.substr(0, 59) + "\xC3\xA9"},
        {"no space left at the cut", std::string(59, 'y') + " z", std::string(59, 'y')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanChatText(c.typed), c.shown) << c.name;
    }
}

TEST(ChatTypedText, HonoursAGivenLimit) {
    EXPECT_EQ(CleanChatText("abcdef", 3), "abc");
    // The first three characters are "ab" and a space, and the space left at the end is trimmed
    // after the cut.
    EXPECT_EQ(CleanChatText("ab cd", 3), "ab");
    // A limit of zero means no text at all, not an unlimited length.
    EXPECT_EQ(CleanChatText("abc", 0), "");
}

}  // namespace
}  // namespace korvallo::chat
