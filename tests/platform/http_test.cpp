/*
 * Runs HttpClient against a small local server and checks the status, body and error text that
 * reach the callback. Get only queues a request and Poll runs the callbacks, so the tests either
 * call Poll once, where the outcome must already be settled, or loop through PollUntil while a
 * transfer is under way. Two tables cover replies and refused addresses; the other tests cover
 * redirects, timeouts, loss of the network, and callbacks that start a request or destroy the
 * client.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include "param_names.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/reachability.h"
#include "platform/support/local_http_server.h"

namespace korvallo {
namespace {

using testsupport::CannedReply;
using testsupport::LocalHttpServer;

// Only a guard against a hung test; nothing asserts how long a request took.
constexpr auto kWallClockCap = std::chrono::seconds(30);

// Runs the client's frame-loop step until `done` holds or the cap passes.
template <typename Done>
bool PollUntil(HttpClient& client, Done done) {
    // A steady clock keeps the cap right when the system time is changed. The condition is tested
    // before the deadline, so one that already holds returns true without a single Poll.
    const auto deadline = std::chrono::steady_clock::now() + kWallClockCap;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.Poll();
        // The short sleep keeps the loop from taking up a whole core while it waits for the
        // network.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A proxy from the environment must not sit between the client and 127.0.0.1.
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        // A fatal failure here keeps the test body from running, so a server that could not listen
        // is reported once and not as a string of odd request errors.
        ASSERT_TRUE(server_.Listening());
    }

    // One request to completion.
    std::optional<HttpResponse> Fetch(const std::string& url, double timeoutSeconds = 10.0) {
        // Stays empty until the callback runs, so has_value doubles as the sign of completion. If
        // the cap passes first, the caller gets an empty optional, which is why the tests assert
        // it before reading the response.
        std::optional<HttpResponse> result;
        client_.Get(
            url, [&](HttpResponse response) { result = std::move(response); }, timeoutSeconds);
        EXPECT_TRUE(PollUntil(client_, [&] { return result.has_value(); })) << url;
        return result;
    }

    // The client holds a pointer to net_, so net_ must be declared before it: members are
    // destroyed in reverse order, and the client has to go first.
    LocalHttpServer server_;
    Reachability net_;
    HttpClient client_{&net_};
};

// One reply from the server and what the client must make of it. Of the two flags that end a
// CannedReply, the first is false just in the UntilClose rows and the second is true just for the
// /hang routes.
struct ReplyCase {
    const char* name;
    CannedReply reply;
    bool ok;
    long status;
    size_t bodySize;
    const char* error;  // expected error text; "" when ok
};

// Only the length matters to the size cases, so any filler character will do.
std::string Bytes(size_t count) {
    return std::string(count, 'x');
}

// An HTTP error status still delivers its body, as with the 8 bytes of the 404, but a reply over
// the limit loses its body while keeping status 200. The limit itself is allowed: kMaxBodyBytes
// passes and one byte more fails. The size rows come in announced and until-close forms because
// the client can know the length beforehand in one and has to count in the other.
const ReplyCase kReplyCases[] = {
    {"Ok", {200, "hello", {}, true, false}, true, 200, 5, ""},
    {"NoContent", {204, "", {}, true, false}, true, 204, 0, ""},
    {"NotFoundKeepsBody", {404, "not here", {}, true, false}, false, 404, 8, "HTTP 404"},
    {"ServerError", {500, "broken", {}, true, false}, false, 500, 6, "HTTP 500"},
    {"ExactlyTheLimit",
     {200, Bytes(HttpClient::kMaxBodyBytes), {}, true, false},
     true,
     200,
     HttpClient::kMaxBodyBytes,
     ""},
    {"ExactlyTheLimitUntilClose",
     {200, Bytes(HttpClient::kMaxBodyBytes), {}, false, false},
     true,
     200,
     HttpClient::kMaxBodyBytes,
     ""},
    {"OverTheLimitAnnounced",
     {200, Bytes(HttpClient::kMaxBodyBytes + 1), {}, true, false},
     false,
     200,
     0,
     "response larger than 1 MiB"},
    {"OverTheLimitUntilClose",
     {200, Bytes(2 * HttpClient::kMaxBodyBytes), {}, false, false},
     false,
     200,
     0,
     "response larger than 1 MiB"},
    {"RedirectToFileRefused",
     {302, "", {"Location: file:///etc/passwd"}, true, false},
     false,
     302,
     0,
     "unsupported address"},
};

class HttpReplies : public HttpClientTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpReplies, ReportStatusBodyAndError) {
    const ReplyCase& c = GetParam();
    server_.Route("/case", c.reply);
    const auto response = Fetch(server_.Url("/case"));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->ok, c.ok);
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->body.size(), c.bodySize);
    EXPECT_EQ(response->error, c.error);
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Server, HttpReplies, ::testing::ValuesIn(kReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the refused redirect in the table: a Location that is itself a web address is
// followed, and the caller sees the final reply, not the 302.
TEST_F(HttpClientTest, FollowsRedirectsBetweenWebAddresses) {
    server_.Route("/ok", {200, "hello", {}, true, false});
    server_.Route("/moved", {302, "", {"Location: " + server_.Url("/ok")}, true, false});
    const auto response = Fetch(server_.Url("/moved"));
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->ok);
    EXPECT_EQ(response->body, "hello");
}

// The client's own 0.3 s limit must end this request, long before the cap in PollUntil; a timeout
// is reported through the callback like other failures.
TEST_F(HttpClientTest, SilentServerTimesOut) {
    server_.Route("/hang", {200, "", {}, true, true});
    const auto response = Fetch(server_.Url("/hang"), 0.3);
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->error, "timed out");
    EXPECT_TRUE(response->body.empty());
}

class HttpRefusedAddress : public HttpClientTest,
                           public ::testing::WithParamInterface<const char*> {};

// A caller can rely on its callback not running before Get returns, even for an address that is
// refused on sight. Until the next Poll the refusal counts as pending, and one Poll delivers it.
TEST_P(HttpRefusedAddress, IsRefusedOnALaterPoll) {
    bool called = false;
    HttpResponse got;
    client_.Get(GetParam(), [&](HttpResponse response) {
        called = true;
        got = std::move(response);
    });
    EXPECT_FALSE(called) << "a refusal must not run inside Get";
    EXPECT_EQ(client_.PendingCount(), 1u);
    client_.Poll();
    ASSERT_TRUE(called);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.error, "unsupported address");
    EXPECT_EQ(client_.PendingCount(), 0u);
}

// The rows cover other schemes, a missing scheme, a missing host, and a space or line break inside
// the address. The line break matters because text after it could otherwise end up as a header
// line of its own.
INSTANTIATE_TEST_SUITE_P(Addresses, HttpRefusedAddress,
                         ::testing::Values("", "ftp://127.0.0.1/file", "file:///etc/passwd",
                                           "gopher://127.0.0.1", "http://", "http:///etc/passwd",
                                           "http://127.0.0.1 /x", "http://127.0.0.1/\nHost: evil",
                                           "127.0.0.1/ok", "javascript:alert(1)"),
                         testing_names::ByParamText{});

TEST_F(HttpClientTest, OfflineRefusesAndLosingTheNetworkEndsTransfers) {
    net_.Set(false);
    std::optional<HttpResponse> refused;
    // No route is needed for /ok, since the request must not leave the client; the count of 0 at
    // the server confirms it.
    client_.Get(server_.Url("/ok"), [&](HttpResponse response) { refused = response; });
    EXPECT_FALSE(refused.has_value());
    client_.Poll();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->error, "offline");
    EXPECT_EQ(server_.Requests("/ok"), 0);

    net_.Set(true);
    server_.Route("/hang", {200, "", {}, true, true});
    std::optional<HttpResponse> cut;
    client_.Get(server_.Url("/hang"), [&](HttpResponse response) { cut = response; });
    // Waiting until the server has seen the request makes sure the network is lost in the middle
    // of a transfer and not before it began.
    ASSERT_TRUE(PollUntil(client_, [&] { return server_.Requests("/hang") > 0; }));
    net_.Set(false);
    client_.Poll();
    ASSERT_TRUE(cut.has_value());
    EXPECT_FALSE(cut->ok);
    EXPECT_EQ(cut->error, "offline");
}

// The inner Get runs while Poll is still handing out the first result, so the client must accept
// new requests at that point. The wait ends at 6 characters, \"one\" plus \"two\".
TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    server_.Route("/first", {200, "one", {}, true, false});
    server_.Route("/second", {200, "two", {}, true, false});
    std::string bodies;
    client_.Get(server_.Url("/first"), [&](HttpResponse first) {
        bodies += first.body;
        client_.Get(server_.Url("/second"), [&](HttpResponse second) { bodies += second.body; });
    });
    ASSERT_TRUE(PollUntil(client_, [&] { return bodies.size() == 6; }));
    EXPECT_EQ(bodies, "onetwo");
    EXPECT_EQ(client_.PendingCount(), 0u);
}

// Poll must not touch the client again after a callback has destroyed it, and the second refusal
// is dropped with it, so the count stays at 1. The client is also built without a Reachability
// here.
TEST(HttpClientLifetime, CallbackMayDestroyTheClient) {
    auto client = std::make_unique<HttpClient>(nullptr);
    int calls = 0;
    // Both refusals finish in the same Poll; the first one ends the client.
    client->Get("ftp://a", [&](HttpResponse) {
        ++calls;
        client.reset();
    });
    client->Get("ftp://b", [&](HttpResponse) { ++calls; });
    client->Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client, nullptr);
}

// The flag and the server are declared outside the inner block so that both outlive the client. At
// its end the client has one transfer that reached the server and one refusal not yet delivered,
// and neither may call back.
TEST(HttpClientLifetime, DestroyingWithTransfersInFlightRunsNoCallback) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Route("/hang", {200, "", {}, true, true});
    bool called = false;
    {
        HttpClient client(nullptr);
        client.Get(server.Url("/hang"), [&](HttpResponse) { called = true; });
        ASSERT_TRUE(PollUntil(client, [&] { return server.Requests("/hang") > 0; }));
        client.Get("ftp://refused", [&](HttpResponse) { called = true; });
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace korvallo
