#include "platform/web_address.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <optional>
#include <string>

namespace korvallo {
namespace {

struct AddressCase {
    const char* address;
    std::optional<WebAddress> parsed;  // nullopt: refused
};

std::optional<WebAddress> Web(const char* scheme, const char* host, int port = 0) {
    return WebAddress{scheme, host, port};
}

const AddressCase kAddressCases[] = {
    {"http://example.com", Web("http", "example.com")},
    {"https://example.com/path?q=1#top", Web("https", "example.com")},
    {"HTTPS://Example.com/", Web("https", "Example.com")},
    {"http://127.0.0.1:8080/x", Web("http", "127.0.0.1", 8080)},
    {"http://example.com:/x", Web("http", "example.com")},
    {"http://user:secret@example.com/", Web("http", "example.com")},
    {"http://[::1]:9000/", Web("http", "[::1]", 9000)},
    {"http://[2001:db8::7]", Web("http", "[2001:db8::7]")},
    {"https://play.example.com/store/apps/details?id=com.example.game",
     Web("https", "play.example.com")},
    {"https://example.com/a%20b", Web("https", "example.com")},
    // other schemes and scheme look-alikes
    {"", std::nullopt},
    {"ftp://example.com", std::nullopt},
    {"file:///etc/passwd", std::nullopt},
    {"javascript:alert(1)", std::nullopt},
    {"mailto:someone@example.com", std::nullopt},
    {"httpx://example.com", std::nullopt},
    {"http:/example.com", std::nullopt},
    {"example.com", std::nullopt},
    {" http://example.com", std::nullopt},
    // no host
    {"http://", std::nullopt},
    {"http:///etc/passwd", std::nullopt},
    {"http://:80/", std::nullopt},
    {"http://user@/x", std::nullopt},
    {"http://?q", std::nullopt},
    // raw spaces, control characters and backslashes
    {"http://example.com/a b", std::nullopt},
    {"http://example.com/\tx", std::nullopt},
    {"http://example.com/\r\nHost: evil", std::nullopt},
    {"http://example.com/\x7f", std::nullopt},
    {"http://example.com\\@evil.com/", std::nullopt},
    {"https://example.com/; rm -rf ~", std::nullopt},
    // bad hosts and ports
    {"http://exa<mple.com/", std::nullopt},
    {"http://example.com:port/", std::nullopt},
    {"http://example.com:0/", std::nullopt},
    {"http://example.com:65536/", std::nullopt},
    {"http://example.com:8080:1/", std::nullopt},
    {"http://[::1/", std::nullopt},
    {"http://[]/", std::nullopt},
    {"http://[::1]x/", std::nullopt},
    {"http://[evil.com]/", std::nullopt},
};

class WebAddressParse : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressParse, AcceptsOnlyWebAddressesWithAHost) {
    const AddressCase& c = GetParam();
    const auto parsed = ParseWebAddress(c.address);
    EXPECT_EQ(IsWebAddress(c.address), c.parsed.has_value()) << c.address;
    ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.address;
    if (parsed) {
        EXPECT_EQ(parsed->scheme, c.parsed->scheme) << c.address;
        EXPECT_EQ(parsed->host, c.parsed->host) << c.address;
        EXPECT_EQ(parsed->port, c.parsed->port) << c.address;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WebAddressParse, ::testing::ValuesIn(kAddressCases),
                         testing_names::ByText<&AddressCase::address>{});

TEST(PrintableForLog, ReplacesControlCharactersOnly) {
    EXPECT_EQ(PrintableForLog("a\nb\r\x1b[31m\x7f ok é"), "a?b??[31m? ok é");
}

}  // namespace
}  // namespace korvallo
