/*
 * Checks the fortune wheel at three levels: the pure rules that map sectors and angles to prizes,
 * the panel that runs a spin, and the settling of a prize left unpaid by an earlier run. A spin
 * takes its cost and one allowance at the press and fixes the prize then, but pays only when the
 * wheel stops or the panel is hidden. The state lives in the store under keys such as Coins,
 * SpinnerTurns and FortunePrizePending, so tests write those keys before opening the scene and
 * read them back afterwards.
 */
#include "rewards/fortune_wheel_manager.h"

#include <gtest/gtest.h>

#include "core/support.h"
#include "core/ui/ui_kit.h"
#include "platform/widgets/button.h"
#include "rewards/fortune_wheel_panel.h"
#include "rewards/fortune_wheel_rules.h"
#include "rewards/reward_scene.h"

namespace korvallo {
namespace {

TEST(FortuneWheelRules, EachSectorPaysItsPrizeWhereTheSpinStops) {
    const int prizes[] = {20'000, 900, 300, 600, 16'000, 400, 200, 600,
                          10'000, 800, 100, 300, 11'000, 100, 800, 1'000};
    long long total = 0;
    for (int k = 1; k <= kFortuneSectors; ++k) {
        SCOPED_TRACE(k);
        const float final = FortuneFinalAngle(k);
        // Sixteen sectors of 22.5 degrees make one turn, and 1,800 adds five full turns. Sector 1
        // ends at -1,822.5, which rests at -22.5 and pays 20,000; sector 16 ends at -2,160, which
        // rests at 0 and pays 1,000.
        EXPECT_FLOAT_EQ(final, -(k * 22.5f + 1'800.0f));
        EXPECT_EQ(FortunePrizeForSector(k), prizes[k - 1]);
        EXPECT_EQ(FortunePrizeForAngle(FortuneRestingAngle(final)), prizes[k - 1]);
        EXPECT_EQ(FortunePrizeForAngle(final), prizes[k - 1]);
        total += prizes[k - 1];
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(total) / kFortuneSectors, 3'943.75);
    // Sectors count from 1 to 16, and a number outside that range pays nothing.
    EXPECT_EQ(FortunePrizeForSector(0), 0);
    EXPECT_EQ(FortunePrizeForSector(17), 0);
}

TEST(FortuneWheelRules, RestingAnglesReduceIntoOneTurn) {
    // Equivalent angles must agree: 337.5 and -22.5 are the same position, as are 22.5 and -337.5.
    // An angle between stops still gets a prize, with -10 reading the same as 0.
    const struct {
        float angle;
        int prize;
    } cases[] = {
        {0.0f, 1'000},    {-360.0f, 1'000}, {-1'822.5f, 20'000}, {-22.5f, 20'000},
        {337.5f, 20'000}, {-10.0f, 1'000},  {-337.5f, 800},      {22.5f, 800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FortunePrizeForAngle(c.angle), c.prize) << c.angle;
    }
    EXPECT_FLOAT_EQ(FortuneRestingAngle(-1'822.5f), -22.5f);
    // Six whole turns reduce to 0 and not to -360, so each position has one resting angle.
    EXPECT_FLOAT_EQ(FortuneRestingAngle(-2'160.0f), 0.0f);
}

TEST(FortuneWheelRules, TheTurnEasesInAndOut) {
    EXPECT_FLOAT_EQ(FortuneEase(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FortuneEase(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(FortuneEase(1.0f), 1.0f);
    // Progress outside 0 to 1 is clamped, so a step past the end cannot overshoot.
    EXPECT_FLOAT_EQ(FortuneEase(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(FortuneEase(2.0f), 1.0f);
    EXPECT_LT(FortuneEase(0.05f), 0.01f) << "still at the start";
    EXPECT_GT(FortuneEase(0.95f), 0.99f) << "still at the end";
}

// The wheel panel, shown, with a balance of 10,000.
struct WheelScene : testing::RewardScene {
    FortuneWheelManager* wheel = nullptr;
    Node* panel = nullptr;

    // The members are set to null after the base constructor finishes, so the builder has to run
    // later, when the scene opens, for its assignments to last. The balance written here can still
    // be overridden by a test before Open.
    WheelScene()
        : RewardScene([this](Node& root) {
              Node& card = ui::AddModal(root, "FortuneWheelPanel", {540.0f, 960.0f},
                                        {1000.0f, 1560.0f}, "Fortune Wheel");
              // AddModal returns the card; the panel that gets shown and hidden is its parent.
              panel = card.Parent();
              wheel = &BuildFortuneWheel(*panel, card);
          }) {
        app.Store().SetInt("Coins", 10'000);
        app.Store().SetInt("TotalCoins", 10'000);
    }
    Button& TurnButton() { return *Find("TurnButton").GetComponent<Button>(); }
    // The prize of the sector the wheel has turned to.
    int PrizeUnderPointer() { return FortunePrizeForAngle(wheel->FinalAngle()); }
};

TEST(FortuneWheel, ASpinTakesAnAllowanceAndTheCostAndPaysTheSectorAfterFourSeconds) {
    WheelScene s;
    s.app.Store().SetInt("SpinnerTurns", 1);
    s.Open();
    EXPECT_EQ(s.TextOf("CurrentCoinsText"), "10000");
    EXPECT_TRUE(s.TurnButton().Interactable());
    s.wheel->TurnWheel();
    // The fallback of 99 tells a stored 0 apart from a missing key.
    EXPECT_EQ(s.Int("SpinnerTurns", 99), 0);
    // A spin costs 300, taken from Coins alone; TotalCoins is left untouched by the cost and grows
    // only by the prize.
    EXPECT_EQ(s.Int("Coins"), 9'700);
    // The final angle is fixed at the press, so the prize can be read before the wheel has moved.
    const int prize = s.PrizeUnderPointer();
    s.app.RunFor(3.9);
    EXPECT_TRUE(s.wheel->Spinning());
    EXPECT_EQ(s.Int("Coins"), 9'700) << "the prize comes at the end of the turn";
    // The checks at 3.9 s and 4.1 s sit on either side of the four-second turn.
    s.app.RunFor(0.2);
    EXPECT_FALSE(s.wheel->Spinning());
    EXPECT_EQ(s.Int("Coins"), 9'700 + prize);
    EXPECT_EQ(s.Int("TotalCoins"), 10'000 + prize);
    EXPECT_FLOAT_EQ(s.wheel->WheelAngle(), s.wheel->FinalAngle());
    EXPECT_TRUE(s.Find("CoinsDeltaText").ActiveSelf());
    EXPECT_EQ(s.TextOf("CoinsDeltaText"), "+" + std::to_string(prize));
    s.app.RunFor(0.6);
    EXPECT_EQ(s.TextOf("CurrentCoinsText"), std::to_string(9'700 + prize))
        << "the balance has counted up";
    // About 1.2 s after the payment, just past the second for which the delta text stays up.
    s.app.RunFor(0.5);
    EXPECT_FALSE(s.Find("CoinsDeltaText").ActiveSelf()) << "hidden a second after the payment";
}

TEST(FortuneWheel, AnAbsentAllowanceIsOneSpinAndNeverADebt) {
    WheelScene s;
    s.Open();
    s.wheel->TurnWheel();
    EXPECT_EQ(s.Int("SpinnerTurns", 99), 0);
    // Lets the first turn finish, so the next press is refused for lack of allowance and not
    // because the wheel is still turning.
    s.app.RunFor(4.5);
    s.wheel->TurnWheel();
    EXPECT_EQ(s.Int("SpinnerTurns", 99), 0);
    EXPECT_FALSE(s.TurnButton().Interactable());
    // Exactly one error buzz: the accepted spin gives none and the refused one gives a single
    // pattern. The vibration key is unset here, which counts as switched on.
    EXPECT_EQ(s.app.GetVibration().TakeGiven(),
              std::vector<VibrationPattern>{VibrationPattern::kError});
}

TEST(FortuneWheel, WithoutAllowanceThePanelOpensWithTheButtonOff) {
    WheelScene s;
    s.app.Store().SetInt("SpinnerTurns", 0);
    s.app.Store().SetInt("PlayerVibration", 0);
    s.Open();
    EXPECT_FALSE(s.TurnButton().Interactable());
    // Calls the manager directly, past the disabled button, so its own allowance check has to
    // refuse the spin.
    s.wheel->TurnWheel();
    EXPECT_TRUE(s.app.GetVibration().TakeGiven().empty()) << "the vibration switch is off";
    EXPECT_EQ(s.Int("Coins"), 10'000);
}

TEST(FortuneWheel, OneSpinAtATimeAndTheNextStartsWhereThisOneStopped) {
    WheelScene s;
    // Allowance to spare, so the mid-turn press can be refused only because a turn is running.
    s.app.Store().SetInt("SpinnerTurns", 3);
    s.Open();
    s.wheel->TurnWheel();
    s.app.RunFor(1.0);
    s.wheel->TurnWheel();
    EXPECT_EQ(s.Int("SpinnerTurns"), 2) << "a press mid-turn takes nothing";
    EXPECT_EQ(s.Int("Coins"), 9'700);
    s.app.RunFor(3.5);
    // Once the wheel stops, the start angle already holds the reduced final angle; a stop at
    // -1,822.5 gives -22.5.
    const float rest = s.wheel->StartAngle();
    EXPECT_FLOAT_EQ(rest, FortuneRestingAngle(s.wheel->FinalAngle()));
    EXPECT_GT(rest, -360.0f);
    EXPECT_LE(rest, 0.0f);
    s.wheel->TurnWheel();
    EXPECT_FLOAT_EQ(s.wheel->StartAngle(), rest);
    s.app.RunFrame();
    // One frame of easing has already moved the wheel slightly, hence the tolerance.
    EXPECT_NEAR(s.wheel->WheelAngle(), rest, 0.01f) << "the turn starts from the resting angle";
    // The final angle does not build on the resting one. With a start above -360 and an end at or
    // below -1,822.5, a turn still covers more than 1,462.5 degrees, over four full turns.
    EXPECT_LE(s.wheel->FinalAngle(), -1'822.5f);
}

TEST(FortuneWheel, AShortBalanceIsRefusedAndNothingMoves) {
    WheelScene s;
    s.app.Store().SetInt("SpinnerTurns", 2);
    // One coin short of the cost. The allowance staying at 2 shows that a refused spin gives up
    // neither of the two.
    s.app.Store().SetInt("Coins", 299);
    s.Open();
    s.wheel->TurnWheel();
    EXPECT_FALSE(s.wheel->Spinning());
    EXPECT_EQ(s.Int("Coins"), 299);
    EXPECT_EQ(s.Int("SpinnerTurns"), 2);
    EXPECT_EQ(s.Toasts(), std::vector<std::string>{"Not Enough Coins. Buy From Shop"});
}

TEST(FortuneWheel, ClosingThePanelMidTurnStillPaysTheDrawnPrize) {
    WheelScene s;
    s.app.Store().SetInt("SpinnerTurns", 1);
    s.Open();
    s.wheel->TurnWheel();
    const int prize = s.PrizeUnderPointer();
    s.app.RunFor(1.0);
    s.panel->SetActive(false);
    // No frame runs between hiding the panel and this check, so the payment happens in the
    // deactivation itself.
    EXPECT_EQ(s.Int("Coins"), 9'700 + prize);
    EXPECT_EQ(s.Int("TotalCoins"), 10'000 + prize);
    s.panel->SetActive(true);
    // Runs well past the moment the turn would have ended, where a second payment would show up.
    s.app.RunFor(4.5);
    EXPECT_EQ(s.Int("Coins"), 9'700 + prize) << "paid once";
}

// A kill between the press and the wheel's stop loses neither the cost nor the prize: the
// drawn prize is kept with the cost and the next start pays it, once.
TEST(FortuneWheel, ATurnCutOffByAKillIsPaidAtTheNextStart) {
    WheelScene s;
    s.app.Store().SetInt("SpinnerTurns", 1);
    s.Open();
    s.wheel->TurnWheel();
    const int prize = s.PrizeUnderPointer();
    EXPECT_EQ(s.Int("FortunePrizePending"), prize) << "kept in the frame of the cost";
    s.app.RunFor(1.0);

    // What the killed run left in its file, opened by the next start.
    testing::MemoryStore next;
    // Copies the state of a run stopped mid-turn into a separate store, while the original app
    // keeps running. Both paths must reach the same balances, one through the next start and the
    // other through the normal stop.
    for (const char* key : {"Coins", "TotalCoins", "SpinnerTurns", "FortunePrizePending"}) {
        next.store.SetInt(key, s.Int(key));
    }
    EXPECT_EQ(PayFortunePrize(next.store), prize);
    // The first call clears the pending prize along with paying it, so repeating it returns 0 and
    // adds nothing.
    EXPECT_EQ(PayFortunePrize(next.store), 0) << "paid once";
    EXPECT_EQ(next.store.GetInt("Coins"), 9'700 + prize);
    EXPECT_EQ(next.store.GetInt("TotalCoins"), 10'000 + prize);
    EXPECT_EQ(FortunePrizeText(1'000),
              "The last fortune wheel turn did not finish. Its prize of 1,000 coins is yours.");

    // The run that was not killed pays at the stop and keeps nothing for a next start.
    s.app.RunFor(3.5);
    EXPECT_EQ(s.Int("Coins"), 9'700 + prize);
    EXPECT_FALSE(s.app.Store().HasKey("FortunePrizePending"));
}

TEST(FortuneWheel, TheStartPaysATurnCutOffAndSaysSo) {
    App app;
    app.GetLog().SetEcho(false);
    app.Store().SetInt("Coins", 9'700);
    app.Store().SetInt("FortunePrizePending", 16'000);
    SettleFortunePrizeAtStart(app);
    EXPECT_EQ(app.Store().GetInt("Coins"), 25'700);
    EXPECT_EQ(app.GetToasts().TakeShown(),
              std::vector<std::string>{"The last fortune wheel turn did not finish. Its prize "
                                       "of 16,000 coins is yours."});
    // A second start finds nothing pending, so the balance stays at 25,700 and no toast appears.
    SettleFortunePrizeAtStart(app);
    EXPECT_EQ(app.Store().GetInt("Coins"), 25'700);
    EXPECT_TRUE(app.GetToasts().TakeShown().empty());
}

TEST(SpinWheelIcon, TurnsOnlyWhileASpinIsAvailable) {
    SpinWheelChecker* checker = nullptr;
    testing::RewardScene s([&checker](Node& root) {
        checker = &root.CreateChild("Icon").AddComponent<SpinWheelChecker>();
    });
    s.app.Store().SetInt("SpinnerTurns", 1);
    s.Open();
    const float before = checker->GetNode().GetLayout().rotation;
    s.app.RunFrames(5);
    // Five frames add 10 degrees, so the icon turns 2 degrees per frame.
    EXPECT_FLOAT_EQ(checker->GetNode().GetLayout().rotation, before + 10.0f);
    s.app.Store().SetInt("SpinnerTurns", 0);
    // Gives the icon a frame to see the empty allowance before the resting angle is read as the
    // baseline.
    s.app.RunFrame();
    const float stopped = checker->GetNode().GetLayout().rotation;
    s.app.RunFrames(5);
    EXPECT_FLOAT_EQ(checker->GetNode().GetLayout().rotation, stopped);
}

}  // namespace
}  // namespace korvallo
