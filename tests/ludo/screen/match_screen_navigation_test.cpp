/*
 * Checks pausing, leaving, finishing and sharing on the opened match screen by calling its
 * controller or pressing the back key, then reading panels, scene name, toasts and log. The game's
 * time scale ties these together: pausing a computer match sets it to 0, a running remote match
 * keeps it at 1, and leaving has to bring it back to 1. Leaving takes time, so a test runs the app
 * before it looks at the scene name. Banner calls are watched through a recorder or through the
 * desktop services.
 */
#include <functional>
#include <vector>

#include "ludo/screen/chat_controller.h"
#include "match_screen_fixture.h"
#include "platform/support/back_key.h"
#include "services/desktop/desktop_services.h"
#include "services/platform_services.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::MatchScreen;

// Writes each banner call, in order, to a list the test owns. The list is held by reference
// because the object itself is handed over to the controller and the test keeps only the list to
// read.
struct RecordingBanners : MatchBanners {
    explicit RecordingBanners(std::vector<std::string>& calls) : calls(calls) {}
    void ShowAdaptiveBannerTop(int size) override {
        calls.push_back("ShowAdaptiveBannerTop " + std::to_string(size));
    }
    void HideAdaptiveBannerTop() override { calls.push_back("HideAdaptiveBannerTop"); }
    void HideAdaptiveBannerBottom() override { calls.push_back("HideAdaptiveBannerBottom"); }
    void HideBannerTop() override { calls.push_back("HideBannerTop"); }
    std::vector<std::string>& calls;
};

TEST(MatchScreenPauseTest, PauseFreezesGameTimeWaitsButNotRealTimeOnes) {
    MatchScreen m(Kind::kComputer);
    int gameCalls = 0;
    int realCalls = 0;
    m.gui->Pause();
    EXPECT_TRUE(m.gui->PausePanel->ActiveSelf());
    EXPECT_FLOAT_EQ(m.app.Time().TimeScale(), 0.0f);
    // Both waits are set for 0.5 s while the game is paused. The 2 s that follow are enough for
    // the real-time one, while the other gets no game time at all.
    m.gui->Invoke("game", 0.5, [&] { ++gameCalls; });
    m.gui->InvokeRealtime("real", 0.5, [&] { ++realCalls; });
    m.app.RunFor(2.0);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);
    m.gui->Resume();
    EXPECT_FALSE(m.gui->PausePanel->ActiveSelf());
    // The game wait keeps its full 0.5 s across the pause, so 0.6 s after Resume it has fired
    // once.
    m.app.RunFor(0.6);
    EXPECT_EQ(gameCalls, 1);
}

TEST(MatchScreenPauseTest, TheBackKeyClosesAnOpenChatPanelBeforeItPauses) {
    MatchScreen m(Kind::kRemote);
    ChatController* chat =
        m.app.Scenes().ActiveRoot()->GetComponentInChildren<ChatController>(true);
    ASSERT_NE(chat, nullptr);
    const std::vector<std::function<void()>> opens = {[chat] { chat->openChatWindow(); },
                                                      [chat] { chat->openEmogiWindow(); },
                                                      [chat] { chat->openGIFWindow(); }};
    // Each press has to be used up by the open chat panel. If it also reached the pause handling,
    // the pause panel would open on top within the same press.
    for (const auto& open : opens) {
        open();
        testsupport::PressBackKey(m.app);
        EXPECT_FALSE(chat->TextChatPanel->ActiveSelf());
        EXPECT_FALSE(chat->emogiChatPanel->ActiveSelf());
        EXPECT_FALSE(chat->GIFPanel->ActiveSelf());
        EXPECT_FALSE(m.gui->PausePanel->ActiveSelf()) << "one modal at a time";
    }
    testsupport::PressBackKey(m.app);
    EXPECT_TRUE(m.gui->PausePanel->ActiveSelf()) << "with no chat panel open the key pauses";
}

TEST(MatchScreenPauseTest, ARemoteMatchRunsOnBehindThePauseMenu) {
    MatchScreen m(Kind::kRemote);
    testsupport::PressBackKey(m.app);
    EXPECT_TRUE(m.gui->PausePanel->ActiveSelf());
    // Only the panel opens in a remote match; time is not stopped, unlike in a computer match.
    EXPECT_FLOAT_EQ(m.app.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(m.app.GetAudio().Played().empty());
    // Leaving a remote match asks first.
    m.gui->LoadMainMenu();
    EXPECT_TRUE(m.gui->OnlineQuitPanel->ActiveSelf());
    m.app.RunFor(2.0);
    EXPECT_EQ(m.Scene(), "GameOffline");
}

TEST(MatchScreenPauseTest, LeavingAlwaysReachesTheSplashScreenInNormalTime) {
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(MatchScreen&)> leave;
    };
    // The cases start from running time, from a pause and from time frozen by hand. The last one
    // asks to leave three times, and the repeats must not upset the leave already under way.
    const Case cases[] = {
        {"menu from pause", Kind::kComputer,
         [](MatchScreen& m) {
             m.gui->Pause();
             m.gui->LoadMainMenu();
         }},
        {"offline leave while frozen", Kind::kPassAndPlay,
         [](MatchScreen& m) {
             m.gui->Pause();
             m.gui->LoadMainMenuOffline();
         }},
        {"remote leave after the end froze time", Kind::kRemote,
         [](MatchScreen& m) {
             m.app.Time().SetTimeScale(0.0f);
             m.gui->LoadMainMenuOnline();
         }},
        {"twice", Kind::kComputer,
         [](MatchScreen& m) {
             m.gui->LoadMainMenu();
             m.gui->LoadMainMenu();
             m.gui->LoadMainMenuOffline();
         }},
    };
    for (const Case& c : cases) {
        MatchScreen m(c.kind);
        c.leave(m);
        // Game time may stand at 0 when the leave begins, so a leave that waited on game time
        // without restoring the scale would never reach the splash screen.
        m.app.RunFor(2.0);
        EXPECT_EQ(m.Scene(), "Splash") << c.name;
        EXPECT_FLOAT_EQ(m.app.Time().TimeScale(), 1.0f) << c.name;
    }
}

TEST(MatchScreenPauseTest, RestartDuringAPausedMoveStartsTheMatchAfresh) {
    MatchScreen m(Kind::kComputer);
    m.game->RollDice(0);
    // Stops 0.2 s after the roll, so the pause and restart come while it is still being played
    // out.
    m.app.RunFor(0.2);
    m.gui->Pause();
    m.gui->Restart();
    EXPECT_FALSE(m.gui->PausePanel->ActiveSelf());
    m.app.RunFor(1.0);
    EXPECT_EQ(m.Scene(), "GameOffline");
    // Restart loaded the scene again, so game and gui have to be looked up afresh before they are
    // read.
    m.Bind();
    EXPECT_FLOAT_EQ(m.app.Time().TimeScale(), 1.0f);
    // The scene name is the same before and after a restart, so the empty held roll is what shows
    // that nothing was carried over.
    EXPECT_EQ(m.game->HeldRoll(), 0);
}

TEST(MatchScreenPauseTest, BannersShowWhenTheScreenShowsAndAllHideWhenItGoes) {
    MatchScreen m(Kind::kComputer);
    std::vector<std::string> calls;
    // The recorder goes in after the screen has opened, so the first showing is not in the list.
    // Hiding and showing the node below produces the calls to compare.
    m.gui->SetBanners(std::make_unique<RecordingBanners>(calls));
    // The lists are compared whole, so the order counts and a repeated hide fails the test.
    const std::vector<std::string> hides = {"HideAdaptiveBannerTop", "HideAdaptiveBannerBottom",
                                            "HideBannerTop"};
    m.gui->GetNode().SetActive(false);
    EXPECT_EQ(calls, hides);
    calls.clear();
    m.gui->GetNode().SetActive(true);
    EXPECT_EQ(calls, std::vector<std::string>{"ShowAdaptiveBannerTop 60"});
    calls.clear();
    // Loading another scene must hide the banners just as hiding the node does.
    m.app.Scenes().Load("Splash");
    m.app.RunFrame();
    EXPECT_EQ(calls, hides);
}

TEST(MatchScreenFinishTest, TheRemoteOpponentAlwaysDeclinesARematch) {
    for (int vibration : {1, 0}) {
        MatchScreen m(Kind::kRemote, 2,
                      [&](App& app) { app.Store().SetInt("PlayerVibration", vibration); });
        // Empties both lists first, so what is read below comes from the rematch call alone.
        m.app.GetToasts().TakeShown();
        m.app.GetVibration().TakeGiven();
        m.gui->rematch();
        EXPECT_EQ(m.app.GetToasts().TakeShown(),
                  std::vector<std::string>{"Other player has left!"});
        EXPECT_EQ(m.app.GetVibration().TakeGiven().size(), vibration == 1 ? 1u : 0u);
        // The button is switched off after the refusal, so the player cannot ask again.
        EXPECT_FALSE(m.gui->rematchbutton->Interactable());
        EXPECT_EQ(m.Scene(), "GameOffline");
    }
}

TEST(MatchScreenPauseTest, TheAutoplayBannerLeavesTheGemCounterInSight) {
    MatchScreen m(Kind::kRemote);
    const RectF gems = m.Find("GemCounter").World().rect;
    const RectF banner = m.Find("AutoPlayPanel").World().rect;
    const RectF both = Intersect(gems, banner);
    // The rectangles are apart when either side of their intersection is zero or less, so touching
    // edges are allowed.
    EXPECT_TRUE(both.w <= 0.0f || both.h <= 0.0f);
}

TEST(MatchScreenFinishTest, TheFinishPanelButtonsDoNotOverlap) {
    const struct {
        Kind kind;
        const char* panel;
        const char* middle;
    } cases[] = {
        {Kind::kComputer, "FinishPanelOffline", "PlayAgainButton"},
        {Kind::kRemote, "FinishPanelOnline", "rematchbutton"},
    };
    for (const auto& c : cases) {
        MatchScreen m(c.kind);
        Node& card = *m.Find(c.panel).Find("Card");
        const RectF share = card.Find("ShareButton")->World().rect;
        const RectF middle = card.Find(c.middle)->World().rect;
        const RectF home = card.Find("HomeButton")->World().rect;
        // The buttons must run share, middle, home from left to right. Only horizontal positions
        // are compared, and edges may touch.
        EXPECT_LE(share.x + share.w, middle.x) << c.panel;
        EXPECT_LE(middle.x + middle.w, home.x) << c.panel;
    }
}

// The panel reads as the player's own result: the status above the crowned winner, and a line
// under the coins that says what the player won or lost, whoever is crowned.
TEST(MatchScreenFinishTest, TheFinishPanelSaysWhatThePlayerWonOrLost) {
    const struct {
        Kind kind;
        const char* panel;
        const char* status;
        const char* coins;  // what the match writes on its coin label
        bool coinsShown;
        const char* note;
    } cases[] = {
        {Kind::kRemote, "FinishPanelOnline", "You Won", "1,000", true, "The pot is yours!"},
        {Kind::kRemote, "FinishPanelOnline", "You Lose", "1,000", true,
         "Your stake of 500 went to the winner"},
        {Kind::kComputer, "FinishPanelOffline", "You Won", "1,000", true, "Coins won"},
        {Kind::kComputer, "FinishPanelOffline", "You Lose", "0", true, "No coins this time"},
        {Kind::kPassAndPlay, "FinishPanelOffline", "You Won", "0", false,
         "A free match: no coins at stake"},
    };
    for (const auto& c : cases) {
        MatchScreen m(c.kind);
        // The online losing note names this stake, so it is set here and not left to the fixture's
        // default.
        EnsureAdsManager(m.app).Context().betamount = 500;
        Node& panel = m.Find(c.panel);
        Node& card = *panel.Find("Card");
        const bool online = c.kind == Kind::kRemote;
        // The status and coin texts are written before the panel turns on, as the match would do
        // it. The note is read a frame later and has to agree with them: "You Lose" online with a
        // bet of 500 gives "Your stake of 500 went to the winner".
        card.FindDeep(online ? "WinstatusOnline" : "WinstatusOffline")
            ->GetComponent<Text>()
            ->SetText(c.status);
        m.game->Views().finishCoins->SetText(c.coins);
        panel.SetActive(true);
        m.app.RunFrame();
        const std::string what = std::string(c.panel) + " " + c.status;
        EXPECT_EQ(card.FindDeep("ResultNote")->GetComponent<Text>()->GetText(), c.note) << what;
        Node& pill = *card.FindDeep("Coins");
        // The coin pill disappears in a free match, yet its label still holds the "0" that was
        // written.
        EXPECT_EQ(pill.ActiveInHierarchy(), c.coinsShown) << what;
        EXPECT_EQ(pill.FindDeep(online ? "WinnerBetCoinsonline" : "WinnerCoinsOffline")
                      ->GetComponent<Text>()
                      ->GetText(),
                  c.coins)
            << what;
        const RectF status =
            card.FindDeep(online ? "WinstatusOnline" : "WinstatusOffline")->World().rect;
        const RectF winner =
            card.FindDeep(online ? "WinnerNameonline" : "WinnerNameOffline")->World().rect;
        // Y grows downwards, so the bottom edge of the status has to lie above the top of the
        // winner's name.
        EXPECT_LT(status.y + status.h, winner.y) << what;
        const RectF body = card.World().rect;
        const RectF home = card.FindDeep("HomeButton")->World().rect;
        EXPECT_LT(home.y + home.h, body.y + body.h) << what << ": the buttons stay on the card";
    }
}

// Whether a finger at the centre of `target` reaches it (or something inside it).
bool Reaches(App& app, Node& target) {
    // Starts at the topmost node under the point and climbs through its parents, so a label inside
    // the button counts as the button. A panel lying over the target is not inside it, and the
    // climb ends at the root without a match.
    for (Node* hit = app.Input().TopmostAt(target.World().rect.Center()); hit != nullptr;
         hit = hit->Parent()) {
        if (hit == &target) {
            return true;
        }
    }
    return false;
}

TEST(MatchScreenPauseTest, ThePauseAndFinishPanelsShowOverAnOpenProfile) {
    MatchScreen m(Kind::kComputer);
    // The profile opens first, so the pause and finish panels have to come out on top of a panel
    // that is already showing.
    m.Find("ProfileButton1").GetComponent<Button>()->Click();
    m.app.RunFrame();
    ASSERT_TRUE(m.Find("UserProfilePanel").ActiveInHierarchy());
    m.gui->Pause();
    m.app.RunFrame();
    EXPECT_TRUE(Reaches(m.app, *m.Find("PausePanel").Find("Card/ResumeButton")));
    // The pause panel has to close first, or it could take the touch meant for the finish panel.
    m.gui->Resume();
    m.Find("FinishPanelOffline").SetActive(true);
    m.app.RunFrame();
    EXPECT_TRUE(Reaches(m.app, *m.Find("FinishPanelOffline").Find("Card/HomeButton")));
}

TEST(MatchScreenFinishTest, ShareSendsTheListingLinkAsPlainText) {
    MatchScreen m(Kind::kComputer);
    m.gui->shareFromFinishscreen();
    // The share leaves a line in the log, so the message and the link can be checked as one piece
    // of text.
    EXPECT_TRUE(
        m.app.GetLog().Contains("Share: Share | I am playing Zentaro, Availabe on : "
                                "https://play.google.com/store/apps/details?id=com.korvallo.ludo"));
}

TEST(MatchScreenFinishTest, ALinkThePlatformCannotServeShowsAToastInstead) {
    // A link is refused for its scheme, for being empty or for a space inside it.
    for (const char* link :
         {"javascript:alert(1)", "", "https://example.com/a b", "file:///etc/passwd"}) {
        MatchScreen m(Kind::kComputer);
        m.gui->storeListing = link;
        m.app.GetToasts().TakeShown();
        m.gui->shareFromFinishscreen();
        EXPECT_EQ(m.app.GetToasts().TakeShown(),
                  std::vector<std::string>{"Sharing is not available"})
            << link;
        // The toast replaces the share, so no share line may appear beside it.
        EXPECT_FALSE(m.app.GetLog().Contains("Share: ")) << link;
    }
}

TEST(MatchScreenPauseTest, AFinishedRemoteMatchStaysFrozenBehindThePauseMenu) {
    MatchScreen m(Kind::kRemote);
    // Sets up the state of a finished match by hand: the flag is on and time stands still. Resume
    // must then leave the scale at 0 instead of putting it back to 1, and only leaving restores
    // normal time.
    m.Context().GameFinished = true;
    m.app.Time().SetTimeScale(0.0f);
    m.gui->Pause();
    m.gui->Resume();
    EXPECT_FLOAT_EQ(m.app.Time().TimeScale(), 0.0f);
    m.gui->LoadMainMenuOnline();
    m.app.RunFor(1.0);
    EXPECT_EQ(m.Scene(), "Splash");
    EXPECT_FLOAT_EQ(m.app.Time().TimeScale(), 1.0f);
}

TEST(MatchScreenFinishTest, FinishBadgesFollowTheWinner) {
    struct Case {
        int won;
        const char* winnerBadge;
        const char* loserBadge;
    };
    // The player's own badge is 4 and the opponent's 11. A won value of 1 puts 4 on the winner's
    // side, and 0 swaps the two.
    for (const Case& c :
         {Case{1, "shop/Badges/4", "shop/Badges/11"}, Case{0, "shop/Badges/11", "shop/Badges/4"}}) {
        MatchScreen m(Kind::kRemote, 2, [](App& app) {
            app.Store().SetInt("BadgeNum", 4);
            app.Store().SetInt("badgeOther", 11);
        });
        m.gui->LoadBadgesForGameFinishPanel(c.won);
        EXPECT_EQ(m.gui->WinnerBorderImageonline->Sprite(), c.winnerBadge);
        EXPECT_EQ(m.gui->LooserBorderImageonline->Sprite(), c.loserBadge);
    }
}

TEST(MatchScreenFinishTest, EachHomeArrivalRunsItsOwnFiveSecondCelebration) {
    MatchScreen m(Kind::kComputer);
    // Stops the match's own tasks, so the two calls below are meant to be the only celebrations.
    m.game->StopAllTasks();
    m.gui->WinParticleOn();
    EXPECT_TRUE(m.gui->WinParticle->ActiveSelf());
    m.app.RunFor(2.0);
    m.gui->WinParticleOn();
    // The first run ends 5 s after it began and the second would end at 7 s. At 5.1 s the effect
    // is already hidden.
    m.app.RunFor(3.1);
    // The first step's end hides the effect while the second still counts.
    EXPECT_FALSE(m.gui->WinParticle->ActiveSelf());
}

}  // namespace
}  // namespace korvallo

namespace korvallo::testing {
namespace {

TEST(MatchScreenPauseTest, TheAdvertisingAdapterShowsTheTopBannerWhileTheScreenIsOpen) {
    PlatformServices* services = nullptr;
    // The services go in through the callback because the screen has to find them while it is
    // being built. The pointer is kept so the test can ask about the banner later.
    MatchScreen m(Kind::kComputer, 2, [&services](App& app) {
        SimulatorConfig config;
        config.loadSeconds = 0.3;
        services = &InstallDesktopServices(app, config, 1);
    });
    // A simulated advert takes 0.3 s to load, so after 1 s the banner has had time to appear.
    m.app.RunFor(1.0);
    EXPECT_TRUE(services->Ads().BannerShown(BannerSlot::kAdaptiveTop));
    // Loading the splash screen takes the match screen away, and its banner must go with it.
    m.app.Scenes().Load("Splash");
    m.app.RunFrame();
    EXPECT_FALSE(services->Ads().BannerShown(BannerSlot::kAdaptiveTop));
}

}  // namespace
}  // namespace korvallo::testing
