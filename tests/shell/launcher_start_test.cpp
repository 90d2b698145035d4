// The menu as it opens and as it starts matches: first-run values, the coin floor, the
// labels, the three kinds of start, the refusals and the start latch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "menu_fixture.h"
#include "platform/vibration.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo::testing {
namespace {

using Snapshot = std::map<std::string, std::pair<int, std::string>>;

// Each key is read both as a number and as text, so two snapshots can be compared without knowing
// which type a key holds. A key that was added, removed or changed makes them differ.
Snapshot Keys(const App& app) {
    Snapshot all;
    for (const std::string& key : app.Store().Keys()) {
        all[key] = {app.Store().GetInt(key, 0), app.Store().GetString(key, "")};
    }
    return all;
}

// Counts whole-line matches, not substrings, so a log line that merely contains the text adds
// nothing.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const std::string& l : lines) {
        n += l == line ? 1 : 0;
    }
    return n;
}

// --- opening ---

TEST(MenuOpening, FirstRunValuesAndTheCoinFloor) {
    // FirstTime decides whether the gift of 10,000 coins and 20 gems is given: without the key it
    // is, with 1 it is not, even at zero coins. The two currencies differ below zero. Coins of
    // -300 are stored back as 0, while gems of -2 stay -2 in the store and only their label shows
    // 0.0.
    const struct {
        const char* what;
        std::map<std::string, int> before;
        // A totalCoins of 0 in the seeded rows means the key was left alone, as 0 is also the
        // fallback the check reads with.
        int coins, gems, totalCoins;
        const char* coinLabel;
        const char* gemLabel;
    } cases[] = {
        {"fresh install", {}, 10'000, 20, 10'000, "10.0K", "20.0"},
        {"spent out: no second gift", {{"FirstTime", 1}, {"Coins", 0}}, 0, 0, 0, "0.0", "0.0"},
        {"a debt is floored, negative gems show as none",
         {{"FirstTime", 1}, {"Coins", -300}, {"Gems", -2}},
         0,
         -2,
         0,
         "0.0",
         "0.0"},
        {"a balance is kept",
         {{"FirstTime", 1}, {"Coins", 1'500}, {"Gems", 7}},
         1'500,
         7,
         0,
         "1.5K",
         "7.0"},
    };
    for (const auto& c : cases) {
        // The balances are seeded through the constructor because the opening itself applies the
        // gift and the floor. Values set afterwards would miss both.
        MenuScreen menu([&c](App& app) {
            for (const auto& [key, value] : c.before) {
                app.Store().SetInt(key, value);
            }
        });
        const SettingsStore& store = menu.app.Store();
        EXPECT_EQ(store.GetInt("Coins", 0), c.coins) << c.what;
        EXPECT_EQ(store.GetInt("Gems", 0), c.gems) << c.what;
        EXPECT_EQ(store.GetInt("TotalCoins", 0), c.totalCoins) << c.what;
        EXPECT_EQ(store.GetInt("FirstTime", 0), 1) << c.what;
        EXPECT_EQ(menu.TextOf("PlayerCoins"), c.coinLabel) << c.what;
        EXPECT_EQ(menu.TextOf("PlayerCoinsBetPanel"), c.coinLabel) << c.what;
        EXPECT_EQ(menu.TextOf("PlayerGemsMenu"), c.gemLabel) << c.what;
        EXPECT_EQ(menu.TextOf("PlayerGemsProfile"), c.gemLabel) << c.what;
    }
}

// Compares the whole store instead of looking up known keys, so a key newly written during the
// opening fails here until it is added to the expected set.
TEST(MenuOpening, FreshInstallWritesOnlyTheFirstRunKeys) {
    MenuScreen menu;
    Snapshot keys = Keys(menu.app);
    // Besides the first-run values, the golden dice start their first 24-hour period.
    ASSERT_EQ(keys.count("GoldenLastRewardTime"), 1u);
    EXPECT_EQ(keys["GoldenLastRewardTime"].second, "01/01/2026 00:00:00");
    // Keys checked on their own are taken out, which leaves only whole-number values for the exact
    // comparison below.
    keys.erase("GoldenLastRewardTime");
    // And the one-time dice hint is marked as shown.
    EXPECT_EQ(keys["ONE_TIME_DICE_ANIMATION"].first, 1);
    keys.erase("ONE_TIME_DICE_ANIMATION");
    std::map<std::string, int> ints;
    for (const auto& [key, value] : keys) {
        ints[key] = value.first;
    }
    const std::map<std::string, int> expected{{"Gems", 20},
                                              {"Coins", 10'000},
                                              {"TotalCoins", 10'000},
                                              {"FirstTime", 1},
                                              {"SpinnerTurns", 1},
                                              // the first menu opening is counted
                                              {"reviewindex", 1}};
    EXPECT_EQ(ints, expected);
    EXPECT_EQ(menu.TextOf("PlayerRank"), "1");
    EXPECT_EQ(menu.TextOf("playerName"), "User");
}

// Writing to the store does not go through the launcher, so UpdateCoins has to do both jobs here:
// raise the stored -40 to 0 and bring the labels into line. Gems of 1,234 come out as 1.2K,
// thousands with one decimal.
TEST(MenuOpening, UpdateCoinsFloorsAndRefreshesEveryBalanceLabel) {
    MenuScreen menu;
    menu.app.Store().SetInt("Coins", -40);
    menu.app.Store().SetInt("Gems", 1'234);
    menu.launcher->UpdateCoins();
    EXPECT_EQ(menu.Coins(), 0);
    for (const char* label : {"PlayerCoins", "PlayerCoinsBetPanel", "playercoinsFortuneWheel"}) {
        EXPECT_EQ(menu.TextOf(label), "0.0") << label;
    }
    EXPECT_EQ(menu.TextOf("PlayerGemsMenu"), "1.2K");
    EXPECT_EQ(menu.TextOf("PlayerGemsProfile"), "1.2K");
}

// The rows follow the choice made when the cover goes. Without a PlayerName the login panel shows.
// With a name and CurrentFeaturePanel at 1, a CurrentFeature of 10 still has an announcement to
// show and 11 has none, so the mode panel shows instead.
TEST(MenuOpening, CoverThenExactlyOnePanel) {
    const struct {
        const char* what;
        std::function<void(App&)> before;
        const char* shown;
        // Showing the announcement panel uses up the flag, so it reads 0 afterwards. When the
        // announcements have all been seen the flag stays at 1.
        int featurePanelAfter;
    } cases[] = {
        {"not signed in", [](App&) {}, "LoginPanel", 0},
        {"after a match with announcements left",
         [](App& app) {
             app.Store().SetString("PlayerName", "Ada");
             app.Store().SetInt("CurrentFeaturePanel", 1);
             app.Store().SetInt("CurrentFeature", 10);
         },
         "featurePanel", 0},
        {"announcements all seen",
         [](App& app) {
             app.Store().SetString("PlayerName", "Ada");
             app.Store().SetInt("CurrentFeaturePanel", 1);
             app.Store().SetInt("CurrentFeature", 11);
         },
         "Modeselectpanel", 1},
        {"signed in", [](App& app) { app.Store().SetString("PlayerName", "Ada"); },
         "Modeselectpanel", 0},
    };
    for (const auto& c : cases) {
        MenuScreen menu(c.before);
        EXPECT_TRUE(menu.Shown("splashscreen")) << c.what;
        // The two runs bracket the cover's six seconds: it is still up at 5.9 and gone at 6.1.
        menu.app.RunFor(5.9);
        EXPECT_TRUE(menu.Shown("splashscreen")) << c.what;
        menu.app.RunFor(0.2);
        EXPECT_FALSE(menu.Shown("splashscreen")) << c.what;
        // All three panels are looked at, not just the expected one, because a second panel left
        // open underneath would otherwise go unnoticed.
        int shown = 0;
        for (const char* panel : {"LoginPanel", "featurePanel", "Modeselectpanel"}) {
            const bool on = menu.Shown(panel);
            shown += on ? 1 : 0;
            EXPECT_EQ(on, std::string(panel) == c.shown) << c.what << ": " << panel;
        }
        EXPECT_EQ(shown, 1) << c.what;
        EXPECT_EQ(menu.app.Store().GetInt("CurrentFeaturePanel", 0), c.featurePanelAfter) << c.what;
    }
}

// The reset is delayed, so values from the last match can still be read at 1.9 seconds and are
// cleared by 2.1. Code that runs during the opening must not count on a fresh context.
TEST(MenuOpening, ContextResetTwoSecondsAfterOpening) {
    MenuScreen menu([](App& app) {
        // The match context is reached through the ads manager, which is created here, before the
        // menu opens, so that the menu finds last match's values in it.
        GameContext& context = EnsureAdsManager(app).Context();
        context.GameFinished = true;
        context.betamount = 300;
        context.isbot = true;
    });
    menu.app.RunFor(1.9);
    EXPECT_TRUE(menu.Context().GameFinished);
    EXPECT_EQ(menu.Context().betamount, 300);
    menu.app.RunFor(0.2);
    EXPECT_FALSE(menu.Context().GameFinished);
    EXPECT_EQ(menu.Context().betamount, 0);
    EXPECT_TRUE(menu.Context().isbot);  // kept until the next start
}

// --- starts ---

TEST(ComputerStart, FeeGameCountContextAndTheMatchTwoSecondsLater) {
    // FirstTime is set so that the first-run gift does not replace the 500 coins. That balance is
    // exactly the fee, which shows that a start may empty the purse: 500 - 500 = 0.
    MenuScreen menu = MenuScreen::SignedIn([](App& app) {
        app.Store().SetInt("FirstTime", 1);
        app.Store().SetInt("Coins", 500);
    });
    menu.PassCover();
    menu.launcher->PlayerSelectorComputer();
    EXPECT_EQ(menu.Coins(), 0);
    EXPECT_EQ(menu.app.Store().GetInt("GamesPlayed", 0), 1);
    EXPECT_EQ(menu.Context().playercount, 2);
    EXPECT_TRUE(menu.Context().isbot);
    EXPECT_FALSE(menu.Context().isOnlinneMode);
    EXPECT_TRUE(menu.Shown("FishPanel"));
    for (Button* button : menu.launcher->ComputerButtons) {
        EXPECT_FALSE(button->Interactable());
    }
    EXPECT_EQ(menu.TextOf("PlayerCoins"), "0.0");
    menu.app.RunFor(1.9);
    EXPECT_EQ(menu.Scene(), "Launcher");
    // This brings the time since the press to 2.7 seconds, past the two-second delay with room for
    // the scene to load.
    menu.app.RunFor(0.8);
    EXPECT_EQ(menu.Scene(), "GameOffline");
}

// One coin below the fee, the other side of the boundary from the test above. A refusal must leave
// the stored keys, the start latch and the scene as they were.
TEST(ComputerStart, FourHundredNinetyNineCoinsAreRefused) {
    MenuScreen menu = MenuScreen::SignedIn([](App& app) {
        app.Store().SetInt("FirstTime", 1);
        app.Store().SetInt("Coins", 499);
    });
    menu.PassCover();
    // Emptying the queue drops toasts from the opening, so the later comparison sees only what the
    // refusal says.
    menu.app.GetToasts().TakeShown();
    // Taken after the cover has gone, because the opening writes keys of its own that would look
    // like changes made by the refusal.
    const Snapshot before = Keys(menu.app);
    menu.launcher->PlayerSelectorComputer();
    EXPECT_EQ(Keys(menu.app), before);
    EXPECT_EQ(menu.app.GetToasts().TakeShown(),
              std::vector<std::string>{"Not Enough Coins. Buy From Shop"});
    EXPECT_TRUE(menu.Shown("NotenoughcoinsPanel"));
    EXPECT_FALSE(menu.Shown("FishPanel"));
    EXPECT_FALSE(menu.launcher->StartInProgress());
    // Three seconds is longer than an accepted start needs to reach the match, so a load that was
    // wrongly scheduled would have happened by now.
    menu.app.RunFor(3.0);
    EXPECT_EQ(menu.Scene(), "Launcher");
}

// A new menu is built for each count, since a start latches the launcher and then leaves its
// scene. The balance stays at the 10,000 gift, as this kind of start is free.
TEST(PassAndPlayStart, ContextForEachCountWithoutFee) {
    for (int sides = 2; sides <= 4; ++sides) {
        MenuScreen menu = MenuScreen::SignedIn();
        menu.PassCover();
        menu.launcher->PlayerSelectorOffline(sides);
        EXPECT_EQ(menu.Context().playercount, sides);
        EXPECT_FALSE(menu.Context().isbot);
        EXPECT_FALSE(menu.Context().isOnlinneMode);
        EXPECT_EQ(menu.Coins(), 10'000);
        // HasKey is stricter than reading 0: pass-and-play must not write the games counter at
        // all.
        EXPECT_FALSE(menu.app.Store().HasKey("GamesPlayed"));
        for (Button* button : menu.launcher->OffineButtons) {
            EXPECT_FALSE(button->Interactable());
        }
        menu.app.RunFor(1.9);
        EXPECT_EQ(menu.Scene(), "Launcher");
        menu.app.RunFor(0.8);
        EXPECT_EQ(menu.Scene(), "GameOffline") << sides;
    }
}

// 1 and 5 are the nearest values outside the accepted range of 2 to 4. The count is turned down
// before the latch is set or the context is touched, so playercount stays 0.
TEST(PassAndPlayStart, CountsTheBoardCannotSeatAreIgnored) {
    for (int sides : {-1, 0, 1, 5}) {
        MenuScreen menu = MenuScreen::SignedIn();
        menu.PassCover();
        menu.launcher->PlayerSelectorOffline(sides);
        EXPECT_FALSE(menu.launcher->StartInProgress()) << sides;
        EXPECT_EQ(menu.Context().playercount, 0) << sides;
    }
}

// The label names the pot and each side stakes half of it, so "1K" costs 500 and 10,000 becomes
// 9,500. The stake goes both to the store and to the match context.
TEST(RemoteBet, StakeTakenThenTheOpponentSearchShows) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    menu.launcher->BetPlacedNFindPlayerPanel("1K");
    EXPECT_EQ(menu.Coins(), 9'500);
    EXPECT_EQ(menu.app.Store().GetInt("BetAmount", 0), 500);
    EXPECT_EQ(menu.Context().betamount, 500);
    for (Button* button : menu.launcher->OnilneButtons) {
        EXPECT_FALSE(button->Interactable());
    }
    // The cover comes up half a second after the press. At 0.6 seconds it has replaced the bet
    // panel, and the search stays closed until the cover's two seconds are over.
    menu.app.RunFor(0.6);
    EXPECT_TRUE(menu.Shown("splashscreen"));
    EXPECT_FALSE(menu.Shown("OnlinePlaceBetPanel"));
    EXPECT_FALSE(menu.Shown("OnlinePlayerFinderPanel"));
    menu.app.RunFor(2.0);
    EXPECT_FALSE(menu.Shown("splashscreen"));
    EXPECT_TRUE(menu.Shown("OnlinePlayerFinderPanel"));
}

// A stake equal to the balance is accepted; only a larger one is refused. The bet is placed
// without waiting for the opening cover to go.
TEST(RemoteBet, TheWholeBalanceMayBeStaked) {
    MenuScreen menu = MenuScreen::SignedIn([](App& app) {
        app.Store().SetInt("FirstTime", 1);
        app.Store().SetInt("Coins", 500);
    });
    menu.launcher->BetPlacedNFindPlayerPanel("1K");
    EXPECT_EQ(menu.Coins(), 0);
    EXPECT_EQ(menu.Context().betamount, 500);
}

// The reasons for refusal answer differently. Too few coins gives a toast and a vibration that
// obeys PlayerVibration, being offline vibrates whatever that switch says, and an unknown label
// such as "25K" is ignored in silence.
TEST(RemoteBet, RefusalsChangeNoKey) {
    const struct {
        const char* what;
        bool online;
        int coins;
        int vibrationSwitch;  // -1: absent
        const char* label;
        std::vector<std::string> toasts;
        size_t vibrations;
    } cases[] = {
        {"short of the stake", true, 400, -1, "1K", {"Not Enough Coins. Buy From Shop"}, 1},
        {"short, vibration off", true, 400, 0, "1K", {"Not Enough Coins. Buy From Shop"}, 0},
        {"offline", false, 10'000, -1, "1K", {"Connect to the Internet :("}, 1},
        {"offline, vibration off still vibrates",
         false,
         10'000,
         0,
         "1K",
         {"Connect to the Internet :("},
         1},
        {"a label outside the table", true, 10'000, -1, "25K", {}, 0},
    };
    for (const auto& c : cases) {
        MenuScreen menu = MenuScreen::SignedIn([&c](App& app) {
            app.Store().SetInt("FirstTime", 1);
            app.Store().SetInt("Coins", c.coins);
            // With -1 the key is left out altogether, to show that a missing switch counts as on:
            // the first row still expects one vibration.
            if (c.vibrationSwitch >= 0) {
                app.Store().SetInt("PlayerVibration", c.vibrationSwitch);
            }
        });
        menu.PassCover();
        // The connection is changed only after the opening, so the offline rows test the bet
        // itself and not a menu that opened offline.
        menu.app.Net().Set(c.online);
        menu.app.GetToasts().TakeShown();
        menu.app.GetVibration().TakeGiven();
        const Snapshot before = Keys(menu.app);
        const int stakeBefore = menu.Context().betamount;
        menu.launcher->BetPlacedNFindPlayerPanel(c.label);
        EXPECT_EQ(Keys(menu.app), before) << c.what;
        EXPECT_EQ(menu.Context().betamount, stakeBefore) << c.what;
        EXPECT_EQ(menu.app.GetToasts().TakeShown(), c.toasts) << c.what;
        EXPECT_EQ(menu.app.GetVibration().TakeGiven().size(), c.vibrations) << c.what;
        EXPECT_FALSE(menu.launcher->StartInProgress()) << c.what;
    }
}

// With 100 coins, 250 is refused and neither Coins nor BetAmount is written. Exactly 100 is
// accepted, leaves 0 and is recorded as the bet. The return value tells the caller whether the
// coins were taken.
TEST(RemoteBet, ReduceCoinsFollowsTheSpendingRule) {
    MenuScreen menu([](App& app) {
        app.Store().SetInt("FirstTime", 1);
        app.Store().SetInt("Coins", 100);
    });
    EXPECT_FALSE(menu.launcher->reduceCoins(250));
    EXPECT_EQ(menu.Coins(), 100);
    EXPECT_FALSE(menu.app.Store().HasKey("BetAmount"));
    EXPECT_TRUE(menu.launcher->reduceCoins(100));
    EXPECT_EQ(menu.Coins(), 0);
    EXPECT_EQ(menu.app.Store().GetInt("BetAmount", 0), 100);
}

// The opening's context reset falls due two seconds in and would set the stake to 0 after the
// coins had been paid. The run of 2.5 seconds passes that moment, and half of 5K must still be
// there. PassCover is left out because the cover outlasts the reset.
TEST(RemoteBet, ABetInsideTheFirstTwoSecondsKeepsItsStake) {
    MenuScreen menu([](App& app) {
        app.Store().SetString("PlayerName", "Ada");
        EnsureAdsManager(app).Context().GameFinished = true;
    });
    menu.launcher->BetPlacedNFindPlayerPanel("5K");
    menu.app.RunFor(2.5);
    EXPECT_EQ(menu.Context().betamount, 2'500);
    EXPECT_FALSE(menu.Context().GameFinished);
}

TEST(StartLatch, SecondPressesAndTheBackKeyDoNothingUntilTheMatchLoads) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    // The panel is opened to give the back key something to close; it staying open is the proof
    // that the key was ignored.
    menu.launcher->computerpanel->SetActive(true);
    menu.launcher->PlayerSelectorComputer();
    menu.app.RunFor(1.0);
    menu.launcher->PlayerSelectorComputer();
    menu.launcher->PlayerSelectorOffline(2);
    menu.launcher->BetPlacedNFindPlayerPanel("500");
    menu.PressBack();
    EXPECT_TRUE(menu.Shown("computerpanel"));
    // One fee of 500 leaves 9,500, where the "500" bet would have taken another 250. The
    // pass-and-play press also asks for two players, so isbot still being true is what shows it
    // had no effect.
    EXPECT_EQ(menu.Coins(), 9'500);
    EXPECT_EQ(menu.app.Store().GetInt("GamesPlayed", 0), 1);
    EXPECT_EQ(menu.Context().playercount, 2);
    EXPECT_TRUE(menu.Context().isbot);
    // Older log lines are dropped here so that the count covers only loads from now on. Two
    // scheduled starts would log the scene twice.
    menu.app.GetLog().TakeNew();
    menu.app.RunFor(2.0);
    EXPECT_EQ(menu.Scene(), "GameOffline");
    EXPECT_EQ(Count(menu.app.GetLog().TakeNew(), "Scene loaded: GameOffline"), 1);
}

// Two clicks land in the same frame and one in the next. The latch therefore has to be set inside
// the click itself, as waiting for a frame update would let the second click charge again.
TEST(StartLatch, ADoubleTapOnTheBetTileChargesOnce) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    menu.launcher->OnlinePlaceBetPanel->SetActive(true);
    Button& tile = *menu.Find("Bet1K").GetComponent<Button>();
    tile.Click();
    tile.Click();
    menu.app.RunFrame();
    tile.Click();
    EXPECT_EQ(menu.Coins(), 9'500);
}

TEST(BetTables, TheOnesTheBalanceCannotCoverAreGreyAndStillAnswerATap) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    menu.launcher->OnlinePlaceBetPanel->SetActive(true);
    // Looks the picture up afresh on each call, because the tile swaps its sprite as the balance
    // changes.
    auto sprite = [&menu](const char* tile) {
        return menu.Find(tile).GetComponent<Image>()->Sprite();
    };
    menu.app.Store().SetInt("Coins", 5'000);
    // Tiles recheck the balance as frames run, not when the store is written, so each change needs
    // a frame before the sprites are read.
    menu.app.RunFrame();
    EXPECT_EQ(sprite("Bet10K"), "ui/button_blue") << "a 5K entry is covered by 5K";
    EXPECT_EQ(sprite("Bet50K"), "ui/button_grey");
    menu.app.GetToasts().TakeShown();
    // A grey tile stays clickable on purpose of the refusal: the tap explains itself with a toast
    // and takes no coins.
    menu.Find("Bet50K").GetComponent<Button>()->Click();
    EXPECT_EQ(menu.app.GetToasts().TakeShown(),
              std::vector<std::string>{"Not Enough Coins. Buy From Shop"});
    EXPECT_EQ(menu.Coins(), 5'000);

    menu.app.Store().SetInt("Coins", 4'999);
    menu.app.RunFrame();
    EXPECT_EQ(sprite("Bet10K"), "ui/button_grey") << "follows the balance as it changes";
    // The entry is half the pot in the tile's name: 30,000 covers 25,000 for Bet50K but not 50,000
    // for Bet100K.
    menu.app.Store().SetInt("Coins", 30'000);
    menu.app.RunFrame();
    EXPECT_EQ(sprite("Bet50K"), "ui/button_blue");
    EXPECT_EQ(sprite("Bet100K"), "ui/button_grey");
}

// WCAG's relative luminance and contrast ratio of two opaque colours.
double Luminance(Color c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Dividing the lighter by the darker makes the order of the arguments irrelevant. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(BetTables, AGreyTableReadsClearlyOnItsGreyFace) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    menu.launcher->OnlinePlaceBetPanel->SetActive(true);
    // "Bet500/Pot": the tile, then its label.
    auto text = [&menu](const std::string& path) -> Text& {
        const std::size_t slash = path.find('/');
        Node* label = menu.Find(path.substr(0, slash)).Find(path.substr(slash + 1));
        EXPECT_NE(label, nullptr) << path;
        return *label->GetComponent<Text>();
    };
    // The look of an affordable tile is copied while the balance is still 10,000, to compare with
    // both the grey state and the return from it.
    const Color whiteInk = text("Bet500/Pot").GetColor();
    const float outline = text("Bet500/Pot").OutlineWidth();
    // 100 coins are below even the 250 entry of Bet500, so the smallest and the largest table
    // checked below are both grey.
    menu.app.Store().SetInt("Coins", 100);
    menu.app.RunFrame();
    // The middle of "ui/button_grey", between its gradient's two ends.
    const Color greyFace{0xB6, 0xBC, 0xC8, 0xFF};
    for (const char* label : {"Bet500/Pot", "Bet500/Entry", "Bet50M/Pot", "Bet50M/Entry"}) {
        // The grey face has a luminance of about 0.50, so pure white on it reaches only 1.05 /
        // 0.55, about 1.9. Passing 4.5 takes ink with a luminance of about 0.07 or less.
        EXPECT_GE(Contrast(text(label).GetColor(), greyFace), 4.5) << label;
        EXPECT_NE(text(label).GetColor(), whiteInk) << label << " looks switched off";
    }
    menu.app.Store().SetInt("Coins", 10'000);
    menu.app.RunFrame();
    EXPECT_EQ(text("Bet500/Pot").GetColor(), whiteInk) << "an affordable table looks as built";
    EXPECT_FLOAT_EQ(text("Bet500/Pot").OutlineWidth(), outline);
}

}  // namespace
}  // namespace korvallo::testing
