// The menu's radio against a station on 127.0.0.1: tuned only when reachable with the music
// on, never sounding with the local track, stopped by the music switch, the radio button or
// leaving the menu, and replaced by the local track when the station fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "core/setting_handler.h"
#include "core/sound/audio_manger_overall.h"
#include "core/sound/radio_stations.h"
#include "menu_fixture.h"
#include "platform/radio/radio_player.h"
#include "platform/support/local_http_server.h"
#include "platform/support/mp3_frames.h"
#include "shell/radio_controls.h"

namespace korvallo::testing {
namespace {

using testsupport::CannedReply;
using testsupport::LocalHttpServer;

// The name the audio layer reports while the local track plays; LocalPlays compares against it.
constexpr const char* kMenuMusic = "sounds/menu_music";
// Only a guard against a hung test.
constexpr auto kWallClockCap = std::chrono::seconds(20);

// Holds the local station server and the helpers that open a menu against it. GoogleTest builds a
// new fixture for each test, so request counts start from zero, while a test that opens several
// menus in a loop shares one server between them.
class MenuRadio : public ::testing::Test {
  protected:
    // Both spellings of the variable are set because HTTP clients differ in which one they read.
    // Without them a proxy configured on the machine could take the loopback requests and the
    // server would not see them.
    void SetUp() override {
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        // A fatal failure here keeps the test body from running, so no test waits on a server that
        // did not start.
        ASSERT_TRUE(server_.Listening());
        server_.Route("/one", testsupport::SilentStation());
        server_.Route("/two", testsupport::SilentStation());
    }

    // The menu with two local stations; `music` -1 leaves the switch absent.
    std::unique_ptr<MenuScreen> Open(int music, bool online = true,
                                     std::vector<std::string> paths = {"/one", "/two"}) {
        // The callback runs inside the MenuScreen constructor, before the Launcher screen loads.
        // Capturing the arguments by reference is therefore sound, and the menu finds the music
        // switch, network state and station list already in place when it opens.
        auto menu = std::make_unique<MenuScreen>([&](App& app) {
            app.Store().SetString("PlayerName", "Ada");
            // Marks the welcome greeting as already given, so it does not come up over the menu
            // during a radio test.
            app.Store().SetInt("WelcomeScreenShowed", 1);
            if (music >= 0) {
                app.Store().SetInt("PlayerMusic", music);
            }
            app.Net().Set(online);
            RadioStations& stations = app.Process().Get<RadioStations>();
            for (const std::string& path : paths) {
                // Order matters: the first path is the station the menu tunes first, and NextRadio
                // and PreviousRadio step through the list in this order.
                stations.list.push_back({"Station " + path, server_.Url(path)});
            }
        });
        return menu;
    }

    // Frames on the wall clock until `done`; false when `within` passes first.
    static bool FramesUntil(MenuScreen& menu, const std::function<bool()>& done,
                            std::chrono::milliseconds within = kWallClockCap) {
        // Sockets work in real time, so the limit is measured on the steady clock and not in the
        // app's frame time.
        const auto deadline = std::chrono::steady_clock::now() + within;
        // The condition is tested before the first frame and before the deadline, so one that
        // already holds costs no frame, and one met by the last frame still counts even if time
        // has just run out.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            menu.app.RunFrame();
            // Leaves the server time to answer between frames instead of spinning through them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static AudioMangerOverall& Sound(MenuScreen& menu) { return *FindAudioMangerOverall(menu.app); }
    // Inside the fixture and its tests this function's name hides the Button widget type. The
    // radio button and the disk are two components on the same RadioPlayer node.
    static RadioPlayerManager& Button(MenuScreen& menu) {
        return *menu.Find("RadioPlayer").GetComponent<RadioPlayerManager>();
    }
    static RadioDiskManger& Disk(MenuScreen& menu) {
        return *menu.Find("RadioPlayer").GetComponent<RadioDiskManger>();
    }
    // True for the menu's own track alone; silence or some other music gives false.
    static bool LocalPlays(MenuScreen& menu) {
        return menu.app.GetAudio().CurrentMusic() == kMenuMusic;
    }

    // A member of the fixture, so it outlives the menus, which are locals of the test bodies; a
    // player still connected is torn down before its server.
    LocalHttpServer server_;
};

TEST_F(MenuRadio, WithTheMusicOnTheMenuTunesInInsteadOfTheLocalTrack) {
    auto menu = Open(1);
    EXPECT_TRUE(FramesUntil(
        *menu, [&] { return server_.Requests("/one") > 0; }, std::chrono::milliseconds(2000)));
    // Waiting for more than 20 decoded frames shows that sound data is really flowing, where a
    // request alone would only show that a connection was tried.
    ASSERT_TRUE(FramesUntil(*menu, [&] { return menu->app.Radio().FramesDecoded() > 20; }));
    EXPECT_EQ(menu->app.Radio().State(), RadioState::kPlaying);
    menu->app.RunFrame();  // the labels follow the player on the next frame
    EXPECT_FALSE(LocalPlays(*menu));
    EXPECT_EQ(Button(*menu).status(), 1);
    EXPECT_TRUE(Disk(*menu).Spinning());
    EXPECT_EQ(menu->TextOf("RadioStatus"), "On air");
    EXPECT_EQ(menu->TextOf("StationName"), "Station /one");

    // Opening the settings panel keeps the station instead of starting the local track.
    menu->launcher->Modeselectpanel->SetActive(false);
    // Hides the mode panel first, as the menu would show one or the other, then opens the
    // settings.
    menu->Find("settingpanel").SetActive(true);
    menu->app.RunFrame();
    EXPECT_FALSE(LocalPlays(*menu));
    EXPECT_TRUE(menu->app.Radio().Active());

    // Music off silences the station too, and its socket closes within a second.
    menu->Find("settingpanel").GetComponent<SettingHandler>()->ToggleMusic();
    // Checked with no frame in between: the player must stop within the ToggleMusic call. The
    // socket may take longer, so its closing is awaited below.
    EXPECT_FALSE(menu->app.Radio().Active());
    EXPECT_FALSE(LocalPlays(*menu));
    EXPECT_TRUE(FramesUntil(
        *menu, [&] { return server_.OpenStreams() == 0; }, std::chrono::milliseconds(1000)));
    EXPECT_FALSE(Disk(*menu).Spinning());
}

TEST_F(MenuRadio, AFreshInstallOrMusicOffTunesNothing) {
    // An absent switch must behave like 0 here, even though the settings panel draws an absent
    // music switch as on. Silence on a fresh install lasts until that panel is opened.
    for (const int music : {-1, 0}) {
        auto menu = Open(music);
        menu->PassCover();
        EXPECT_EQ(server_.Requests("/one"), 0) << music;
        EXPECT_FALSE(menu->app.Radio().Active()) << music;
        EXPECT_FALSE(LocalPlays(*menu)) << music;
        EXPECT_EQ(Button(*menu).status(), 0) << music;
        EXPECT_EQ(menu->TextOf("RadioStatus"), "Radio off") << music;
    }
}

TEST_F(MenuRadio, OfflineTheLocalTrackPlaysAloneAndTheButtonSaysWhy) {
    auto menu = Open(1, false);
    menu->PassCover();
    EXPECT_EQ(server_.Requests("/one"), 0);
    EXPECT_TRUE(LocalPlays(*menu));
    EXPECT_FALSE(menu->app.Radio().Active());
    EXPECT_EQ(menu->TextOf("RadioStatus"), "Radio needs the internet");
    // TakeShown empties the list, so the comparison below sees just the toast caused by the button
    // press and none left from opening the menu.
    menu->app.GetToasts().TakeShown();
    Button(*menu).RadioButtonPressed();
    EXPECT_EQ(menu->app.GetToasts().TakeShown(),
              std::vector<std::string>{"Internet Not Connected"});
    EXPECT_FALSE(menu->app.Radio().Active());
}

TEST_F(MenuRadio, TheDiskOfflineSwitchesTheLocalTrackOrAsksForTheMusic) {
    // Offline the disk acts on the local track. With music on but silent it starts the track and
    // leaves the setting at 1; with the track playing it stops it and writes 0 without a toast;
    // with music off it changes nothing and points to the settings.
    const struct {
        const char* name;
        int music;
        bool localBefore;
        const char* toast;  // or null
        bool localAfter;
        int musicAfter;
    } cases[] = {
        {"music on, silent", 1, false, "Playing Local Music", true, 1},
        {"music on, playing", 1, true, nullptr, false, 0},
        {"music off", 0, false, "Turn on Music from Settings :)", false, 0},
    };
    for (const auto& c : cases) {
        auto menu = Open(c.music, false);
        menu->PassCover();
        // With music on and no network the track is already playing once the cover lifts, so the
        // silent row has to pause it explicitly to reach its starting state.
        if (c.localBefore) {
            Sound(*menu).PlayMusic();
        } else {
            Sound(*menu).PauseMusic();
        }
        menu->app.GetToasts().TakeShown();
        Disk(*menu).ToggleMusic();
        const auto toasts = menu->app.GetToasts().TakeShown();
        if (c.toast != nullptr) {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.name;
        } else {
            EXPECT_TRUE(toasts.empty()) << c.name;
        }
        EXPECT_EQ(LocalPlays(*menu), c.localAfter) << c.name;
        EXPECT_EQ(menu->app.Store().GetInt("PlayerMusic", -1), c.musicAfter) << c.name;
        EXPECT_FALSE(menu->app.Radio().Active()) << c.name;
    }
}

TEST_F(MenuRadio, TheDiskOnlineSwitchesTheStationOnAndOff) {
    auto menu = Open(0);
    menu->PassCover();
    // Online the same press turns the stored switch from 0 to 1 and tunes in, where offline it
    // would refuse and leave the 0 alone.
    Disk(*menu).ToggleMusic();
    EXPECT_EQ(menu->app.Store().GetInt("PlayerMusic", -1), 1);
    ASSERT_TRUE(
        FramesUntil(*menu, [&] { return menu->app.Radio().State() == RadioState::kPlaying; }));
    EXPECT_FALSE(LocalPlays(*menu));
    Disk(*menu).ToggleMusic();
    EXPECT_EQ(menu->app.Store().GetInt("PlayerMusic", -1), 0);
    EXPECT_FALSE(menu->app.Radio().Active());
    EXPECT_FALSE(LocalPlays(*menu));
}

TEST_F(MenuRadio, TheButtonStopsAndStartsAndTheStepsChangeTheStation) {
    auto menu = Open(1);
    ASSERT_TRUE(
        FramesUntil(*menu, [&] { return menu->app.Radio().State() == RadioState::kPlaying; }));
    RadioPlayerManager& radio = Button(*menu);
    // The first press must close the stream and the second must open a fresh one; waiting for zero
    // open streams in between keeps the old connection from passing for the new one.
    radio.RadioButtonPressed();
    EXPECT_EQ(radio.status(), 0);
    EXPECT_TRUE(FramesUntil(
        *menu, [&] { return server_.OpenStreams() == 0; }, std::chrono::milliseconds(1000)));
    radio.RadioButtonPressed();
    EXPECT_EQ(radio.status(), 1);
    ASSERT_TRUE(
        FramesUntil(*menu, [&] { return menu->app.Radio().State() == RadioState::kPlaying; }));

    radio.NextRadio();
    EXPECT_TRUE(FramesUntil(*menu, [&] { return server_.Requests("/two") > 0; }));
    EXPECT_EQ(menu->TextOf("StationName"), "Station /two");
    // With two stations the steps run one, two, one, and stepping back from the first lands on the
    // second again. The label is read straight after the call, so it has to change without waiting
    // for a frame.
    radio.NextRadio();  // wraps round
    EXPECT_EQ(menu->TextOf("StationName"), "Station /one");
    radio.PreviousRadio();
    EXPECT_EQ(menu->TextOf("StationName"), "Station /two");
    // After several quick changes exactly one stream may remain; an abandoned station that kept
    // its socket would hold the count above 1.
    EXPECT_TRUE(FramesUntil(*menu, [&] { return server_.OpenStreams() == 1; }));
}

TEST_F(MenuRadio, AFailingStationGivesWayToTheLocalTrack) {
    // Two ways to fail: a path for which the server has no route, and one that answers with an
    // HTML page instead of audio.
    for (const char* path : {"/missing", "/page"}) {
        CannedReply page;
        page.body = "<html>gone</html>";
        page.headers = {"Content-Type: text/html"};
        server_.Route("/page", page);
        auto menu = Open(1, true, {path});
        ASSERT_TRUE(FramesUntil(*menu, [&] {
            return menu->app.Radio().State() == RadioState::kError;
        })) << path;
        // A separate wait, since the local track may start some frames after the player reports
        // the error.
        ASSERT_TRUE(FramesUntil(*menu, [&] { return LocalPlays(*menu); })) << path;
        EXPECT_EQ(menu->TextOf("RadioStatus"), "Station not answering") << path;
        EXPECT_EQ(Button(*menu).status(), 0) << path;
    }
}

TEST_F(MenuRadio, LeavingTheMenuStopsTheStation) {
    auto menu = Open(1);
    ASSERT_TRUE(
        FramesUntil(*menu, [&] { return menu->app.Radio().State() == RadioState::kPlaying; }));
    menu->app.Scenes().Load("GameOffline");
    menu->app.RunFrame();
    EXPECT_FALSE(menu->app.Radio().Active());
    // The audio output must be released along with the player, or the next screen would inherit an
    // open stream.
    EXPECT_FALSE(menu->app.GetAudio().StreamIsOpen());
    EXPECT_TRUE(FramesUntil(
        *menu, [&] { return server_.OpenStreams() == 0; }, std::chrono::milliseconds(1000)));
}

TEST_F(MenuRadio, NothingPlaysInTheBackgroundAndWhatPlayedComesBack) {
    const struct {
        const char* name;
        bool onlineBefore;
        bool onlineAfter;
        bool radioAfter;  // else the local track
    } cases[] = {
        {"StationBack", true, true, true},
        {"StationUnreachableOnReturn", true, false, false},
        {"LocalTrackBack", false, false, false},
    };
    for (const auto& c : cases) {
        auto menu = Open(1, c.onlineBefore);
        // Each row waits for its own source to be playing, the station or the local track, so that
        // the pause has something to silence.
        ASSERT_TRUE(FramesUntil(*menu, [&] {
            return c.onlineBefore ? menu->app.Radio().State() == RadioState::kPlaying
                                  : LocalPlays(*menu);
        })) << c.name;
        // Counted before the pause; a higher number after the return proves a new connection, not
        // the earlier one counted twice.
        const int requests = server_.Requests("/one");
        menu->app.SetPaused(true);
        EXPECT_FALSE(menu->app.Radio().Active()) << c.name;
        EXPECT_FALSE(LocalPlays(*menu)) << c.name;
        EXPECT_TRUE(FramesUntil(
            *menu, [&] { return server_.OpenStreams() == 0; }, std::chrono::milliseconds(1000)))
            << c.name;
        // The network changes while the app is paused, so the choice between station and local
        // track has to be made from its state on return, not from what played before.
        menu->app.Net().Set(c.onlineAfter);
        menu->app.SetPaused(false);
        EXPECT_EQ(menu->app.Radio().Active(), c.radioAfter) << c.name;
        EXPECT_EQ(LocalPlays(*menu), !c.radioAfter) << c.name;
        if (c.radioAfter) {
            EXPECT_TRUE(FramesUntil(*menu, [&] { return server_.Requests("/one") > requests; }))
                << c.name;
        }
    }
}

TEST_F(MenuRadio, MusicSwitchedOffMeanwhileKeepsTheMenuQuietOnReturn) {
    auto menu = Open(1);
    ASSERT_TRUE(
        FramesUntil(*menu, [&] { return menu->app.Radio().State() == RadioState::kPlaying; }));
    menu->app.SetPaused(true);
    // Written straight to the store, bypassing the settings panel, so no handler stops the music;
    // the menu must read the switch again when it resumes.
    menu->app.Store().SetInt("PlayerMusic", 0);
    menu->app.SetPaused(false);
    EXPECT_FALSE(menu->app.Radio().Active());
    EXPECT_FALSE(LocalPlays(*menu));
}

}  // namespace
}  // namespace korvallo::testing
