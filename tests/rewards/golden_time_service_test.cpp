// The golden-dice claim against a real HTTP server on 127.0.0.1 serving the time record and
// its bad variants.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/ui/ui_kit.h"
#include "platform/http.h"
#include "platform/support/local_http_server.h"
#include "rewards/golden_dice_panel.h"
#include "rewards/reward_scene.h"
#include "rewards/timer_golden_dice.h"

namespace korvallo {
namespace {

using testsupport::CannedReply;
using testsupport::LocalHttpServer;

// Used both to register the reply on the server and to build the URL handed to the timer, so the
// two cannot drift apart.
constexpr const char* kPath = "/api/timezone/UTC";
constexpr const char* kGranted = "";
constexpr const char* kTooEarly = "Not enough time has passed to claim the reward.";
constexpr const char* kBadReply = "Failed to parse current time from the API response.";

// One server reply together with the log line and stored time that must follow from it.
struct ServiceCase {
    const char* name;
    CannedReply reply;
    // What the log says; kGranted when a die is granted.
    std::string logged;
    // Equal to the time ServiceScene stores at the start. Refused cases leave it out and so assert
    // that the last grant was not overwritten.
    const char* storedAfter = "12/24/2026 09:00:00";
};

// Puts the given text into utc_datetime, unescaped, so a row can pass a malformed time as easily
// as a good one.
std::string Record(const std::string& datetime) {
    return R"({"abbreviation":"UTC","utc_datetime":")" + datetime + R"(","utc_offset":"+00:00"})";
}

CannedReply Ok(std::string body) {
    CannedReply reply;
    reply.body = std::move(body);
    return reply;
}

std::vector<ServiceCase> Cases() {
    // The body holds a valid time two days later, so a die granted here would mean the status had
    // been ignored.
    CannedReply failed = Ok(Record("2026-12-26T10:00:00Z"));
    failed.status = 500;
    CannedReply hang;
    // No answer arrives, so the timer's own time limit has to end the request.
    hang.hang = true;
    // Offsets are converted to UTC: 15:30 at +05:30 is 10:00. Fractions of a second are dropped
    // whatever their length. Exactly 24 hours is enough, while 23 hours is refused. A missing,
    // null, numeric or impossible time shares one log line with broken JSON, whereas HTTP errors
    // and time-outs use the retrieval message with their own ending.
    return {
        {"Z", Ok(Record("2026-12-25T10:00:00Z")), kGranted, "12/25/2026 10:00:00"},
        {"PlusZeroOffset", Ok(Record("2026-12-25T10:00:00+00:00")), kGranted,
         "12/25/2026 10:00:00"},
        {"ShortFraction", Ok(Record("2026-12-25T10:00:00.5Z")), kGranted, "12/25/2026 10:00:00"},
        {"LongFraction", Ok(Record("2026-12-25T10:00:00.123456789012345+00:00")), kGranted,
         "12/25/2026 10:00:00"},
        {"OtherOffset", Ok(Record("2026-12-25T15:30:00+05:30")), kGranted, "12/25/2026 10:00:00"},
        {"ExactlyADay", Ok(Record("2026-12-25T09:00:00Z")), kGranted, "12/25/2026 09:00:00"},
        {"TwentyThreeHours", Ok(Record("2026-12-25T08:00:00Z")), kTooEarly},
        {"FieldMissing", Ok(R"({"datetime":"2026-12-25T10:00:00Z"})"), kBadReply},
        {"FieldNull", Ok(R"({"utc_datetime":null})"), kBadReply},
        {"FieldNumber", Ok(R"({"utc_datetime":1766656800})"), kBadReply},
        {"FieldNotATime", Ok(Record("tomorrow")), kBadReply},
        {"YearZero", Ok(Record("0000-12-25T10:00:00Z")), kBadReply},
        {"MonthThirteen", Ok(Record("2026-13-25T10:00:00Z")), kBadReply},
        {"TruncatedJson", Ok(R"({"utc_datetime":"2026-12-25T10:00)"), kBadReply},
        {"NotJson", Ok("<html>busy</html>"), kBadReply},
        {"JsonArray", Ok(R"(["2026-12-25T10:00:00Z"])"), kBadReply},
        {"Status500", failed, "Failed to retrieve the current time from the API: HTTP 500"},
        {"HangsPastTheTimeOut", hang,
         "Failed to retrieve the current time from the API: timed out"},
    };
}

struct ServiceScene : testing::RewardScene {
    TimerGoldenDice* timer = nullptr;

    ServiceScene()
        : RewardScene([this](Node& root) {
              Node& card = ui::AddModal(root, "GoldenDicePanel", {540.0f, 960.0f},
                                        {1000.0f, 1320.0f}, "Golden Dice");
              // There is no mode panel in this scene, so null is passed in its place.
              timer = BuildGoldenDicePanel(*card.Parent(), card, root, nullptr).timer;
              // Short, so the hanging case ends well inside Claim's five-second deadline.
              timer->requestTimeoutSeconds = 0.4;
          }) {
        app.Store().SetString("GoldenLastRewardTime", "12/24/2026 09:00:00");
        // The device clock says only an hour passed; the service decides.
        app.Manual()->SetFromIso("2026-12-24T10:00:00Z");
    }
    // Runs frames until the reply has been handled, giving the server real time.
    void Claim(const std::string& url) {
        timer->API_URL = url;
        // Discards lines logged while opening, so a later TakeNew returns what this claim logged.
        app.GetLog().TakeNew();
        timer->ClaimReward();
        // Measured in real time, because the server runs outside the frame loop. The deadline
        // keeps a request that never finishes from blocking the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (timer->RequestPending() && std::chrono::steady_clock::now() < deadline) {
            app.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_FALSE(timer->RequestPending());
    }
};

class TimeServiceReplies : public ::testing::TestWithParam<ServiceCase> {};

// Runs once per row of Cases: serves the reply, claims once, then compares the dice, the stored
// time and the log.
TEST_P(TimeServiceReplies, GrantOnlyForAValidTimeADayAfterTheLastGrant) {
    const ServiceCase& c = GetParam();
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Route(kPath, c.reply);
    ServiceScene s;
    s.Open();
    s.Claim(server.Url(kPath));
    const std::vector<std::string> lines = s.app.GetLog().TakeNew();
    const bool granted = c.logged.empty();
    EXPECT_EQ(s.Int("GoldenDice"), granted ? 1 : 0);
    EXPECT_EQ(s.app.Store().GetString("GoldenLastRewardTime"), c.storedAfter);
    if (!granted) {
        // The whole line must match, so the reason after the colon counts too.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end()) << c.logged;
    }
    EXPECT_TRUE(s.Toasts().empty()) << "the player is told nothing";
    // One claim makes one request, and a failed reply is not retried.
    EXPECT_EQ(server.Requests(kPath), 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, TimeServiceReplies, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ServiceCase>& info) {
                             // GoogleTest builds the test name from this, so row names must be
                             // unique and keep to letters and digits.
                             return std::string(info.param.name);
                         });

TEST(TimeService, AClosedPortIsARetrievalFailure) {
    std::string url;
    {
        // The server is destroyed at the end of this block, leaving a URL whose port nobody
        // listens on.
        LocalHttpServer gone;
        url = gone.Url(kPath);
    }
    ServiceScene s;
    s.Open();
    s.Claim(url);
    const std::vector<std::string> lines = s.app.GetLog().TakeNew();
    EXPECT_EQ(s.Int("GoldenDice"), 0);
    const std::string prefix = "Failed to retrieve the current time from the API: ";
    // Just the start of the line is compared, since the rest is the connection error's own
    // wording. A result of 0 from rfind with position 0 means the line begins with the prefix.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

TEST(TimeService, TheServiceTimeIsKeptInTheDevicesZone) {
    LocalHttpServer server;
    server.Route(kPath, Ok(Record("2026-12-25T10:00:00Z")));
    ServiceScene s;
    // Set before Open, so the panel works in the +2 hour zone throughout. The service's 10:00 UTC
    // is then stored as 12:00.
    s.app.Manual()->SetUtcOffsetSeconds(2 * 3600);
    s.Open();
    s.Claim(server.Url(kPath));
    EXPECT_EQ(s.Int("GoldenDice"), 1);
    EXPECT_EQ(s.app.Store().GetString("GoldenLastRewardTime"), "12/25/2026 12:00:00");
    // The device clock still reads 12/24 12:00 there: the next period ends a day after the
    // service's time, two days away by the device.
    EXPECT_NEAR(s.timer->TimeUntilNextReward(), 48.0 * 3600.0, 1.0);
}

TEST(TimeService, AReplyAfterTheMenuHasGoneTouchesNothing) {
    LocalHttpServer server;
    CannedReply slow;
    // The request has to be still open when the scene changes, so the server holds back its
    // answer.
    slow.hang = true;
    server.Route(kPath, slow);
    ServiceScene s;
    s.Open();
    s.timer->requestTimeoutSeconds = 0.2;
    s.timer->API_URL = server.Url(kPath);
    s.timer->ClaimReward();
    s.app.Scenes().Register("Elsewhere", [](Node&) {});
    // Replaces the screen that owned the timer, so s.timer must not be used from here on. The loop
    // below asks the app's Http for the pending count instead.
    s.app.Scenes().Load("Elsewhere");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (s.app.Http().PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        s.app.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The request did end, so the zero dice below were checked after its completion and not while
    // it was still waiting.
    EXPECT_EQ(s.app.Http().PendingCount(), 0u);
    EXPECT_EQ(s.Int("GoldenDice"), 0);
}

}  // namespace
}  // namespace korvallo
