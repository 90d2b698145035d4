#pragma once
// The one check of which addresses the app may fetch or hand to the desktop's opener.

#include <optional>
#include <string>
#include <string_view>

namespace korvallo {

struct WebAddress {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // as written, IPv6 literals with their brackets
    int port = 0;        // 0 when the address names none
};

// Accepts an http:// or https:// address (scheme in any case) with a host, an optional
// numeric port, and no spaces, control characters or backslashes anywhere: a well-formed
// address carries those percent-encoded, and openers disagree on what a raw one means.
std::optional<WebAddress> ParseWebAddress(std::string_view address);
bool IsWebAddress(std::string_view address);

// A copy that is safe to write on one log line: control characters become '?'.
std::string PrintableForLog(std::string_view text);

}  // namespace korvallo
