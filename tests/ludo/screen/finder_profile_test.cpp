/*
 * Tests the invented figures of an opponent and the profile panel that shows them. The first group
 * calls the drawing and formatting functions directly, over many seeds and at the edges of their
 * ranges. The second loads a small match scene whose start writes the opponent's figures to the
 * settings store, and then opens the panel for different seats. Values a test wants the scene to
 * start with must be stored before it is loaded.
 */
#include "ludo/screen/opponent_profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/opponent_roster.h"
#include "core/store_keys.h"
#include "ludo/match/offline_game_controller.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

TEST(OpponentStats, EveryDrawStaysInsideItsBoundsAndFormulas) {
    std::set<int> bandsSeen;
    // Each seed gives a separate opponent, so a failure can be repeated from its seed alone.
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Random random(seed);
        const OpponentStats s = DrawOpponentStats(random);
        ASSERT_GE(s.totalCoins, 200'000);
        ASSERT_LT(s.totalCoins, 50'000'000);
        // The share is 30 % to 59 % of the total, rounded down, never wrapped negative.
        ASSERT_GE(static_cast<std::int64_t>(s.currentCoins) * 100,
                  static_cast<std::int64_t>(s.totalCoins) * 30 - 99);
        // Both products are widened to 64 bits because 49,999,999 times 59 does not fit in 32.
        // Rounding down can only lower the share, so this bound needs no slack, while the lower
        // one allows for up to 99 lost hundredths.
        ASSERT_LE(static_cast<std::int64_t>(s.currentCoins) * 100,
                  static_cast<std::int64_t>(s.totalCoins) * 59);
        const GamesBand band = GamesBandFor(s.totalCoins);
        // The lower bound differs from band to band, so it is enough to identify one.
        bandsSeen.insert(band.min);
        ASSERT_GE(s.gamesPlayed, band.min);
        ASSERT_LT(s.gamesPlayed, band.maxExclusive);
        ASSERT_GE(s.winRate, 60);
        ASSERT_LE(s.winRate, 94);
        // Integer division rounds both results down: 35 games at 61 % give 2135, hence 21 games
        // won and a rank of 7.
        ASSERT_EQ(s.gamesWon, s.gamesPlayed * s.winRate / 100);
        ASSERT_EQ(s.rank, s.gamesPlayed * s.winRate / 300);
    }
    EXPECT_EQ(bandsSeen.size(), 4u);
}

TEST(OpponentStats, GamesBandsChangeJustAboveEachThreshold) {
    struct Case {
        int total;
        int min;
        int maxExclusive;
    };
    // A threshold still belongs to the band below it: a total of 5,000,000 gives 80 to 119 games,
    // and one coin more gives 150 to 199.
    const Case cases[] = {
        {200'000, 30, 50},      {1'000'000, 30, 50},    {1'000'001, 80, 120},
        {5'000'000, 80, 120},   {5'000'001, 150, 200},  {10'000'000, 150, 200},
        {10'000'001, 200, 300}, {49'999'999, 200, 300},
    };
    for (const Case& c : cases) {
        const GamesBand band = GamesBandFor(c.total);
        EXPECT_EQ(band.min, c.min) << c.total;
        EXPECT_EQ(band.maxExclusive, c.maxExclusive) << c.total;
    }
}

TEST(OpponentStats, OwnWinRateIsUnroundedWithSevenSignificantDigits) {
    struct Case {
        int won;
        int played;
        const char* text;
    };
    // Zero or negative games played must give "0%" instead of a division.
    const Case cases[] = {
        {2, 3, "66.66667%"}, {1, 3, "33.33333%"}, {0, 0, "0%"},  {0, 7, "0%"},
        {5, 5, "100%"},      {1, 2, "50%"},       {3, -1, "0%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinRateText(c.won, c.played), c.text) << c.won << "/" << c.played;
    }
}

// A match screen with the engine's flags (on a hidden node, so it never plays) and the
// profile panel.
class ProfilePanel : public ::testing::Test {
  protected:
    // Registering builds nothing yet. The function runs on each load, so a test can still change
    // the store or the kind of match between this and OpenMatch.
    void SetUp() override {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(77);
        app.Scenes().Register("Match", [this](Node& root) {
            Node& engineNode = root.CreateChild("Engine");
            engineNode.SetActive(false);
            engine = &engineNode.AddComponent<OfflineGameController>();
            engine->PlayAs(remote ? ludo::MatchKind::kRemote : ludo::MatchKind::kComputer);
            profile = &BuildOpponentProfilePanel(root);
        });
    }
    void OpenMatch() {
        app.Scenes().Load("Match");
        app.RunFrame();
    }
    bool PanelShown() const { return profile->UserProfilePanel->ActiveSelf(); }
    std::string Shown(Text* label) const { return label->GetText(); }

    App app;
    // Read while the scene is being built, so a change counts only from the next OpenMatch.
    bool remote = true;
    // This pointer and the next are null until OpenMatch, and each load sets them to the newly
    // built objects.
    OfflineGameController* engine = nullptr;
    UserProfilegamplay* profile = nullptr;
};

TEST_F(ProfilePanel, StartInventsTheOpponentOnceAndKeepsItForTheMatch) {
    // The stored number 17 selects both the roster name and the profile picture checked below.
    app.Store().SetInt(keys::kOnlinePlayerNum, 17);
    app.Store().SetInt(keys::kBadgeOther, 4);
    OpenMatch();
    EXPECT_FALSE(PanelShown()) << "drawing the figures at start does not open the panel";
    const SettingsStore& store = app.Store();
    // The default of -1 lies below the bounds checked next, so a key that was never written fails
    // the test.
    const int total = store.GetInt(keys::kOthertotalmoneyrand, -1);
    const int games = store.GetInt(keys::kOthertotalgamesrand, -1);
    const int rate = store.GetInt(keys::kOtherwinrationrand, -1);
    EXPECT_GE(total, 200'000);
    EXPECT_GE(games, 30);
    EXPECT_GE(rate, 60);
    EXPECT_EQ(store.GetInt(keys::kOthergameswonrand, -1), games * rate / 100);
    EXPECT_EQ(store.GetInt(keys::kOtherPlayerRank, -1), games * rate / 300);
    EXPECT_TRUE(store.HasKey(keys::kOthercurrentmoneyrand));

    // In a remote match seat 3 is the opponent, whose panel also offers the friend request.
    profile->LoadProfile(3);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Shown(profile->MyName), OpponentRosterNames()[17]);
    EXPECT_EQ(profile->profilePic->Sprite(), "Profile_images/17");
    EXPECT_EQ(profile->profileBadge->Sprite(), "shop/Badges/4");
    EXPECT_TRUE(profile->fbrequestobject->ActiveSelf());
    const std::string gamesShown = Shown(profile->GamesPlayed);
    const std::string coinsShown = Shown(profile->TotalCoins);
    profile->CloseProfile();
    profile->LoadProfile(3);
    EXPECT_EQ(Shown(profile->GamesPlayed), gamesShown) << "the same figures twice in one match";
    EXPECT_EQ(Shown(profile->TotalCoins), coinsShown);
    // Opening the panel only reads the stored figures; a new draw here would change the total
    // between two looks.
    EXPECT_EQ(store.GetInt(keys::kOthertotalmoneyrand, -1), total);

    // The next match screen invents new figures.
    OpenMatch();
    // OpenMatch does not seed the random source again, so the second scene draws from further
    // along the sequence and gets another total.
    EXPECT_NE(app.Store().GetInt(keys::kOthertotalmoneyrand, -1), total);
}

TEST_F(ProfilePanel, OwnProfileShowsTheStoredStatistics) {
    SettingsStore& store = app.Store();
    store.SetInt(keys::kGamesPlayed, 3);
    store.SetInt(keys::kGamesWon, 2);
    store.SetInt(keys::kCoins, 1500);
    store.SetInt(keys::kTotalCoins, 2'500'000);
    store.SetInt(keys::kBadgeNum, 9);
    store.SetString(keys::kPlayerName, "Mira");
    OpenMatch();
    // Seat 1 is the player, so the panel takes its figures from the player's own keys and hides
    // the friend request.
    profile->LoadProfile(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(profile->fbrequestobject->ActiveSelf());
    EXPECT_EQ(Shown(profile->MyName), "Mira");
    EXPECT_EQ(Shown(profile->WinRate), "66.66667%");
    EXPECT_EQ(Shown(profile->GamesPlayed), "3");
    EXPECT_EQ(Shown(profile->GamesWon), "2");
    EXPECT_EQ(Shown(profile->Rank), "1");
    EXPECT_EQ(Shown(profile->CurrentMoney), "1.5K");
    EXPECT_EQ(Shown(profile->TotalCoins), "2.5M");
    EXPECT_EQ(profile->profilePic->Sprite(), "Profile_images/user");
    EXPECT_EQ(profile->profileBadge->Sprite(), "shop/Badges/9");
    EXPECT_FALSE(profile->isotheruser);
}

TEST_F(ProfilePanel, OtherSeatsOutsideARemoteMatchVibrateAndTellThePlayer) {
    remote = false;
    OpenMatch();
    // Empties both records, so that the counts below cover only the three seats asked for.
    app.GetVibration().TakeGiven();
    app.GetToasts().TakeShown();
    app.Store().SetInt(keys::kPlayerVibration, 0);  // not consulted here
    for (int seat : {2, 3, 4}) {
        profile->LoadProfile(seat);
    }
    EXPECT_EQ(app.GetVibration().TakeGiven().size(), 3u);
    const auto toasts = app.GetToasts().TakeShown();
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[0], UserProfilegamplay::kNotOnlineToast);
    EXPECT_FALSE(PanelShown());
    // Numbers that name no seat are ignored altogether, without the vibration and toast that seats
    // 2 to 4 give.
    for (int seat : {0, 5, -1}) {
        profile->LoadProfile(seat);
    }
    EXPECT_TRUE(app.GetVibration().TakeGiven().empty());
    EXPECT_TRUE(app.GetToasts().TakeShown().empty());
}

TEST_F(ProfilePanel, FriendRequestOnlyPretendsAndStaysDisabled) {
    OpenMatch();
    profile->LoadProfile(3);
    app.GetToasts().TakeShown();
    // The button is disabled by the click itself, before the toast appears.
    profile->fbrequestbutton->Click();
    EXPECT_FALSE(profile->fbrequestbutton->Interactable());
    // The two runs bracket the pretended sending time: nothing is shown at 1.9 s, and the toast is
    // there by 2.1 s.
    app.RunFor(1.9);
    EXPECT_TRUE(app.GetToasts().TakeShown().empty());
    app.RunFor(0.2);
    const auto toasts = app.GetToasts().TakeShown();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], UserProfilegamplay::kRequestSentToast);
    Text* caption = profile->fbrequestbutton->GetNode().GetComponentInChildren<Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), UserProfilegamplay::kRequestSent);
    profile->CloseProfile();
    profile->LoadProfile(3);
    // Closing and opening the panel must not enable the button again, so this click has no effect.
    profile->fbrequestbutton->Click();
    // Waits longer than the two seconds a request takes, so a second toast would have appeared by
    // now.
    app.RunFor(3.0);
    EXPECT_FALSE(profile->fbrequestbutton->Interactable());
    EXPECT_TRUE(app.GetToasts().TakeShown().empty()) << "one request per match";
}

}  // namespace
}  // namespace korvallo
