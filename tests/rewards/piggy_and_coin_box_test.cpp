/*
 * Checks two savings features that share one panel: a piggy bank filled from won pots, and a coin
 * box that trades twenty wins for gems. PiggyScene builds both parts in one modal and starts with
 * known balances. Static functions feed the stored counters without a screen. Open then shows
 * them, and the handlers called through parts pay them out and reset them.
 */
#include <gtest/gtest.h>

#include "core/ui/ui_kit.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "rewards/coin_box_panel.h"
#include "rewards/piggy_bank.h"
#include "rewards/piggy_bank_panel.h"
#include "rewards/reward_scene.h"

namespace korvallo {
namespace {

// The menu's piggy-bank panel, shown.
struct PiggyScene : testing::RewardScene {
    // Empty until Open runs the builder, and filled again with the new parts on each reopen.
    PiggyBankPanel parts;

    PiggyScene()
        : RewardScene([this](Node& root) {
              Node& card = ui::AddModal(root, "piggyBankPanel", {540.0f, 960.0f},
                                        {1000.0f, 1500.0f}, "Piggy Bank");
              parts = BuildPiggyBankPanel(*card.Parent(), card);
          }) {
        app.Store().SetInt("Coins", 10'000);
        app.Store().SetInt("TotalCoins", 10'000);
        app.Store().SetInt("Gems", 20);
    }
};

// The tenth is rounded down, so a pot of 19 adds 1 and a pot of 9 adds nothing. A negative pot
// takes nothing out.
TEST(PiggyBank, ATenthOfEachWonPotGoesIn) {
    const struct {
        int pot;
        int added;
    } cases[] = {{500, 50}, {1'000, 100}, {5'000, 500}, {9, 0}, {19, 1}, {0, 0}, {-500, 0}};
    for (const auto& c : cases) {
        // A new scene per row, since amounts add up in the store. Open is not needed because
        // SetPiggyAmount works on the store alone.
        PiggyScene s;
        PiggyBank::SetPiggyAmount(s.app.Store(), c.pot);
        EXPECT_EQ(s.Int("PiggyBank"), c.added) << c.pot;
    }
    // Three remote wins with bets of 250, 500 and 2,500.
    PiggyScene s;
    // The pot is both players' bets: 500, 1,000 and 5,000 add 50 + 100 + 500 = 650.
    for (const int bet : {250, 500, 2'500}) {
        PiggyBank::SetPiggyAmount(s.app.Store(), 2 * bet);
    }
    EXPECT_EQ(s.Int("PiggyBank"), 650);
}

TEST(PiggyBank, OpeningPaysTheSavedCoinsAndEmptiesIt) {
    const struct {
        int saved;
        const char* label;
        const char* toast;
    } cases[] = {
        {650, "650.0", "650 Coins Added"},
        {1'500, "1.5K", "1500 Coins Added"},
        {0, "0.0", "0 Coins Added"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        PiggyScene s;
        // Written before Open so that the panel's first label already shows it.
        s.app.Store().SetInt("PiggyBank", c.saved);
        s.app.Store().SetInt("PlayerVibration", 0);
        s.Open();
        EXPECT_EQ(s.TextOf("coinText"), c.label);
        s.parts.piggy->OnPiggyButtonClick();
        EXPECT_EQ(s.Int("Coins"), 10'000 + c.saved);
        EXPECT_EQ(s.Int("TotalCoins"), 10'000 + c.saved);
        // The fallback of -1 tells a stored zero from a missing key.
        EXPECT_EQ(s.Int("PiggyBank", -1), 0);
        EXPECT_EQ(s.TextOf("coinText"), "0.0");
        EXPECT_EQ(s.Toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(s.app.GetVibration().TakeGiven(),
                  std::vector<VibrationPattern>{VibrationPattern::kPop})
            << "the pop is given whatever the vibration switch says";
        // The open picture needs a frame to appear, and it must be replaced by the closed one
        // within the next 1.5 seconds.
        s.app.RunFrame();
        EXPECT_EQ(s.Find("Piggy").GetComponent<Image>()->Sprite(), "Rewards/piggy_open");
        s.app.RunFor(1.5);
        EXPECT_EQ(s.Find("Piggy").GetComponent<Image>()->Sprite(), "Rewards/piggy");
    }
}

// The fill is wins / 20, so 5 wins give 0.25. At 20 the button unlocks and the message changes.
TEST(CoinBox, ShowsTheWinsCappedAtTwenty) {
    const struct {
        int wins;
        const char* counter;
        const char* kills;
        float fill;
        bool collectable;
        const char* message;
    } cases[] = {
        {0, "0/20", "0/20 Kills", 0.0f, false, "Win 20 Games to collect Reward"},
        {5, "5/20", "5/20 Kills", 0.25f, false, "Win 20 Games to collect Reward"},
        {19, "19/20", "19/20 Kills", 0.95f, false, "Win 20 Games to collect Reward"},
        {20, "20/20", "20/20 Kills", 1.0f, true, "You won 20 Gems \n Now its Time for Reward"},
        {23, "20/20", "20/20 Kills", 1.0f, true, "You won 20 Gems \n Now its Time for Reward"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        PiggyScene s;
        s.app.Store().SetInt("CoinCounter", c.wins);
        s.Open();
        // Opening writes the cap back to the store: 23 becomes 20, and the three extra wins are
        // gone.
        EXPECT_EQ(s.Int("CoinCounter"), std::min(c.wins, 20)) << "cut back when shown";
        EXPECT_EQ(s.TextOf("coinCounterTxt"), c.counter);
        EXPECT_EQ(s.TextOf("coinCounter2"), c.kills);
        EXPECT_EQ(s.TextOf("messageText"), c.message);
        EXPECT_FLOAT_EQ(s.Find("Fill").GetComponent<Image>()->FillAmount(), c.fill);
        EXPECT_EQ(s.Find("collectBtn").GetComponent<Button>()->Interactable(), c.collectable);
    }
}

TEST(CoinBox, CollectingPaysTwentyGemsOnce) {
    PiggyScene s;
    s.app.Store().SetInt("CoinCounter", 23);
    s.Open();
    s.parts.coinBox->CollectReward();
    // 20 gems at the start plus 20 for the full box, however far past twenty the wins had run.
    EXPECT_EQ(s.Int("Gems"), 40);
    EXPECT_EQ(s.Int("CoinCounter", -1), 0);
    EXPECT_EQ(s.TextOf("Gems"), "40");
    EXPECT_EQ(s.TextOf("coinCounterTxt"), "0/20");
    EXPECT_EQ(s.TextOf("coinCounter2"), "0/20 Kills");
    EXPECT_EQ(s.TextOf("messageText"), "Win 20 Games to collect Reward");
    EXPECT_FALSE(s.Find("collectBtn").GetComponent<Button>()->Interactable());
    // Calls the handler directly, past the disabled button, so the handler has to refuse by
    // itself.
    s.parts.coinBox->CollectReward();
    EXPECT_EQ(s.Int("Gems"), 40) << "a second press pays nothing more";

    // Records one win in the store, which starts the next box at 1.
    CoinBoxPanel::SetCoinCounter(s.app.Store());
    EXPECT_EQ(s.Int("CoinCounter"), 1);
}

}  // namespace
}  // namespace korvallo
