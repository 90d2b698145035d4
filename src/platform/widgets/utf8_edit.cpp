/*
 * Counts, trims and filters UTF-8 by its byte structure. Counting and trimming only ask whether a
 * byte is a continuation byte, so they rely on valid text. CleanSingleLine checks each sequence in
 * full, and its result meets that need.
 */
#include "platform/widgets/utf8_edit.h"

namespace korvallo {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

// Length of the well-formed sequence starting at `i`, or 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t len = 0;
    char32_t cp = 0;
    if (lead < 0x80u) {
        return 1;
    } else if ((lead & 0xE0u) == 0xC0u) {
        len = 2;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        len = 3;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
        len = 4;
        cp = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; stopping here also keeps the loop
    // below in bounds.
    if (i + len > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(c)) {
            return 0;
        }
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Each length has a smallest value it may carry: C0 80 has the right shape but decodes to 0,
    // below 0x80, and is refused, while E2 82 AC gives 0x20AC, above 0x800, and passes.
    const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

}  // namespace

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if (!IsContinuation(c)) {
            ++count;
        }
    }
    return count;
}

void PopCodePoint(std::string& text) {
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!IsContinuation(c)) {
            return;
        }
    }
}

void TruncateCodePoints(std::string& text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // Cuts at the first byte of the character past the limit, so none is split: with limit
            // 1, bytes 41 C3 A9 become 41.
            if (count == limit) {
                text.resize(i);
                return;
            }
            ++count;
        }
    }
}

std::string CleanSingleLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t len = SequenceLength(text, i);
        if (len == 0) {
            ++i;  // skip one byte and resynchronise
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool control = len == 1 && (lead < 0x20u || lead == 0x7Fu);
        if (!control) {
            out.append(text.substr(i, len));
        }
        i += len;
    }
    return out;
}

}  // namespace korvallo
