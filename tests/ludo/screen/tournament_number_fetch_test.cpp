// The bracket's tournament number against a real HTTP server on 127.0.0.1: a good reply
// shows, every bad one leaves the layout's text.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ludo/screen/tournament_users.h"
#include "platform/app.h"
#include "platform/http.h"
#include "platform/node.h"
#include "platform/reachability.h"
#include "platform/support/local_http_server.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

using testsupport::CannedReply;
using testsupport::LocalHttpServer;

constexpr const char* kLayoutText = "---";
constexpr const char* kPath = "/2021/Tournament_Number.txt";

CannedReply Reply(int status, std::string body, std::vector<std::string> headers = {},
                  bool hang = false) {
    CannedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    reply.hang = hang;
    return reply;
}

// A one-scene app around the component being tested. The users and number pointers stay null until
// the scene's builder runs, and the nodes they point into belong to the app.
struct Bracket {
    App app;
    TournamentUsers* users = nullptr;
    Text* number = nullptr;

    // NO_PROXY is set in both spellings so that a proxy configured in the environment does not
    // receive the loopback requests.
    Bracket(const std::string& base, bool online) {
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        app.GetLog().SetEcho(false);
        app.Net().Set(online);
        // The builder captures this, so a Bracket must stay where it was constructed. The base
        // address is captured by value because the caller's string may be gone by the time the
        // builder runs.
        app.Scenes().Register("Menu", [this, base](Node& root) {
            Node& panel = root.CreateChild("TournamentUsersPanel");
            users = &panel.AddComponent<TournamentUsers>();
            users->numberBaseAddress = base;
            // Half a second lets the hanging reply end by time-out well inside RunFetch's 20
            // second cap.
            users->fetchTimeoutSeconds = 0.5;
            users->autoAdvance = false;
            number = &panel.CreateChild("TournamnetNum").AddComponent<Text>();
            number->SetText(kLayoutText);
            users->TournamnetNum = number;
        });
        app.Scenes().Load("Menu");
    }

    // Frames until the fetch is over (its step has ended); a wall-clock cap guards a hung test.
    void RunFetch() {
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        app.RunFrames(3);  // the screen loads and its bracket starts the fetch
        // Frames have to keep running while the request is pending. The short sleep leaves time
        // for the network instead of spinning. Reaching the cap only ends the loop, so it is left
        // to the caller's expectations to fail.
        while (app.Http().PendingCount() > 0 && std::chrono::steady_clock::now() < cap) {
            app.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A pending count of zero says only that no request is outstanding. These extra frames let
        // the screen act on the result before the test reads it.
        app.RunFrames(3);
    }
};

// The 404 and 500 cases carry the same "42" as the good case, so only their status can be the
// reason for refusing them.
TEST(TournamentNumberFetch, TheServersNumberShowsAndBadRepliesKeepTheLayoutText) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    const struct {
        const char* name;
        CannedReply reply;
        const char* shown;
    } cases[] = {
        {"number", Reply(200, "42"), "42"},
        {"number with a line end", Reply(200, "42\n"), "42"},
        {"not found", Reply(404, "42"), kLayoutText},
        {"server error", Reply(500, "42"), kLayoutText},
        {"html page",
         Reply(200, "<!DOCTYPE html><html><body>Welcome to our site</body></html>",
               {"Content-Type: text/html"}),
         kLayoutText},
        {"ten kilobytes", Reply(200, std::string(10 * 1024, 'x')), kLayoutText},
        {"not utf-8", Reply(200, "4\xfe"), kLayoutText},
        {"hang", Reply(200, "42", {}, true), kLayoutText},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Each case under its own folder, so the request counts stay apart.
        const std::string base = "/case" + std::to_string(index++);
        server.Route(base + kPath, c.reply);
        Bracket bracket(server.Url(base), true);
        bracket.RunFetch();
        EXPECT_EQ(bracket.number->GetText(), c.shown) << c.name;
        // Exactly one request proves that a bad case kept the layout text after a real fetch, and
        // that no second attempt was made in these frames.
        EXPECT_EQ(server.Requests(base + kPath), 1) << c.name;
        EXPECT_EQ(bracket.users->TorunamentNumberFromWeb,
                  std::string(c.shown) == kLayoutText ? "" : c.shown)
            << c.name;
    }
}

TEST(TournamentNumberFetch, OfflineOrAClosedPortKeepsTheLayoutText) {
    std::string closedBase;
    {
        // The server lives only in this inner scope. Its address outlives it, so the bracket below
        // tries a port that nobody serves any more.
        LocalHttpServer gone;
        closedBase = gone.Url("");
    }
    {
        Bracket bracket(closedBase, true);
        bracket.RunFetch();
        EXPECT_EQ(bracket.number->GetText(), kLayoutText);
    }
    LocalHttpServer server;
    // The route would deliver a good number, so an unchanged text and a request count of zero
    // together show that being offline stops the fetch before anything is sent.
    server.Route(kPath, Reply(200, "42"));
    Bracket offline(server.Url(""), false);
    offline.RunFetch();
    EXPECT_EQ(offline.number->GetText(), kLayoutText);
    EXPECT_EQ(server.Requests(kPath), 0);
}

}  // namespace
}  // namespace korvallo
