/*
 * Holds the chat's decisions apart from its nodes: the phrase list, the random draws behind the
 * opponent's answers and stickers, and the cleaning of typed text. The draws touch nothing but the
 * generator and return plain structs, leaving the waiting and showing to the caller. CleanChatText
 * works in passes whose order matters: breaks to spaces, single-line cleaning, collapsing by code
 * point, then the length limit.
 */
#include "ludo/screen/chat_rules.h"

#include "platform/random.h"
#include "platform/widgets/utf8_edit.h"

namespace korvallo::chat {

// A position here is the phrase's number: BuildTextPanel labels button i with entry i, and
// DrawReply draws from the same range. The array would accept fewer entries than kPhraseCount and
// leave blank buttons at the end, so change both together.
const std::array<std::string_view, kPhraseCount> kPhrases{"Hello!",
                                                          "Hi there!",
                                                          "Good luck!",
                                                          "Have fun!",
                                                          "Well played!",
                                                          "Nice move!",
                                                          "Thanks!",
                                                          "You're welcome",
                                                          "Oops!",
                                                          "So close!",
                                                          "Hurry up!",
                                                          "Your turn!",
                                                          "Wow!",
                                                          "LOL",
                                                          "Great roll!",
                                                          "Not again!",
                                                          "I'm coming!",
                                                          "Run!",
                                                          "Gotcha!",
                                                          "Sorry!",
                                                          "No way!",
                                                          "Lucky you!",
                                                          "Give me a six!",
                                                          "Almost home!",
                                                          "Let's go!",
                                                          "Be nice :)",
                                                          "Revenge time!",
                                                          "Too easy",
                                                          "This is fun",
                                                          "Rematch?",
                                                          "Where are you from?",
                                                          "Good game!",
                                                          "Bye!",
                                                          "See you!",
                                                          "Thinking...",
                                                          "Yes!"};

ReplyDraw DrawReply(Random& random, ReplyKind kind) {
    ReplyDraw draw;
    // The upper bound is exclusive, so this gives 0 or 1 and about half the messages go
    // unanswered. A silent draw returns before taking further numbers from the generator.
    draw.replies = random.Range(0, 2) == 1;
    if (!draw.replies) {
        return draw;
    }
    draw.delaySeconds = random.Range(kReplyDelay.min, kReplyDelay.maxExclusive);
    draw.index = random.Range(0, kind == ReplyKind::kText ? kPhraseCount : kEmojiCount);
    return draw;
}

OpponentStickerDraw DrawOpponentSticker(Random& random) {
    OpponentStickerDraw draw;
    // The wait is drawn whether or not a sticker follows, so a silent round has a length too. The
    // send test then passes for one value of 0, 1 and 2.
    draw.waitSeconds = random.Range(kOpponentStickerWait.min, kOpponentStickerWait.maxExclusive);
    draw.sends = random.Range(0, 3) == 1;
    if (draw.sends) {
        // `pick` is the position in kOpponentStickers, while `sticker` is the entry found there.
        draw.pick = random.Range(0, static_cast<int>(kOpponentStickers.size()));
        draw.sticker = kOpponentStickers[static_cast<std::size_t>(draw.pick)];
    }
    return draw;
}

namespace {

// The code point of the well-formed sequence at `i` (the text is valid UTF-8 here).
char32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80u) {
        length = 1;
        return lead;
    }
    // The lead byte's high bits give the length, and the mask below keeps its payload; each
    // further byte adds six bits. For E2 80 A8 the length is 3 and cp goes 0x02, 0x80, 0x2028, the
    // line separator. A stray continuation byte would count as length 4, which is why the text
    // must be valid.
    length = (lead & 0xE0u) == 0xC0u ? 2 : (lead & 0xF0u) == 0xE0u ? 3 : 4;
    char32_t cp = lead & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    return cp;
}

bool BreaksLikeSpace(char32_t cp) {
    // 0x85 also lies in the range that Hidden matches, so the caller has to ask this first;
    // otherwise that break would vanish and join two words.
    return cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == U'\v' || cp == U'\f' || cp == 0x85 ||
           cp == 0x2028 || cp == 0x2029;
}

// Controls that are not line breaks: the C1 block, and the marks that reorder text.
bool Hidden(char32_t cp) {
    // The zero-width joiner 0x200D is not matched, so emoji sequences joined by it pass this test
    // whole.
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

std::string CleanChatText(std::string_view typed, std::size_t limit) {
    // Line breaks become spaces before the single-line cleaning would drop them and join
    // the words on either side.
    std::string spaced;
    spaced.reserve(typed.size());
    // Going byte by byte is sound even before validation, because these ASCII values do not occur
    // inside a multi-byte UTF-8 sequence. Breaks such as 0x2028 take several bytes and are left to
    // the loop below.
    for (char c : typed) {
        const bool breakChar = c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        spaced.push_back(breakChar ? ' ' : c);
    }
    const std::string valid = CleanSingleLine(spaced);
    std::string out;
    out.reserve(valid.size());
    bool pendingSpace = false;
    for (std::size_t i = 0; i < valid.size();) {
        std::size_t length = 1;
        const char32_t cp = Decode(valid, i, length);
        if (cp == U' ' || BreaksLikeSpace(cp)) {
            // A space is only noted here and written when a visible character follows. Runs thus
            // shrink to one space, and leading and trailing ones are not written: "  Hi  you "
            // becomes "Hi you".
            pendingSpace = !out.empty();
        } else if (!Hidden(cp)) {
            if (pendingSpace) {
                out.push_back(' ');
                pendingSpace = false;
            }
            out.append(valid, i, length);
        }
        i += length;
    }
    // Cutting after the collapse keeps dropped characters from using up the limit. The cut can
    // fall just behind a space, as "Hi you" at 3 leaves "Hi ", so the end is trimmed once more.
    TruncateCodePoints(out, limit);
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

}  // namespace korvallo::chat
