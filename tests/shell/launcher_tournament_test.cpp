// The menu's tournaments: the list's labels, the join panel, and a bracket that fills and plays
// itself to a champion without touching the balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_format.h"
#include "ludo/screen/tournament_users.h"
#include "menu_fixture.h"
#include "platform/toasts.h"

namespace korvallo::testing {
namespace {

// Offline, so the bracket's number fetch stays on this machine.
MenuScreen Offline() {
    return MenuScreen::SignedIn([](App& app) { app.Net().Set(false); });
}

// The cover has to go first, because its end opens the mode panel, which would then lie over the
// list. The panels are switched directly, and one frame lets the list fill its labels.
void OpenList(MenuScreen& menu) {
    menu.PassCover();
    menu.launcher->Modeselectpanel->SetActive(false);
    menu.launcher->TournamentSelectionPanel->SetActive(true);
    menu.app.RunFrame();
}

// The search starts at the parent because names such as "Prize" or "GameStatus" repeat under
// several buttons and panels.
std::string TextUnder(MenuScreen& menu, const std::string& parent, const std::string& name) {
    return menu.Find(parent).FindDeep(name)->GetComponent<Text>()->GetText();
}

TEST(TournamentList, PrizeFeeAndPlayersOnEachButton) {
    MenuScreen menu = Offline();
    OpenList(menu);
    // The fee is a sixth of the prize: 750 / 6 = 125. The player count is given only as a range,
    // with the minimum allowed and the maximum not.
    const struct {
        const char* button;
        const char* prize;
        const char* fee;
        int minPlayers;
        int maxPlayers;
    } cases[] = {
        {"Tournament1000", "750", "125", 120, 480},
        {"Tournament10000", "7,500", "1,250", 60, 240},
        {"Tournament100000", "75,000", "12,500", 20, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextUnder(menu, c.button, "Prize"), c.prize) << c.button;
        EXPECT_EQ(TextUnder(menu, c.button, "EntryFees"), c.fee) << c.button;
        std::string players = TextUnder(menu, c.button, "Players");
        // std::stoi stops at the first character that is not a digit, so "1,200" would be read as
        // 1 if the comma stayed.
        std::erase(players, ',');
        // Has to end the test, since std::stoi throws on an empty string.
        ASSERT_FALSE(players.empty()) << c.button;
        const int count = std::stoi(players);
        EXPECT_GE(count, c.minPlayers) << c.button;
        EXPECT_LT(count, c.maxPlayers) << c.button;
    }
    menu.app.GetToasts().TakeShown();
    // This tournament only answers with a toast; the list stays open and no join panel follows.
    menu.Find("Tournament1000000").GetComponent<Button>()->Click();
    EXPECT_EQ(menu.app.GetToasts().TakeShown(), std::vector<std::string>{"Coming Soon!!!"});
    EXPECT_TRUE(menu.Shown("TournamentSelectionPanel"));
}

TEST(TournamentJoin, TheChosenPrizeIsStoredAndTheJoinPanelAgreesWithTheButton) {
    MenuScreen menu = Offline();
    OpenList(menu);
    const int coins = menu.Coins();
    menu.Find("Tournament1000").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    // What is stored is the prize, 750, not the 1000 in the button's name. The join panel's fee
    // and prize must match what the button showed.
    EXPECT_EQ(menu.app.Store().GetInt("TournamentAmount", 0), 750);
    EXPECT_FALSE(menu.Shown("TournamentSelectionPanel"));
    EXPECT_TRUE(menu.Shown("TournamentJoinPanel"));
    EXPECT_EQ(menu.TextOf("CurrentCoins"), "Current Coins : " + FormatFullNumber(coins));
    EXPECT_EQ(menu.TextOf("EntryFee"), "Entry Fee : 125");
    EXPECT_EQ(menu.TextOf("WinPrize"), "Prize Amount : 750");
    menu.Find("JoinButton").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    EXPECT_TRUE(menu.Shown("TournamentUsersPanel"));
    EXPECT_EQ(menu.TextOf("WinnerAmount"), "750");
    // Joining shows an entry fee, yet the balance stays where it was.
    EXPECT_EQ(menu.Coins(), coins);
}

TEST(TournamentBracketScreen, FillsPlaysAndCrownsAChampionWithoutMovingCoins) {
    MenuScreen menu = Offline();
    OpenList(menu);
    const int coins = menu.Coins();
    menu.Find("Tournament10000").GetComponent<Button>()->Click();
    menu.Find("JoinButton").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    auto* users = menu.Find("TournamentUsersPanel").GetComponentInChildren<TournamentUsers>();
    ASSERT_NE(users, nullptr);
    // Runs until the bracket reaches the wanted step, with 6,000 frames as a limit so that a stuck
    // bracket fails instead of hanging. The equality check also catches a frame that jumps past
    // the step. A failed assertion here leaves only the lambda, not the test.
    auto runUntilStep = [&](int step) {
        for (int frame = 0; frame < 6000 && users->Bracket().Steps() < step; ++frame) {
            menu.app.RunFrame();
        }
        ASSERT_EQ(users->Bracket().Steps(), step);
    };
    auto status = [&](const char* panel) { return TextUnder(menu, panel, "GameStatus"); };
    EXPECT_EQ(status("QuaterFinal1"), "Searching");
    EXPECT_EQ(status("Final"), "Waiting");
    EXPECT_TRUE(menu.Find("QuaterFinal1").FindDeep("FirstPlayerSearching")->ActiveSelf());
    // Eight steps fill the eight places, and each of the seven matches then takes one: 8 + 4 + 2 +
    // 1 = 15 at the champion.
    runUntilStep(8);
    for (const char* quarter : {"QuaterFinal1", "QuaterFinal2", "QuaterFinal3", "QuaterFinal4"}) {
        EXPECT_EQ(status(quarter), "In progress") << quarter;
        EXPECT_FALSE(menu.Find(quarter).FindDeep("SecondPlayerSearching")->ActiveSelf());
        EXPECT_TRUE(menu.Find(quarter).FindDeep("SecondPlayerRank")->ActiveSelf());
    }
    EXPECT_EQ(TextUnder(menu, "QuaterFinal4", "SecondPlayerName"), "tomas");
    // Two quarterfinals are decided by now, enough to start the first semifinal. The texts are
    // compared exactly, and a semifinal writes "In Progress" with a capital P.
    runUntilStep(10);
    EXPECT_EQ(status("SemiFinal1"), "In Progress");
    EXPECT_EQ(status("QuaterFinal2"), "Finished");
    EXPECT_FALSE(menu.Shown("Winner"));
    runUntilStep(15);
    EXPECT_EQ(status("Final"), "Finished");
    EXPECT_TRUE(menu.Shown("Winner"));
    const int champion = users->Bracket().Winner();
    // Winner counts from 1, so champion 1 is Personas()[0]. A value of 0 would wrap to a huge
    // index after the subtraction and cast, hence the check that stops the test first.
    ASSERT_GE(champion, 1);
    EXPECT_EQ(menu.TextOf("WinnerName"),
              tournament::Personas()[static_cast<size_t>(champion - 1)].name);
    EXPECT_EQ(menu.TextOf("WinnerAmount"), "7,500");
    // The bracket rests once it has a champion.
    menu.app.RunFor(10.0);
    EXPECT_EQ(users->Bracket().Steps(), 15);
    EXPECT_EQ(menu.Coins(), coins);
    // With the network off, the number label still holds its dashes at the end.
    EXPECT_EQ(menu.TextOf("TournamnetNum"), "---");
}

}  // namespace
}  // namespace korvallo::testing
