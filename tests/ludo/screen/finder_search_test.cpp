/*
 * Plays the opponent search in simulated time and checks what it shows, what it stores and when. A
 * test opens the menu with a random seed, shows the finder, runs until an opponent is found and,
 * where it matters, runs on until the match loads. The order counts: the seed fixes the draw, and
 * the drawn entry and its badge can be read only after the find. The key store and the load
 * counter carry over from one OpenMenu to the next within a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/opponent_roster.h"
#include "core/store_keys.h"
#include "ludo/screen/finder_scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "rewards/coin_animation.h"

namespace korvallo {
namespace {

using testing::FinderScene;

class FinderSearch : public FinderScene {};

TEST_F(FinderSearch, DrawsARosterEntryAndBadgeAndStoresThemWithTheRemoteFlags) {
    std::set<int> entries;
    for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The store keeps its values between rounds, so each seed starts from the same state. The
        // previous round raised the games count from 4 to 5 and stored the online player entry,
        // which has to be absent for the HasKey check below.
        app.Store().SetInt(keys::kCoins, 9000);
        app.Store().SetInt(keys::kGamesPlayed, 4);
        app.Store().SetInt(keys::kBadgeNum, 6);
        app.Store().DeleteKey(keys::kOnlinePlayerNum);
        OpenMenu(seed);
        ShowFinder();
        ASSERT_TRUE(RunUntilFound());

        const int entry = finder->DrawnEntry();
        ASSERT_GE(entry, 0);
        ASSERT_LT(entry, kRosterSize);
        entries.insert(entry);
        // The default of -1 makes a key that was never written fail the range check that follows.
        const int badge = app.Store().GetInt(keys::kBadgeOther, -1);
        EXPECT_GE(badge, 0);
        EXPECT_LT(badge, PlayerFinder::kBadgeCount);
        // Picture and name must come from the same roster index, while the badge picture follows
        // the number just read from the store.
        EXPECT_EQ(finder->OtherAvatar->Sprite(), OpponentPicture(entry));
        EXPECT_EQ(finder->otherPlayerName->GetText(), OpponentRosterNames()[entry]);
        EXPECT_EQ(finder->OtherAvatarBadge->Sprite(), "shop/Badges/" + std::to_string(badge));
        EXPECT_EQ(finder->MyProfileBadge->Sprite(), "shop/Badges/6");
        EXPECT_FALSE(finder->ScrollAnimation->ActiveSelf());
        EXPECT_FALSE(finder->SearchAnim->ActiveSelf());
        EXPECT_FALSE(app.Store().HasKey(keys::kOnlinePlayerNum))
            << "the entry is stored only once the loading cover has been up";

        ASSERT_TRUE(RunUntilMatch());
        EXPECT_EQ(app.Store().GetInt(keys::kOnlinePlayerNum, -1), entry);
        EXPECT_EQ(app.Store().GetInt(keys::kGamesPlayed, 0), 5);
        EXPECT_EQ(app.Store().GetInt(keys::kCoins, 0), 9000)
            << "the stake left the wallet when the menu took the bet";
        // OpenMenu got no stake in this test, so the bet of 500 is the one it uses by default.
        EXPECT_EQ(Context().playercount, 2);
        EXPECT_TRUE(Context().isbot);
        EXPECT_TRUE(Context().isOnlinneMode);
        EXPECT_EQ(Context().betamount, 500);
    }
    // Two seeds may draw the same entry, so the test asks for more than one distinct opponent, not
    // for six.
    EXPECT_GT(entries.size(), 1u) << "different seeds draw different opponents";
    // Six seeds with one load each; OpenMenu does not reset the counter.
    EXPECT_EQ(matchLoads, 6);
}

TEST_F(FinderSearch, TheSameSeedDrawsTheSameOpponent) {
    OpenMenu(42);
    ShowFinder();
    ASSERT_TRUE(RunUntilFound());
    const int first = finder->DrawnEntry();
    // Read before the menu opens again, because the second search writes the same key.
    const int firstBadge = app.Store().GetInt(keys::kBadgeOther, -1);
    OpenMenu(42);
    ShowFinder();
    ASSERT_TRUE(RunUntilFound());
    EXPECT_EQ(finder->DrawnEntry(), first);
    EXPECT_EQ(app.Store().GetInt(keys::kBadgeOther, -1), firstBadge);
}

TEST_F(FinderSearch, FollowsTheSearchRevealCoverAndLoadTimeline) {
    OpenMenu(5);
    // Taken before the panel shows, so the longest-search check below covers the whole wait,
    // including the first attempt that runs out of time.
    const double shown = app.Time().GameTime();
    ShowFinder();
    EXPECT_TRUE(finder->Searching());
    // The shortest search is 4 s, so a limit of 3.9 s has to expire without a find.
    EXPECT_FALSE(RunUntilFound(PlayerFinder::kShortestSearch - 0.1))
        << "searching for 4 s at least";
    ASSERT_TRUE(RunUntilFound());
    const double found = app.Time().GameTime();
    EXPECT_LE(found - shown, PlayerFinder::kLongestSearch + 0.1);

    // Both stakes fly into the pot: 8 coins a side, 0.05 s apart.
    app.RunFor(0.5);
    EXPECT_GT(finder->MyCoinAnim->InFlightCount(), 0);
    app.RunFor(0.5);
    // Flying and idle coins must add up to the pool, so no coin is lost or made while the stakes
    // travel.
    EXPECT_EQ(finder->MyCoinAnim->InFlightCount() + finder->MyCoinAnim->IdleCount(),
              CoinAnimation::kPoolSize);
    EXPECT_GT(finder->OtherCoinAnim->InFlightCount(), 0);

    ASSERT_TRUE(RunUntil([this] { return !panel->ActiveSelf(); }, 6.0));
    // Measured from the find, so the 1 s spent on the coins counts towards it; the limit of 6 s
    // above applies only to the rest of the wait.
    EXPECT_NEAR(app.Time().GameTime() - found, PlayerFinder::kShowFound, 0.1);
    EXPECT_TRUE(cover->ActiveSelf()) << "the menu's loading cover is up";
    const double hidden = app.Time().GameTime();

    ASSERT_TRUE(RunUntil([this] { return app.Store().HasKey(keys::kOnlinePlayerNum); }, 7.0));
    // The stored entry marks the end of the loading cover, which is timed from the moment the
    // panel went away.
    EXPECT_NEAR(app.Time().GameTime() - hidden, PlayerFinder::kLoadingCover, 0.1);
    ASSERT_TRUE(RunUntilMatch(3.0));
    EXPECT_EQ(matchLoads, 1);
}

TEST_F(FinderSearch, TheMatchLoadsEvenWhenTheMenuControllerIsHidden) {
    OpenMenu(8);
    ShowFinder();
    ASSERT_TRUE(RunUntilFound());
    // The menu's node goes inactive between the find and the load, so neither the remaining waits
    // nor the load may depend on it being active.
    menu->GetNode().SetActive(false);
    ASSERT_TRUE(RunUntilMatch());
    EXPECT_EQ(matchLoads, 1);
    EXPECT_EQ(app.Store().GetInt(keys::kGamesPlayed, 0), 1);
}

TEST_F(FinderSearch, ASecondShowingNeverRunsTwoSearchesOrTwoLoads) {
    OpenMenu(9);
    ShowFinder();
    app.RunFor(1.0);
    // Hidden and shown again mid-search: the first search ended with the hiding.
    panel->SetActive(false);
    app.RunFrame();
    EXPECT_FALSE(finder->Searching());
    ShowFinder();
    EXPECT_TRUE(finder->Searching());
    // A task left over from the first search would make this 2.
    EXPECT_EQ(app.Tasks().CountOwnedBy(finder), 1u);
    ASSERT_TRUE(RunUntilFound());

    ASSERT_TRUE(RunUntil([this] { return !panel->ActiveSelf(); }, 6.0));
    // Shown again while the match is on its way: no new search.
    ShowFinder();
    EXPECT_FALSE(finder->Searching());
    ASSERT_TRUE(RunUntilMatch());
    // Ten more seconds give a second load time to show up; it would raise both counts to 2.
    app.RunFor(10.0);
    EXPECT_EQ(matchLoads, 1);
    EXPECT_EQ(app.Store().GetInt(keys::kGamesPlayed, 0), 1);
}

TEST_F(FinderSearch, BackKeyAndStrayTapsChangeNothing) {
    OpenMenu(31);
    ShowFinder();
    ASSERT_TRUE(RunUntilFound());
    // An untouched run with seed 31 gives the baseline. The disturbed run uses the same seed, so
    // input that restarted the search or used up a random number could change the draw.
    const int undisturbed = finder->DrawnEntry();
    const int undisturbedBadge = app.Store().GetInt(keys::kBadgeOther, -1);

    OpenMenu(31);
    ShowFinder();
    for (int i = 0; i < 12; ++i) {
        Back();
        Tap(kUnderPanelButton);
        // The taps walk down the diagonal from (0, 0) to (990, 1760). The waits add 3 s, less than
        // the 4 s minimum search.
        Tap({90.0f * static_cast<float>(i), 160.0f * static_cast<float>(i)});
        app.RunFor(0.25);
    }
    EXPECT_TRUE(panel->ActiveSelf());
    ASSERT_TRUE(RunUntilFound());
    EXPECT_EQ(finder->DrawnEntry(), undisturbed);
    EXPECT_EQ(app.Store().GetInt(keys::kBadgeOther, -1), undisturbedBadge);
    // The second burst comes after the find, while the opponent is on show and the match has not
    // loaded.
    for (int i = 0; i < 6; ++i) {
        Back();
        Tap(kUnderPanelButton);
    }
    ASSERT_TRUE(RunUntilMatch());
    EXPECT_EQ(strayPresses, 0) << "the panel covers the bet tiles";
    EXPECT_EQ(matchLoads, 1);
}

TEST_F(FinderSearch, VibratesOnlyWithTheSwitchOn) {
    for (int setting : {1, 0}) {
        app.Store().SetInt(keys::kPlayerVibration, setting);
        // Drops vibrations left from before, so the count below belongs to this search alone.
        app.GetVibration().TakeGiven();
        OpenMenu(3);
        ShowFinder();
        ASSERT_TRUE(RunUntilFound());
        EXPECT_EQ(app.GetVibration().TakeGiven().size(), setting == 1 ? 1u : 0u);
    }
}

// Reports every badge picture as missing.
class NoBadgesVideo final : public VideoBackend {
  public:
    void PollEvents(std::vector<InputEvent>&) override {}
    void WaitEvent(int) override {}
    void Render(const DrawList&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    // Gives every character half the font size as width, so layout does not depend on real fonts:
    // "50M" at size 20 measures 30 by 20.
    TextMetrics MeasureText(const std::string& text, int size, bool) override {
        return {static_cast<float>(text.size() * size) * 0.5f, static_cast<float>(size)};
    }
    // An empty size is how a missing picture shows. The prefix has to match at position 0, so only
    // badge paths are affected and other pictures get a usable size.
    Vec2 PictureSize(const std::string& sprite) override {
        return sprite.rfind("shop/Badges/", 0) == 0 ? Vec2{} : Vec2{128.0f, 128.0f};
    }
    bool IsHeadless() const override { return true; }
};

TEST_F(FinderSearch, MissingBadgePicturesAreSkippedAndTheSearchGoesOn) {
    // The backend goes in before the menu opens, so the screen is built and searched with the
    // badge pictures already missing.
    app.SetVideo(std::make_unique<NoBadgesVideo>());
    OpenMenu(12);
    const std::string myBadgeBefore = finder->MyProfileBadge->Sprite();
    const std::string otherBadgeBefore = finder->OtherAvatarBadge->Sprite();
    ShowFinder();
    ASSERT_TRUE(RunUntilFound());
    EXPECT_EQ(finder->MyProfileBadge->Sprite(), myBadgeBefore);
    EXPECT_EQ(finder->OtherAvatarBadge->Sprite(), otherBadgeBefore);
    // The badge number is still drawn and stored; only its picture is left out.
    EXPECT_TRUE(app.Store().HasKey(keys::kBadgeOther));
    ASSERT_TRUE(RunUntilMatch());
}

TEST_F(FinderSearch, PotLabelShowsThePotForEveryStake) {
    struct Case {
        int stake;
        const char* label;
    };
    // The label is twice the stake. A pot such as 2,468 is written in full with separators, and
    // 2,000,000,000 doubles to a value beyond a 32-bit int, so the doubling needs a wider type.
    const Case cases[] = {
        {250, "500"},       {500, "1K"},         {2'500, "5K"},
        {5'000, "10K"},     {25'000, "50K"},     {50'000, "100K"},
        {250'000, "500K"},  {500'000, "1M"},     {2'500'000, "5M"},
        {5'000'000, "10M"}, {25'000'000, "50M"}, {1'234, "2,468"},
        {0, "0"},           {-1'234, "-2,468"},  {2'000'000'000, "4,000,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinderPotLabel(c.stake), c.label) << c.stake;
    }
    OpenMenu(1, 25'000'000);
    ShowFinder();
    EXPECT_EQ(finder->BetAmoutn->GetText(), "50M") << "the largest stake shows its real pot";
}

}  // namespace
}  // namespace korvallo

namespace korvallo {
namespace {

TEST_F(FinderSearch, BuildingThePanelIntoAShownScreenStartsNothing) {
    OpenMenu(6);
    Node& late = BuildOpponentFinderPanel(*app.Scenes().ActiveRoot(), *menu);
    EXPECT_FALSE(late.ActiveSelf());
    // Runs longer than the longest search, so one started by building the panel would have
    // finished and replaced the -1 that means nothing was drawn.
    app.RunFor(PlayerFinder::kLongestSearch + 1.0);
    EXPECT_EQ(late.GetComponent<PlayerFinder>()->DrawnEntry(), -1);
    EXPECT_FALSE(app.Store().HasKey(keys::kBadgeOther));
}

}  // namespace
}  // namespace korvallo
