// The weighted spin wheel's panel in a fresh App: labels, the allowance, a whole spin that pays
// the slice under the pointer, slice editing and leaving mid-spin.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "platform/app.h"
#include "platform/motion/particle_burst.h"
#include "platform/node.h"
#include "platform/toasts.h"
#include "platform/vibration.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "rewards/spin_wheel_manager.h"
#include "rewards/spin_wheel_panel.h"
#include "services/game_services.h"
#include "services/platform_services.h"

namespace korvallo {
namespace {

// Builds the wheel's screen, shows its panel and runs the first frames during construction, so a
// test starts with a wheel ready to press.
struct WheelPanel {
    App app;
    SpinWheelManager* wheel = nullptr;
    Node* panel = nullptr;
    int menuRefreshes = 0;

    // The hook runs after the default values are stored and before the screen loads. It can
    // therefore change values or swap services before the panel reads them.
    explicit WheelPanel(std::function<void(App&)> before = {}) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(8);
        app.Store().SetInt("Coins", 10000);
        app.Store().SetInt("TotalCoins", 2000);
        app.Store().SetInt("SpinnerTurns", 1);
        if (before) {
            before(app);
        }
        app.Scenes().Register("Menu", [this](Node& root) {
            wheel = &BuildSpinWheelPanel(root);
            // Stands in for the menu's refresh and counts how often the wheel asks for it.
            wheel->launcher = [this] { ++menuRefreshes; };
        });
        app.Scenes().Load("Menu");
        app.RunFrame();
        panel = app.Scenes().ActiveRoot()->FindDeep("SpinWheelPanel");
        panel->SetActive(true);
        app.RunFrame();
    }
    std::string TextOf(const std::string& name) {
        return app.Scenes().ActiveRoot()->FindDeep(name)->GetComponent<Text>()->GetText();
    }
    // The unusual fallback keeps a missing key from passing as a stored zero.
    int Int(const char* key, int fallback = -99) { return app.Store().GetInt(key, fallback); }
    // Goes through the button and not the wheel's own method, so the button's locked state takes
    // part in the test.
    void Press() { wheel->startButton->Click(); }
    // Runs until the wheel rests; the seconds it took.
    double RunSpin() {
        double seconds = 0.0;
        while (wheel->Spinning() && seconds < 30.0) {
            app.RunFrame();
            seconds += 1.0 / 60.0;
        }
        return seconds;
    }
    // The slice whose middle sits under the pointer at the top, from the wheel's own turn.
    int SliceUnderPointer() {
        const float clockwise = wheel->wheel->GetLayout().rotation;
        const float degree = wheel->itemDegree;
        // Adding a thousand full turns in slices keeps the value positive, as fmod would pass on a
        // minus sign. With 20 slices of 18 degrees, a rotation of 783 gives 43.5, the remainder by
        // 20 is 3.5, and the floor is slice 3.
        const double position = std::fmod(clockwise / degree + 1000.0 * wheel->items.size(),
                                          static_cast<double>(wheel->items.size()));
        return static_cast<int>(std::floor(position));
    }
};

TEST(SpinWheelPanel, OpensWithTheAllowanceBalanceAndPrizeLabels) {
    WheelPanel w;
    EXPECT_EQ(w.TextOf("spinlefttext"), "Spin Left: 1");
    EXPECT_EQ(w.TextOf("txtCoinCount"), "10,000");
    ASSERT_EQ(w.wheel->items.size(), 20u);
    // Twenty equal slices of a full circle: 360 / 20 = 18 degrees.
    EXPECT_FLOAT_EQ(w.wheel->itemDegree, 18.0f);
    Node* slices = w.wheel->wheel->Find("Slices");
    ASSERT_NE(slices, nullptr);
    for (int i = 0; i < 20; ++i) {
        Node* label = slices->Find("Spoke" + std::to_string(i) + "/Label");
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->GetComponent<Text>()->GetText(),
                  w.wheel->items[static_cast<size_t>(i)].text);
    }
    EXPECT_EQ(w.wheel->items[3].text, "12,000");
    EXPECT_EQ(w.wheel->items[18].text, "200,000");
}

TEST(SpinWheelPanel, ASpinTakesTheAllowanceAndPaysTheSliceUnderThePointer) {
    WheelPanel w;
    w.Press();
    // The allowance is taken at the press and not when the wheel stops.
    EXPECT_EQ(w.Int("SpinnerTurns"), 0);
    EXPECT_EQ(w.TextOf("spinlefttext"), "Spin Left: 0");
    EXPECT_FALSE(w.wheel->BackButton->ActiveSelf());
    EXPECT_FALSE(w.wheel->startButton->Interactable());
    w.Press();  // a second press while turning changes nothing
    EXPECT_EQ(w.Int("SpinnerTurns"), 0);
    // The winner is drawn when the spin starts, so it can be read now and compared with where the
    // wheel comes to rest.
    const int winner = w.wheel->selectedItem;
    const double seconds = w.RunSpin();
    // Two full turns, half a slice to reach the middle, then one slice width per index. Slice 3
    // stops at 720 + 9 + 54 = 783 degrees.
    const double stop = 720.0 + 9.0 + 18.0 * winner;
    // The expected time grows with the distance. Slice 0 stops at 729 degrees and takes about 4.5
    // + 2.025 * 2.303 = 9.2 seconds, slice 19 about 11.4.
    EXPECT_NEAR(seconds, 4.5 + stop / 360.0 * std::log(10.0), 0.2);
    EXPECT_EQ(w.SliceUnderPointer(), winner);
    const int prize = spin::PrizeForSlice(winner);
    // The store holds the prize as soon as the wheel rests. The labels below are given another 2.5
    // seconds to reach their final numbers.
    EXPECT_EQ(w.Int("Coins"), 10000 + prize);
    EXPECT_EQ(w.Int("TotalCoins"), 2000 + prize);
    EXPECT_EQ(w.menuRefreshes, 1);
    EXPECT_TRUE(w.wheel->BackButton->ActiveSelf());
    EXPECT_TRUE(w.wheel->startButton->Interactable());
    w.app.RunFor(2.5);
    EXPECT_EQ(w.TextOf("txtCoinCount"), FormatFullNumber(10000 + prize));
    EXPECT_EQ(w.TextOf("txtWinCount"), FormatFullNumber(prize));
    bool logged = false;
    for (const std::string& line : w.app.GetLog().TakeNew()) {
        logged = logged ||
                 line == "You have won, item : " + w.wheel->items[static_cast<size_t>(winner)].text;
    }
    EXPECT_TRUE(logged);
}

TEST(SpinWheelPanel, WithoutAnAllowanceTheSpinIsRefused) {
    for (bool vibration : {true, false}) {
        WheelPanel w([vibration](App& app) {
            app.Store().SetInt("SpinnerTurns", 0);
            app.Store().SetInt("PlayerVibration", vibration ? 1 : 0);
        });
        // Empties the toast list first, so the check after the press sees the refusal alone.
        w.app.GetToasts().TakeShown();
        w.Press();
        EXPECT_EQ(w.app.GetToasts().TakeShown(),
                  std::vector<std::string>{"Win a Game to Get Spin"});
        // The refusal buzzes once when the vibration setting is on and not at all when it is off.
        // The toast appears either way.
        EXPECT_EQ(w.app.GetVibration().Given().size(), vibration ? 1u : 0u);
        EXPECT_FALSE(w.wheel->Spinning());
        EXPECT_EQ(w.Int("SpinnerTurns"), 0);
        EXPECT_EQ(w.Int("Coins"), 10000);
    }
}

// Two slices are too few to spin. The press has to find that out before it takes the allowance, or
// the player would lose a turn for nothing.
TEST(SpinWheelPanel, AWheelThatCannotTurnKeepsTheAllowance) {
    WheelPanel w;
    while (w.wheel->items.size() > 2) {
        w.wheel->TestRemoveLastSlice();
    }
    w.Press();
    EXPECT_FALSE(w.wheel->Spinning());
    EXPECT_EQ(w.Int("SpinnerTurns"), 1);
    EXPECT_EQ(w.TextOf("spinlefttext"), "Spin Left: 1");
    EXPECT_TRUE(w.wheel->startButton->Interactable());
}

TEST(SpinWheelPanel, EditedSlicesMoveTheStopSoThePaidSliceIsUnderThePointer) {
    WheelPanel w;
    while (w.wheel->items.size() > 8) {
        // Removes from the end, so the remaining slices keep their indexes and with them their
        // prizes.
        ASSERT_TRUE(w.wheel->RemoveSlice(static_cast<int>(w.wheel->items.size()) - 1));
    }
    // The angle is worked out again after each edit: 360 / 8 = 45 degrees.
    EXPECT_FLOAT_EQ(w.wheel->itemDegree, 45.0f);
    // Valid indexes are now 0 to 7, so 8 and -1 are refused.
    EXPECT_FALSE(w.wheel->RemoveSlice(8));
    EXPECT_FALSE(w.wheel->RemoveSlice(-1));
    w.Press();
    // Adding and removing are refused during a spin, because the stop was computed for the current
    // number of slices.
    EXPECT_FALSE(w.wheel->RemoveSlice(0));
    EXPECT_FALSE(w.wheel->AddSlice("late", "ui/coin", 1, {}));
    EXPECT_EQ(w.wheel->items.size(), 8u);
    const int winner = w.wheel->selectedItem;
    // Half a slice plus one width per index, with a minus sign for the direction. Winner 2 gives
    // -22.5 - 90 = -112.5.
    EXPECT_FLOAT_EQ(w.wheel->motion.finalRotation, -22.5f - 45.0f * winner);
    w.RunSpin();
    EXPECT_EQ(w.SliceUnderPointer(), winner);
    EXPECT_EQ(w.Int("Coins"), 10000 + spin::PrizeForSlice(winner));
}

TEST(SpinWheelPanel, ASliceFromTwentyOnPaysNothingButStillCelebrates) {
    WheelPanel w;
    // With the first twenty chances at zero, the draw has to pick the slice added next.
    for (SpinItem& item : w.wheel->items) {
        item.chance = 0;
    }
    w.wheel->AddSlice("bonus", "ui/gem", 5, {});
    ASSERT_EQ(w.wheel->items.size(), 21u);
    w.Press();
    EXPECT_EQ(w.wheel->selectedItem, 20);
    w.RunSpin();
    // Prizes go by index and end at slice 19, so index 20 leaves both counters alone while the
    // particles still play.
    EXPECT_EQ(w.Int("Coins"), 10000);
    EXPECT_EQ(w.Int("TotalCoins"), 2000);
    EXPECT_TRUE(w.wheel->happyParticle->IsPlaying());
    EXPECT_EQ(w.SliceUnderPointer(), 20);
}

TEST(SpinWheelPanel, HidingMidSpinCancelsItUnpaidAndRestoresTheButtons) {
    WheelPanel w;
    w.Press();
    // Well inside the spin, which takes at least about nine seconds.
    w.app.RunFor(3.0);
    w.panel->SetActive(false);
    // Longer than a complete spin, so a payout left running behind the hidden panel would show up
    // in the coins.
    w.app.RunFor(15.0);
    EXPECT_FALSE(w.wheel->Spinning());
    EXPECT_EQ(w.Int("Coins"), 10000);
    EXPECT_TRUE(w.wheel->BackButton->ActiveSelf());
    EXPECT_TRUE(w.wheel->startButton->Interactable());
    w.panel->SetActive(true);
    w.app.RunFrame();
    // The allowance spent on the cancelled spin is not given back.
    EXPECT_EQ(w.TextOf("spinlefttext"), "Spin Left: 0");
}

TEST(SpinWheelPanel, AnAbsentAllowanceCountsAsOneAndLeavesZero) {
    // The constructor stores a turn by default, so the key is deleted in the hook before the panel
    // reads it.
    WheelPanel w([](App& app) { app.Store().DeleteKey("SpinnerTurns"); });
    w.Press();
    EXPECT_TRUE(w.wheel->Spinning());
    EXPECT_EQ(w.Int("SpinnerTurns"), 0);
}

TEST(SpinWheelPanel, UseCoinSpendsThroughTheWallet) {
    WheelPanel w;
    EXPECT_TRUE(w.wheel->UseCoin(4000));
    EXPECT_EQ(w.Int("Coins"), 6000);
    // One coin more than the 6,000 left: the call is refused and nothing is deducted.
    EXPECT_FALSE(w.wheel->UseCoin(6001));
    EXPECT_EQ(w.Int("Coins"), 6000);
}

// Game services that note every achievement report.
class NotingGames final : public GameServices {
  public:
    // The sign-in state is fixed for the object's lifetime, as Authenticate does nothing here.
    explicit NotingGames(bool signedIn) : signedIn_(signedIn) {}
    bool SignedIn() const override { return signedIn_; }
    void Authenticate(LivenessToken, std::function<void(bool)>) override {}
    void ReportAchievement(const std::string& id, double progress, LivenessToken,
                           std::function<void(bool)>) override {
        // Joins id and progress into one string that a test can compare whole, with the progress
        // cut to a whole number. The callback is not called.
        reports.push_back(id + " " + std::to_string(static_cast<int>(progress)));
    }
    bool Unlocked(const std::string&) const override { return false; }
    void ShowAchievements() override {}
    void ShowLeaderboard() override {}

    std::vector<std::string> reports;

  private:
    bool signedIn_;
};

TEST(SpinWheelPanel, AStartedSpinUnlocksTheWheelAchievementForASignedInPlayer) {
    struct Case {
        bool signedIn;
        bool wheelCanTurn;
        std::vector<std::string> expected;
    };
    // The report needs both a signed-in player and a wheel that really starts, so two rows expect
    // an empty list.
    const Case cases[] = {
        {true, true, {"achievement_spin_the_wheel 100"}},
        {false, true, {}},
        {true, false, {}},
    };
    for (const Case& c : cases) {
        NotingGames* games = nullptr;
        // The hook runs inside the constructor, so capturing these locals by reference is enough,
        // and games is set before the press.
        WheelPanel w([&games, &c](App& app) {
            auto noting = std::make_unique<NotingGames>(c.signedIn);
            // Ownership moves to the platform services two lines down. This plain pointer is kept
            // for reading the reports and is valid while the services hold the object.
            games = noting.get();
            PlatformServices::Of(app).SetGames(std::move(noting));
        });
        if (!c.wheelCanTurn) {
            while (w.wheel->items.size() > 2) {
                w.wheel->TestRemoveLastSlice();
            }
        }
        // No frames follow, so the report has to be made at the start of the spin and not when it
        // ends.
        w.Press();
        EXPECT_EQ(games->reports, c.expected) << c.signedIn << c.wheelCanTurn;
    }
}

}  // namespace
}  // namespace korvallo
