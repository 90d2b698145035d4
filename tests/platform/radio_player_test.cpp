// The radio against a station on 127.0.0.1: it asks at once, plays what it decodes, holds a
// fast sender instead of buffering it, closes the socket when stopped, and every broken
// station ends in the error state with its reason.
#include "platform/radio/radio_player.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/support/local_http_server.h"
#include "platform/support/mp3_frames.h"

namespace korvallo {
namespace {

using testsupport::CannedReply;
using testsupport::LocalHttpServer;
using testsupport::SilentMp3;

// Only a guard against a hung test; a missed deadline is a failure, not a measurement.
constexpr auto kWallClockCap = std::chrono::seconds(20);

class RadioPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server_.Listening());
        log_.SetEcho(false);
        RadioLimits limits;
        limits.connectSeconds = 2.0;
        limits.stallSeconds = 1;
        radio_.SetLimits(limits);
    }

    // One frame of the loop: the client's poll, then the radio's, `frameSeconds` apart.
    void Frame(double frameSeconds = 1.0 / 60.0) {
        http_.Poll();
        radio_.Poll(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Runs frames until `done` holds; false when `within` (wall clock) passes first.
    bool FramesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds within = kWallClockCap) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
        }
        return true;
    }

    LocalHttpServer server_;
    Reachability net_;
    Log log_;
    HttpClient http_{&net_};
    Audio audio_;
    RadioPlayer radio_{http_, audio_, log_};
};

TEST_F(RadioPlayerTest, PlaysAStationAndClosesItsSocketWhenStopped) {
    server_.Route("/live", testsupport::SilentStation());
    radio_.Play(server_.Url("/live"));
    EXPECT_EQ(radio_.State(), RadioState::kConnecting);

    // The request leaves within two seconds of the start.
    EXPECT_TRUE(FramesUntil([&] { return server_.Requests("/live") > 0; },
                            std::chrono::milliseconds(2000)));
    ASSERT_TRUE(FramesUntil([&] { return radio_.FramesDecoded() >= 60; }));
    EXPECT_EQ(radio_.State(), RadioState::kPlaying);
    EXPECT_GE(radio_.BytesReceived(), 60 * testsupport::kMp3FrameBytes);
    EXPECT_TRUE(audio_.StreamIsOpen());
    bool opened = false;
    for (const auto& line : audio_.Played()) {
        opened = opened || line == "stream open 44100 1";
    }
    EXPECT_TRUE(opened);

    radio_.Stop();
    EXPECT_EQ(radio_.State(), RadioState::kStopped);
    EXPECT_FALSE(audio_.StreamIsOpen());
    // The station sees its listener leave within a second.
    EXPECT_TRUE(
        FramesUntil([&] { return server_.OpenStreams() == 0; }, std::chrono::milliseconds(1000)));
    const auto frames = radio_.FramesDecoded();
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(radio_.FramesDecoded(), frames);
}

TEST_F(RadioPlayerTest, AFastStationIsHeldOnceTwoSecondsWaitUnheard) {
    server_.Route("/live", testsupport::SilentStation());
    radio_.Play(server_.Url("/live"));
    // Frames with no time passing: nothing is heard, so the player must stop reading once
    // two seconds (77 frames) wait unheard.
    auto still = [&] {
        http_.Poll();
        radio_.Poll(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto deadline = std::chrono::steady_clock::now() + kWallClockCap;
    while (radio_.FramesDecoded() < 77 && std::chrono::steady_clock::now() < deadline) {
        still();
    }
    for (int i = 0; i < 300; ++i) {
        still();
    }
    // Two seconds are 77 frames; what the client had read before the hold may follow, never
    // a flood.
    const auto held = radio_.FramesDecoded();
    EXPECT_GE(held, 77u);
    EXPECT_LT(held, 400u);
    EXPECT_EQ(radio_.State(), RadioState::kPlaying);

    // As time passes the sound is heard and reading resumes.
    ASSERT_TRUE(FramesUntil([&] { return radio_.FramesDecoded() > held + 40; }));
    EXPECT_EQ(radio_.State(), RadioState::kPlaying);
}

TEST_F(RadioPlayerTest, EveryBrokenStationEndsInTheErrorStateWithItsReason) {
    CannedReply html;
    html.body = "<html><body>Station offline</body></html>";
    html.headers = {"Content-Type: text/html"};

    // Thirty frames, then the station hangs up.
    CannedReply dropped;
    dropped.body = SilentMp3(30);
    dropped.headers = {"Content-Type: audio/mpeg"};
    dropped.sendLength = false;

    CannedReply noise;
    noise.body = std::string(4096, 'x');
    noise.headers = {"Content-Type: audio/mpeg"};
    noise.endless = true;

    CannedReply bigHeader = testsupport::SilentStation();
    bigHeader.headers.push_back("X-Padding: " + std::string(64 * 1024, 'a'));

    CannedReply hang;
    hang.hang = true;

    server_.Route("/html", html);
    server_.Route("/dropped", dropped);
    server_.Route("/noise", noise);
    server_.Route("/big-header", bigHeader);
    server_.Route("/hang", hang);

    const struct {
        const char* name;
        std::string url;
        const char* reason;  // part of Error()
    } cases[] = {
        {"not found", server_.Url("/missing"), "HTTP 404"},
        {"a web page", server_.Url("/html"), "not a sound stream"},
        {"dropped mid-stream", server_.Url("/dropped"), "the stream ended"},
        {"bytes that are not sound", server_.Url("/noise"), "no sound"},
        {"oversized header", server_.Url("/big-header"), "headers too large"},
        {"a station that never answers", server_.Url("/hang"), "timed out"},
        {"a closed port", LocalHttpServer::ClosedUrl("/live"), ""},
        {"not a web address", "file:///etc/passwd", "unsupported address"},
    };
    for (const auto& c : cases) {
        radio_.Play(c.url);
        EXPECT_TRUE(FramesUntil([&] { return radio_.State() == RadioState::kError; })) << c.name;
        EXPECT_NE(radio_.Error().find(c.reason), std::string::npos)
            << c.name << ": " << radio_.Error();
        EXPECT_FALSE(audio_.StreamIsOpen()) << c.name;
    }
    // Nothing of the failed stations is left open.
    EXPECT_TRUE(FramesUntil([&] { return server_.OpenStreams() == 0; }));
    EXPECT_EQ(http_.PendingCount(), 0u);
}

TEST_F(RadioPlayerTest, OfflineOrLosingTheNetworkIsAnError) {
    server_.Route("/live", testsupport::SilentStation());
    net_.Set(false);
    radio_.Play(server_.Url("/live"));
    ASSERT_TRUE(FramesUntil([&] { return radio_.State() == RadioState::kError; }));
    EXPECT_EQ(radio_.Error(), "offline");
    EXPECT_EQ(server_.Requests("/live"), 0);

    net_.Set(true);
    radio_.Play(server_.Url("/live"));
    ASSERT_TRUE(FramesUntil([&] { return radio_.State() == RadioState::kPlaying; }));
    net_.Set(false);
    ASSERT_TRUE(FramesUntil([&] { return radio_.State() == RadioState::kError; }));
    EXPECT_EQ(radio_.Error(), "offline");
    EXPECT_FALSE(audio_.StreamIsOpen());
}

TEST_F(RadioPlayerTest, TuningAgainReplacesTheStationAndDropsTheOldOnesEnd) {
    server_.Route("/one", testsupport::SilentStation());
    server_.Route("/two", testsupport::SilentStation());
    radio_.Play("not a url");  // refused; its end arrives in a later frame
    radio_.Play(server_.Url("/one"));
    ASSERT_TRUE(FramesUntil([&] { return radio_.State() == RadioState::kPlaying; }));
    radio_.Play(server_.Url("/two"));
    ASSERT_TRUE(FramesUntil([&] { return radio_.State() == RadioState::kPlaying; }));
    EXPECT_EQ(radio_.Url(), server_.Url("/two"));
    EXPECT_TRUE(FramesUntil([&] { return server_.OpenStreams() == 1; }));
}

}  // namespace
}  // namespace korvallo
