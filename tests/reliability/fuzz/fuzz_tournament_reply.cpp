// The tournament number server's reply: the first byte stands for the status (even: a 2xx),
// the rest is the body. Whatever comes back, the label gets nothing or a short text that is
// the body's own trimmed content: valid UTF-8, no control characters, no blanks around it.
#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"
#include "ludo/screen/tournament_rules.h"

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    return {std::string("\x00", 1) + "128",
            std::string("\x00", 1) + "  4 711 \r\n",
            std::string("\x00", 1) + "Turnier N\xC2\xBA 7",
            std::string("\x01", 1) + "503 Service Unavailable",
            std::string("\x00", 1) + "<html><body>Bad gateway</body></html>",
            std::string("\x00", 1) + std::string(40, '9'),
            std::string("\x00", 1)};
}

}  // namespace korvallo::fuzz

namespace {

bool Clean(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    if (size == 0)
        return 0;
    const bool ok = (data[0] & 1u) == 0;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto text = tournament::TournamentNumberText(ok, body);
    if (!text)
        return 0;
    if (!ok || text->empty() || !Clean(*text) || CodePoints(*text) > 32)
        std::abort();
    if (text->front() == ' ' || text->back() == ' ' || body.find(*text) == std::string_view::npos)
        std::abort();
    // A second reading of what the label shows gives the same text.
    if (tournament::TournamentNumberText(true, *text) != text)
        std::abort();
    return 0;
}
