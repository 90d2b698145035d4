// The profile's dice statistics, and the menu's offer to continue a match a kill cut off.
#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "ludo/match/saved_match.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "shell/menu_fixture.h"

namespace korvallo::testing {
namespace {

// Pairs keys and counts by position, so index i holds the count for face i + 1: the 125 in the
// last slot is what MineCount6 shows later.
void SetFaces(App& app, const std::array<std::string_view, 6>& keys, std::array<int, 6> counts) {
    for (size_t i = 0; i < keys.size(); ++i) {
        app.Store().SetInt(keys[i], counts[i]);
    }
}

TEST(MenuDiceStats, TheProfileShowsEachFaceWithAVerdictInPlainWords) {
    // The counts go into the store before the menu is built. With 600 rolls the fair share is 100
    // a face, so chi-square is (25² + 25²) / 100 = 12.50, the figure expected in the verdict. The
    // other set adds up to 5 rolls, too few for a verdict.
    MenuScreen menu = MenuScreen::SignedIn([](App& app) {
        SetFaces(app, keys::kDiceFacesMine, {100, 100, 100, 100, 75, 125});
        SetFaces(app, keys::kDiceFacesOthers, {1, 0, 0, 0, 0, 4});
    });
    menu.PassCover();
    menu.Find("TabProfile").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    menu.Find("DiceStatsButton").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    EXPECT_TRUE(menu.Shown("DiceStatsPanel"));
    EXPECT_EQ(menu.TextOf("MineTotal"), "600 rolls");
    EXPECT_EQ(menu.TextOf("MineCount6"), "125");
    EXPECT_EQ(menu.TextOf("MineVerdict"),
              "A little uneven, but fair dice land like this about once in 20 times. "
              "(chi-square 12.50, p = 0.029)");
    EXPECT_EQ(menu.TextOf("OthersVerdict"), "Too few rolls to judge yet. Play a few more matches.");
    // The tallest bar stands for the most frequent face.
    EXPECT_GT(menu.Find("MineBar6").GetLayout().size.y, menu.Find("MineBar5").GetLayout().size.y);
    // A negative count from a damaged store reads as none.
    menu.Find("DiceStatsPanel").SetActive(false);
    // Written while the panel is hidden, so that showing it again has to pick up the new value.
    // The -50 counts as 0 and the total is 0 + 4 = 4; a plain sum would give -46.
    menu.app.Store().SetInt(keys::kDiceFacesOthers[0], -50);
    menu.Find("DiceStatsPanel").SetActive(true);
    menu.app.RunFrame();
    EXPECT_EQ(menu.TextOf("OthersTotal"), "4 rolls");
}

// The bet of 500 and the opponent number 7 are distinctive on purpose of checking: the test that
// continues the match looks for both again in the game context and the store.
SavedMatch RemoteRecord() {
    SavedMatch saved;
    saved.isbot = true;
    saved.online = true;
    saved.bet = 500;
    saved.opponent = 7;
    saved.seed = "0123456789abcdef0123456789abcdef";
    saved.start = "sides=2";
    saved.steps = "t1 e p";
    return saved;
}

TEST(MenuResumeOffer, ASavedMatchIsOfferedAndContinued) {
    MenuScreen menu =
        MenuScreen::SignedIn([](App& app) { WriteSavedMatch(app.Store(), RemoteRecord()); });
    menu.PassCover();
    menu.app.RunFor(0.5);
    ASSERT_TRUE(menu.Shown("ContinueMatchPanel"));
    // Looked up by path inside the panel, and checked for null before use because this lookup
    // returns a pointer, unlike the fixture's own Find.
    const Node* message = menu.Find("ContinueMatchPanel").Find("Card/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->GetComponent<Text>()->GetText().find("Your bet of 500 coins"),
              std::string::npos);
    menu.Find("ContinueButton").GetComponent<Button>()->Click();
    // Gives the screen change time to finish. The fixture registers GameOffline as an empty
    // screen, so what can be checked is the handover: the mode, the bet and the opponent.
    menu.app.RunFor(3.0);
    EXPECT_EQ(menu.Scene(), "GameOffline");
    EXPECT_TRUE(menu.Context().isOnlinneMode);
    EXPECT_EQ(menu.Context().betamount, 500);
    EXPECT_EQ(menu.app.Store().GetInt(keys::kOnlinePlayerNum, 0), 7);
}

TEST(MenuResumeOffer, DiscardingForgetsTheMatchAndAnUnreadableRecordIsNotOffered) {
    MenuScreen menu =
        MenuScreen::SignedIn([](App& app) { WriteSavedMatch(app.Store(), RemoteRecord()); });
    menu.PassCover();
    menu.app.RunFor(0.5);
    menu.Find("DiscardButton").GetComponent<Button>()->Click();
    menu.app.RunFrame();
    EXPECT_FALSE(menu.Shown("ContinueMatchPanel"));
    // The key itself must be gone, not just the panel, or the next opening would offer the match
    // again.
    EXPECT_FALSE(menu.app.Store().HasKey(keys::kLudoMatchInProgress));
    EXPECT_EQ(menu.Scene(), "Launcher");

    // A second menu with its own App and store. The JSON breaks off after the first field, so it
    // cannot be parsed; the menu must drop the key as well as stay silent.
    MenuScreen damaged = MenuScreen::SignedIn(
        [](App& app) { app.Store().SetString(keys::kLudoMatchInProgress, "{\"v\":1,"); });
    damaged.PassCover();
    damaged.app.RunFor(0.5);
    EXPECT_FALSE(damaged.Shown("ContinueMatchPanel"));
    EXPECT_FALSE(damaged.app.Store().HasKey(keys::kLudoMatchInProgress));
}

}  // namespace
}  // namespace korvallo::testing
