/*
 * Plays snakes matches and menus through their real scenes in a headless App, then checks the
 * nodes, the labels and the store. A Screen writes the stored choices, registers the scenes, loads
 * one and runs a frame, in that order, because the scenes take their mode, names and stakes from
 * the store. Tests then plan die faces, tap the dice or call a menu component, and run simulated
 * time until the result can be read. Scene changes, rolls and slides need frames to finish, so a
 * check made straight after a call sees only its immediate effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/bet_ledger.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "services/desktop/desktop_services.h"
#include "services/service_fixture.h"
#include "snakes/bet_ladder.h"
#include "snakes/follow_the_path.h"
#include "snakes/game_control.h"
#include "snakes/match_overlays.h"
#include "snakes/menu_components.h"
#include "snakes/scene_changer.h"
#include "snakes/snakes_dice.h"
#include "snakes/snakes_scenes.h"

namespace korvallo::snakes {
namespace {

// One Snakes-and-Ladders screen in a fresh App, with the stored values given before it opens.
struct Screen {
    App app;

    // The callback runs after the default name is stored, so it can replace or delete that name,
    // and before the scene loads, so the scene opens with its values. The fixed seed makes the
    // random draws repeat from run to run.
    Screen(const std::string& scene, std::function<void(SettingsStore&)> before = {}) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(7);
        app.Store().SetString("PlayerName", "Ada");
        if (before) {
            before(app.Store());
        }
        RegisterSnakesScenes(app);
        app.Scenes().Register("Launcher", [](Node&) {});
        app.Scenes().Load(scene);
        // The loaded scene takes over during this frame; the helpers below search the active scene
        // and need it in place.
        app.RunFrame();
    }
    Node& Find(const std::string& name) {
        Node* node = app.Scenes().ActiveRoot()->FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    template <typename T>
    T& Get() {
        T* c = app.Scenes().ActiveRoot()->GetComponentInChildren<T>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    std::string TextOf(const std::string& name) {
        return Find(name).GetComponent<Text>()->GetText();
    }
    GameControl& Control() { return Get<GameControl>(); }
    Dice& TheDice() { return Get<Dice>(); }
    int Coins() { return app.Store().GetInt("Coins", 0); }
    // The face is queued before the tap, so the roll that the tap starts can use it instead of a
    // random one.
    void Throw(int face) {
        TheDice().plannedFaces.push_back(face);
        TheDice().OnDiceTapped();
    }
    // Player 1 throws the last two squares and the finish has shown.
    void WinAsPlayerOne() {
        app.RunFor(0.6);
        // The position is dereferenced without a check, so the literal has to be one the parser
        // accepts. From 98 the planned 2 lands exactly on 100.
        Control().LoadPosition(*ParseMatchState("p1=98 p2=10 turn=1"));
        Throw(2);
        Settle();
        // Settle returns as soon as the match is over and the pawns are still, so the finish panel
        // needs this extra time to appear.
        app.RunFor(3.0);
    }
    // Runs frames until the player on turn may throw again (or the match ends).
    void Settle(double limit = 30.0) {
        // The limit counts simulated seconds, and reaching it returns without a failure, so the
        // caller's own checks have to notice. A frame runs before the first test, so a tap made
        // just before the call gets a chance to start its roll.
        for (double t = 0.0; t < limit; t += App::kHeadlessFrameSeconds) {
            app.RunFrame();
            // rollAllowed stays false while the computer is on turn, so in a computer match this
            // waits until the person may throw again. The pawns must be at rest too, because tests
            // compare their positions afterwards.
            if (!TheDice().Rolling() && (Control().rollAllowed || Control().gameOver) &&
                !Control().player1->Sliding() && !Control().player2->Sliding()) {
                return;
            }
        }
    }
};

// A match between two people at one device, with both names given.
void Offline(SettingsStore& s) {
    s.SetInt("Computer", 0);
    s.SetInt("OnlineWin", 0);
    s.SetInt("ActivePlayer", 2);
    s.SetString("PlayerOneName", "Ada");
    s.SetString("PlayerTwoName", "Bo");
}

TEST(SnakesMatchScreenTest, AFirstThreeClimbsToTwentyFourAndRestsExactlyThereAfterALongFrame) {
    Screen screen("MainOffline", Offline);
    screen.Throw(3);
    FollowThePath& pawn = *screen.Control().player1;
    // Walks the pawn to the foot on square 3; sliding starts only when it has got there.
    for (int i = 0; i < 600 && !pawn.Sliding(); ++i) {
        screen.app.RunFrame();
    }
    ASSERT_TRUE(pawn.Sliding());
    // One frame longer than the whole slide: the lerp alone would stop short of the square.
    screen.app.RunFrame(0.3);
    // The first long frame leaves the pawn partway up the ladder, and this one carries it past the
    // end of the slide.
    screen.app.RunFrame(1.4);
    screen.app.RunFrame();
    EXPECT_FALSE(pawn.Sliding());
    // Compared exactly and not within a tolerance, so the pawn has to be set onto the square, not
    // merely brought near it.
    EXPECT_EQ(pawn.GetNode().Position(), pawn.waypoints[24]);
    EXPECT_EQ(pawn.Square(), 24);
    EXPECT_EQ(screen.Control().player1StartWaypoint, 24);
    EXPECT_EQ(screen.Control().whosTurn, 2);
}

TEST(SnakesMatchScreenTest, ASnakeShowsTheReactionWhileItSlidesAndAVoidSixPassesTheTurn) {
    Screen screen("MainOffline", Offline);
    // Player 1 lands on the head at 97 and slides to 40, while player 2 waits on 98 for the void
    // throw.
    screen.Control().LoadPosition(*ParseMatchState("p1=95 p2=98 turn=1"));
    screen.Throw(2);
    bool reacted = false;
    for (int i = 0; i < 600 && !screen.Control().rollAllowed; ++i) {
        screen.app.RunFrame();
        // The reaction is visible only during the slide, so it is remembered from frame to frame;
        // a look at the end would miss it.
        reacted = reacted || screen.Shown("P1Emoji");
    }
    screen.Settle();
    EXPECT_TRUE(reacted);
    EXPECT_FALSE(screen.Shown("P1Emoji"));
    EXPECT_EQ(screen.Control().State().SquareOf(1), 40);
    EXPECT_EQ(screen.Control().player1->GetNode().Position(),
              screen.Control().player1->waypoints[40]);
    // Player 2 on 98 throws a 6: void, and the 6 earns nothing.
    screen.Throw(6);
    screen.Settle();
    EXPECT_EQ(screen.Control().State().SquareOf(2), 98);
    EXPECT_EQ(screen.Control().whosTurn, 1);
    EXPECT_TRUE(screen.Shown("P1Move"));
    EXPECT_FALSE(screen.Shown("P2Move"));
}

TEST(SnakesMatchScreenTest, AUsableSixThrowsAgainAndTheComputerTakesItsExtraThrowAlone) {
    Screen screen("ComputerSingle", [](SettingsStore& s) {
        s.SetInt("Computer", 1);
        s.SetInt("OnlineWin", 0);
    });
    // From the start a 6 lands on plain square 6 and keeps the turn with the person.
    screen.Throw(6);
    screen.Settle();
    EXPECT_EQ(screen.Control().whosTurn, 1);
    EXPECT_TRUE(screen.Shown("P1Move"));
    EXPECT_TRUE(screen.Shown("Timer1"));
    // The computer throws a 6 and then a 2 without the person tapping; meanwhile taps do nothing.
    screen.TheDice().plannedFaces = {1, 6, 2};
    screen.TheDice().OnDiceTapped();
    int computerRolls = 0;
    bool wasRolling = false;
    for (int i = 0; i < 60 * 8; ++i) {
        screen.app.RunFrame();
        const bool rolling = screen.TheDice().Rolling();
        // Counts only the frame in which a roll begins, so a roll that lasts many frames counts
        // once.
        if (rolling && !wasRolling && screen.Control().whosTurn == 2) {
            ++computerRolls;
        }
        wasRolling = rolling;
        if (screen.Control().whosTurn == 2) {
            EXPECT_FALSE(screen.Control().rollAllowed);
        }
    }
    EXPECT_EQ(computerRolls, 2);
    EXPECT_EQ(screen.Control().State().SquareOf(2), 8);
    EXPECT_EQ(screen.Control().whosTurn, 1);
}

TEST(SnakesMatchScreenTest, AnIdlePlayersCountdownThrowsAfterTenSecondsAndEveryRollStopsBoth) {
    Screen screen("MainOffline", Offline);
    ASSERT_TRUE(screen.Shown("Timer1"));
    // Checks both sides of the limit: nothing rolls after 10.0 seconds, and a roll is under way
    // 0.2 seconds later.
    screen.app.RunFor(10.0);
    EXPECT_FALSE(screen.TheDice().Rolling());
    screen.app.RunFor(0.2);
    EXPECT_TRUE(screen.TheDice().Rolling());
    EXPECT_FALSE(screen.Shown("Timer1"));
    EXPECT_FALSE(screen.Shown("Timer2"));
    // While the pawn walks no countdown runs, so no second throw can start mid-move.
    for (int i = 0; i < 200 && !screen.Control().rollAllowed; ++i) {
        screen.app.RunFrame();
        if (!screen.TheDice().Rolling()) {
            EXPECT_FALSE(screen.Shown("Timer1") && screen.Shown("Timer2"));
        }
    }
}

TEST(SnakesMatchScreenTest, ARemoteWinPaysThePotOnceAndNamesTheWinner) {
    Screen screen("OnlineBot", [](SettingsStore& s) {
        s.SetInt("Computer", 1);
        s.SetInt("OnlineWin", 1);
        s.SetInt("Coins", 100);
        s.SetInt("TotalCoins", 100);
        s.SetInt("SnakeCoinValue", 500);
        s.SetInt("TotalBetMoneySAndL", 1000);
        s.SetInt("OnlineBotProfileNumber", 3);
        // Puts a match into the bet ledger. Without one the win would pay nothing, whatever pot is
        // stored.
        AdoptBetMatch(s, BetGame::kSnakes, 500);
    });
    screen.WinAsPlayerOne();
    EXPECT_TRUE(screen.Shown("GameOverUI"));
    EXPECT_EQ(screen.TextOf("WinText"), "Ada Win");
    // The 100 coins in hand plus the pot of 1000. The stake is not taken again, and TotalCoins has
    // to move by the same amount.
    EXPECT_EQ(screen.Coins(), 1100);
    EXPECT_EQ(screen.app.Store().GetInt("TotalCoins", 0), 1100);
    EXPECT_EQ(screen.app.Store().GetInt("GamesWon", 0), 1);
    EXPECT_FALSE(screen.Shown("Timer1"));
    EXPECT_FALSE(screen.Shown("Timer2"));
    // The dice is greyed out and a tap does nothing.
    screen.TheDice().OnDiceTapped();
    EXPECT_FALSE(screen.TheDice().Rolling());
}

// The remote screen opened again after its match paid (or opened without a stake) plays, but
// its win pays nothing: the pot belongs to one match in the bet ledger.
TEST(SnakesMatchScreenTest, ARemoteScreenWithoutAMatchInPlayPaysNothing) {
    for (const bool paidBefore : {true, false}) {
        Screen screen("OnlineBot", [paidBefore](SettingsStore& s) {
            s.SetInt("Computer", 1);
            s.SetInt("OnlineWin", 1);
            s.SetInt("Coins", 100);
            s.SetInt("TotalBetMoneySAndL", 1000);
            if (paidBefore) {
                // Adopts a match and pays it at once, so the screen opens with its pot already
                // spent. The other pass never adopts a match at all.
                PayBetMatch(s, AdoptBetMatch(s, BetGame::kSnakes, 500), 1000, 1000);
            }
        });
        // Read after opening, because in the first pass the early payment may already have changed
        // the stored 100.
        const int coins = screen.Coins();
        screen.WinAsPlayerOne();
        EXPECT_TRUE(screen.Shown("GameOverUI"));
        EXPECT_EQ(screen.Coins(), coins) << paidBefore;
        EXPECT_EQ(screen.app.Store().GetInt("GamesWon", 0), 0);
        EXPECT_FALSE(screen.Shown("WonCoins"));
    }
}

// A guest who never chose a name plays and wins under the name the menus show for them.
TEST(SnakesMatchScreenTest, AGuestWithoutANameIsShownAndWinsAsUser) {
    for (const char* scene : {"ComputerSingle", "OnlineBot"}) {
        const bool remote = std::string(scene) == "OnlineBot";
        Screen screen(scene, [remote](SettingsStore& s) {
            // Removes the default name that Screen stored just before this callback.
            s.DeleteKey("PlayerName");
            s.SetInt("Computer", 1);
            s.SetInt("OnlineWin", remote ? 1 : 0);
            s.SetInt("ActivePlayer", 2);
            s.SetInt("TotalBetMoneySAndL", 1000);
        });
        screen.app.RunFor(0.6);
        EXPECT_EQ(screen.TextOf("PlayerName1"), "User") << scene;
        // WinAsPlayerOne is not used here because the name label has to be read before the winning
        // throw.
        screen.Control().LoadPosition(*ParseMatchState("p1=98 p2=10 turn=1"));
        screen.Throw(2);
        screen.Settle();
        screen.app.RunFor(3.0);
        EXPECT_EQ(screen.TextOf("WinText"), "User Win") << scene;
    }
}

TEST(SnakesMatchScreenTest, TheOpponentsWinIsNamedAndPaysNothing) {
    Screen screen("OnlineBot", [](SettingsStore& s) {
        s.SetInt("Computer", 1);
        s.SetInt("OnlineWin", 1);
        s.SetInt("Coins", 100);
        s.SetInt("TotalBetMoneySAndL", 1000);
        s.SetInt("OnlineBotProfileNumber", 5);
    });
    screen.app.RunFor(0.6);
    // Read back from the store instead of written out, so the test does not depend on which name
    // belongs to profile 5.
    const std::string opponent = screen.app.Store().GetString("PlayerTwoName", "");
    EXPECT_EQ(screen.TextOf("PlayerName2"), opponent);
    screen.Control().LoadPosition(*ParseMatchState("p1=10 p2=99 turn=2"));
    // The computer throws by itself, so no tap follows. The 1 takes it from 99 to 100, and the ten
    // seconds cover the throw, the move and the finish.
    screen.TheDice().plannedFaces = {1};
    screen.app.RunFor(10.0);
    EXPECT_EQ(screen.TextOf("WinText"), opponent + " Win");
    EXPECT_EQ(screen.Coins(), 100);
}

// Stored choices that name no entry show the first board skin and the first opponent.
TEST(SnakesMatchScreenTest, OutOfRangeBoardAndOpponentNumbersFallBackToTheFirstEntry) {
    // Covers numbers below the range and above it; 240 is one past the highest opponent number the
    // search can draw.
    for (const auto& [board, opponent] :
         {std::pair{-1, -1}, std::pair{4, 240}, std::pair{99, 100000}}) {
        const int stored = board;
        Screen screen("OnlineBot", [board, opponent](SettingsStore& s) {
            s.SetInt("Computer", 1);
            s.SetInt("OnlineWin", 1);
            s.SetInt("SnakeBoardSelected", board);
            s.SetInt("OnlineBotProfileNumber", opponent);
        });
        screen.app.RunFor(0.6);
        EXPECT_EQ(screen.Find("BoardImage").GetComponent<Image>()->Sprite(), "Snakes/Boards/0")
            << stored;
        EXPECT_EQ(screen.Find("Picture2").GetComponent<Image>()->Sprite(), "Profile_images/0")
            << stored;
        EXPECT_FALSE(screen.TextOf("PlayerName2").empty());
    }
}

TEST(SnakesMatchScreenTest, LeavingAsksFirstAndPausesOnlyOutsideTheRemoteMatch) {
    for (bool remote : {false, true}) {
        Screen screen(remote ? "OnlineBot" : "MainOffline", [remote](SettingsStore& s) {
            // Fills in the names first; the two switches set afterwards override its offline mode
            // for the remote pass.
            Offline(s);
            s.SetInt("OnlineWin", remote ? 1 : 0);
            s.SetInt("Computer", remote ? 1 : 0);
        });
        screen.Get<ExitFromGame>().OnBackButtonClick();
        EXPECT_TRUE(screen.Shown("ExitGamePanel"));
        // A time scale of 0 stops the local match while the question is open. The remote match
        // runs on, but its dice is locked all the same.
        EXPECT_EQ(screen.app.Time().TimeScale(), remote ? 1.0f : 0.0f);
        EXPECT_FALSE(screen.Find("Dice").GetComponent<Button>()->IsInteractable());
        screen.Get<ExitFromGame>().OnClickNo();
        EXPECT_EQ(screen.app.Time().TimeScale(), 1.0f);
        EXPECT_TRUE(screen.Find("Dice").GetComponent<Button>()->IsInteractable());
        // Asks again after the No, so that Yes is pressed while the local match is paused.
        screen.Get<ExitFromGame>().OnBackButtonClick();
        screen.Get<ExitFromGame>().OnClickYes();
        screen.app.RunFrame();
        EXPECT_EQ(screen.app.Scenes().ActiveName(), "S&L MainMenu");
        // The time scale belongs to the App and not to the scene, so a pause left in place would
        // carry over into the menu.
        EXPECT_EQ(screen.app.Time().TimeScale(), 1.0f);
    }
}

// At the ends a step returns the same stake: 250 has nothing below it and 5,000,000 nothing above.
// A value that is not on the ladder, such as 777, comes back unchanged in both directions.
TEST(SnakesBetTest, TheLadderStepsOneStakeAtATimeAndStopsAtItsEnds) {
    struct Case {
        int bet;
        int next;
        int previous;
    };
    for (const Case& c :
         {Case{250, 500, 250}, Case{50'000, 250'000, 25'000}, Case{5'000'000, 5'000'000, 2'500'000},
          Case{12'500, 25'000, 5'000}, Case{777, 777, 777}}) {
        EXPECT_EQ(NextBet(c.bet), c.next) << c.bet;
        EXPECT_EQ(PreviousBet(c.bet), c.previous) << c.bet;
    }
}

TEST(SnakesBetTest, ASecondConfirmBeforeTheSearchLoadsTakesNothingMore) {
    Screen screen("CoinSelectionLobby", [](SettingsStore& s) { s.SetInt("Coins", 10'000); });
    SceneChanger& changer = screen.Get<SceneChanger>();
    // Raises the stake one step to 500, so one confirm leaves 9,500 of the 10,000 coins and stores
    // a pot of twice the stake, 1,000.
    screen.Get<CoinManager>().OnPlusButtonClick();
    // Two presses in one frame: the screen changes only at its end.
    int coinsBetween = 0;
    // Runs both presses inside the next frame. The coins are read between them to show that the
    // first press takes the stake at once, not when the screen changes. The captured locals are
    // still alive, because the frame runs before the test ends.
    changer.Invoke("TwoPresses", 0.0, [&changer, &screen, &coinsBetween] {
        changer.OnlineLobby();
        coinsBetween = screen.Coins();
        changer.OnlineLobby();
    });
    screen.app.RunFrame();
    EXPECT_EQ(coinsBetween, 9'500);
    EXPECT_EQ(screen.Coins(), 9'500);
    EXPECT_EQ(screen.app.Store().GetInt("TotalBetMoneySAndL", 0), 1'000);
    EXPECT_EQ(screen.app.Scenes().ActiveName(), "Online joiningLobby");
    // The search draws an opponent, counts the game and opens the remote match.
    screen.app.RunFor(6.2);
    EXPECT_EQ(screen.app.Scenes().ActiveName(), "OnlineBot");
    EXPECT_EQ(screen.app.Store().GetInt("GamesPlayed", 0), 1);
    // The default of -1 makes the lower bound fail if no opponent was stored.
    const int drawn = screen.app.Store().GetInt("OnlineBotProfileNumber", -1);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 240);
    EXPECT_EQ(screen.Coins(), 9'500);
}

// The menu's way back to Ludo is a loading cover that asks the advertising adapter for its
// paced interstitial and stays until the Ludo menu shows.
TEST(SnakesMenuTest, TheCoverBackToLudoAsksForAnInterstitial) {
    Screen screen("S&L MainMenu");
    SimulatorConfig quick;
    quick.loadSeconds = 0.3;
    quick.answerSeconds = 0.1;
    InstallDesktopServices(screen.app, quick, 2);
    AdsManager& ads = EnsureAdsManager(screen.app);
    screen.app.RunFor(1.0);
    // The baseline for the count below: installing the services and loading the adverts must not
    // have asked for one.
    ASSERT_EQ(ads.appopenCount, 0);
    screen.Get<SceneChanger>().Ludo();
    EXPECT_TRUE(screen.Shown("LoadingPanel"));
    EXPECT_EQ(ads.appopenCount, 1);
    EXPECT_TRUE(ads.OverlayShown());
    // The game stands still under the advert, the cover's wait with it.
    screen.app.RunFor(6.0);
    EXPECT_EQ(screen.app.Scenes().ActiveName(), "S&L MainMenu");
    EXPECT_TRUE(screen.Shown("LoadingPanel"));
    ASSERT_TRUE(korvallo::testing::PressServiceButton(screen.app, "FakeClose"));
    screen.app.RunFor(4.5);
    EXPECT_EQ(screen.app.Scenes().ActiveName(), "Launcher");
}

}  // namespace
}  // namespace korvallo::snakes
