#pragma once
// The small UTF-8 edits a text field needs: counting, trimming and cleaning typed text.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvallo {

// Number of code points in valid UTF-8.
size_t CodePointCount(std::string_view text);
// Removes the last code point (the whole of a multi-byte character).
void PopCodePoint(std::string& text);
// Keeps at most `limit` code points.
void TruncateCodePoints(std::string& text, size_t limit);
// Drops malformed sequences (stray continuation bytes, overlong forms, surrogates) and
// control characters, which a single-line field cannot show.
std::string CleanSingleLine(std::string_view text);

}  // namespace korvallo
