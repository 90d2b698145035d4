/*
 * Splits an http or https address into scheme, host and port, or refuses it as a whole.
 * ParseWebAddress matches the scheme, rejects forbidden bytes across the full address, cuts out
 * the authority, drops a user part, then separates host from port on one of two paths: bracketed
 * literal or plain name. IsWebAddress only asks whether that succeeded, so the two cannot
 * disagree. PrintableForLog stands apart and works on any text.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <cctype>

namespace korvallo {

namespace {

// Only the text is lowered, so the prefix must be passed in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsControlOrSpace(char c) {
    // Where char is signed, a byte such as 0xC3 would compare as negative and pass for a control
    // character without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

// Letters, digits and the few marks a registered name or an IP literal is made of; bytes
// above ASCII stay allowed for international names, which curl converts itself.
bool IsHostChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || std::isalnum(byte) != 0) {
        return true;
    }
    return std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
}

std::optional<int> ParsePort(std::string_view digits) {
    if (digits.empty()) {
        return 0;  // "host:" means the scheme's own port
    }
    // Five digits reach at most 99999, so the sum below cannot overflow an int; it also refuses
    // padded forms such as "000080".
    if (digits.size() > 5) {
        return std::nullopt;
    }
    int port = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        port = port * 10 + (c - '0');
    }
    // A written port 0 is refused, which keeps 0 in the result free to mean that none was named.
    if (port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

}  // namespace

std::optional<WebAddress> ParseWebAddress(std::string_view address) {
    WebAddress result;
    std::string_view rest;
    if (StartsWithNoCase(address, "http://")) {
        result.scheme = "http";
        rest = address.substr(7);
    } else if (StartsWithNoCase(address, "https://")) {
        result.scheme = "https";
        rest = address.substr(8);
    } else {
        return std::nullopt;
    }
    if (std::any_of(address.begin(), address.end(),
                    [](char c) { return IsControlOrSpace(c) || c == '\\'; })) {
        return std::nullopt;
    }

    // "http:///etc/passwd" has no host; some openers would read it as a local file.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' ends the user part: "a@b@c:80" leaves "c:80", so the host is c.
    const size_t at = authority.rfind('@');
    std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);

    std::string_view host;
    std::string_view portText;
    // An IPv6 literal has colons of its own, so its port is looked for only after the closing
    // bracket.
    if (!hostPort.empty() && hostPort.front() == '[') {
        const size_t close = hostPort.find(']');
        // A closing bracket at index 1 is "[]", a literal with nothing inside.
        if (close == std::string_view::npos || close < 2) {
            return std::nullopt;
        }
        host = hostPort.substr(0, close + 1);
        const std::string_view inside = host.substr(1, host.size() - 2);
        if (!std::all_of(inside.begin(), inside.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
            })) {
            return std::nullopt;
        }
        const std::string_view after = hostPort.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            portText = after.substr(1);
        }
    } else {
        // Splitting at the first colon sends "a:b:80" to ParsePort as "b:80", which it refuses for
        // the letter.
        const size_t colon = hostPort.find(':');
        host = hostPort.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = hostPort.substr(colon + 1);
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) {
            return std::nullopt;
        }
    }
    const std::optional<int> port = ParsePort(portText);
    if (!port) {
        return std::nullopt;
    }
    result.host = std::string(host);
    result.port = *port;
    return result;
}

bool IsWebAddress(std::string_view address) {
    return ParseWebAddress(address).has_value();
}

std::string PrintableForLog(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // Unlike IsControlOrSpace, this leaves the space (0x20) as it is.
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return out;
}

}  // namespace korvallo
