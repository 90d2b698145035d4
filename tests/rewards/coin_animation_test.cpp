/*
 * Drives the coin-burst effect through a headless app and checks its pool, its launch order and
 * its flights. Each test builds a fresh scene, lets game time run until enough coins are queued,
 * then calls AnimateCoin and reads the idle, in-flight and made counts. Flights progress only as
 * frames run, so the position and count checks depend on how much game time has passed since
 * launch.
 */
#include "rewards/coin_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

constexpr Vec2 kFrom{200.0f, 1600.0f};
constexpr Vec2 kTo{880.0f, 300.0f};

// One screen with a start point, a target and the effect; time starts when it opens.
class CoinAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(11);
        // The node and effect pointers stay null until this builder runs for the Load below; the
        // tests use them only after that.
        app.Scenes().Register("Coins", [this](Node& root) {
            from = &root.CreateChild("From").Place(kFrom, {120.0f, 120.0f});
            to = &root.CreateChild("To").Place(kTo, {120.0f, 120.0f});
            Node& node = root.CreateChild("Effect");
            node.Stretch();
            coins = &node.AddComponent<CoinAnimation>();
            coins->initialposition = from;
            coins->targetposition = to;
        });
        app.Scenes().Load("Coins");
    }

    // Takes an absolute game time, not a duration, and does nothing if that time has already
    // passed. It stops on the first frame at or beyond the mark.
    void RunUntil(double seconds) {
        while (app.Time().GameTime() < seconds) {
            app.RunFrame();
        }
    }
    // The gap also runs after the last call, so Burst(9, 0.05) takes about 0.45 s. Tests that then
    // expect every coin in flight need the first one to fly longer than the whole burst.
    void Burst(int count, double gap) {
        for (int i = 0; i < count; ++i) {
            coins->AnimateCoin();
            app.RunFor(gap);
        }
    }
    // At one coin per 0.1 s the twentieth is queued at 1.9 s, and 2.1 leaves a margin. The mark is
    // absolute, so this belongs at the start of a test.
    void FillPool() { RunUntil(2.1); }

    App app;
    Node* from = nullptr;
    Node* to = nullptr;
    CoinAnimation* coins = nullptr;
};

TEST_F(CoinAnimationTest, PoolFillsOneCoinATenthOfASecondUpToTwenty) {
    // Midway between the fourth coin at 0.3 s and a fifth at 0.4 s, so frame rounding cannot
    // change the count.
    RunUntil(0.35);
    EXPECT_EQ(coins->IdleCount(), 4) << "coins are queued at 0, 0.1, 0.2 and 0.3 s";
    // No frame runs between these calls, so the pool cannot gain a coin while they drain it.
    for (int i = 0; i < 5; ++i) {
        coins->AnimateCoin();
    }
    EXPECT_EQ(coins->InFlightCount(), 4) << "the fifth call finds no idle coin";
    EXPECT_EQ(coins->IdleCount(), 0);

    RunUntil(5.0);
    EXPECT_EQ(coins->MadeCount(), CoinAnimation::kPoolSize);
    EXPECT_EQ(coins->IdleCount() + coins->InFlightCount(), CoinAnimation::kPoolSize);
    for (Node* coin : coins->Coins()) {
        EXPECT_EQ(coin->Parent(), &coins->GetNode());
    }
}

TEST_F(CoinAnimationTest, MoreCallsThanIdleCoinsLaunchOnlyTheIdleOnes) {
    FillPool();
    Burst(25, 0.02);
    EXPECT_EQ(coins->InFlightCount(), CoinAnimation::kPoolSize);
    EXPECT_EQ(coins->IdleCount(), 0);
    app.RunFor(CoinAnimation::kLongestFlight + 0.1);
    EXPECT_EQ(coins->IdleCount(), CoinAnimation::kPoolSize);
    for (Node* coin : coins->Coins()) {
        EXPECT_FALSE(coin->ActiveSelf()) << "an idle coin is hidden";
    }
}

TEST_F(CoinAnimationTest, ABurstOfNineKeepsNineInFlightAndReturnsThemAll) {
    FillPool();
    Burst(9, 0.05);
    EXPECT_EQ(coins->InFlightCount(), 9);
    // No extra margin is needed here: the burst already ran 0.05 s after its last launch.
    app.RunFor(CoinAnimation::kLongestFlight);
    EXPECT_EQ(coins->InFlightCount(), 0);
    EXPECT_EQ(coins->IdleCount(), CoinAnimation::kPoolSize);
}

TEST_F(CoinAnimationTest, CoinsLeaveNearTheStartAndLandOnWhereTheTargetWas) {
    FillPool();
    Node& first = *coins->Coins().front();
    coins->AnimateCoin();
    const Vec2 start = first.WorldCenter();
    // The spread constant is in world units while node positions are in pixels, hence the
    // conversion.
    const float spread = CoinAnimation::kStartSpreadWorldUnits * CoinAnimation::kPixelsPerWorldUnit;
    EXPECT_LE(std::fabs(start.x - kFrom.x), spread + 0.01f);
    EXPECT_FLOAT_EQ(start.y, kFrom.y) << "only the horizontal start is spread";
    EXPECT_TRUE(first.ActiveSelf());

    // The target moves after the launch; the coin still flies to where it was.
    to->SetPosition({100.0f, 100.0f});
    // Holds the position before each frame, so it ends as the last one seen in flight. Being
    // within 25 pixels of the target shows that the coin arrives smoothly and does not jump there
    // on landing.
    Vec2 last = start;
    while (coins->InFlightCount() > 0) {
        last = first.WorldCenter();
        app.RunFrame();
    }
    EXPECT_NEAR(last.x, kTo.x, 25.0f);
    EXPECT_NEAR(last.y, kTo.y, 25.0f);
    EXPECT_NEAR(first.WorldCenter().x, kTo.x, 0.01f);
    EXPECT_NEAR(first.WorldCenter().y, kTo.y, 0.01f);
}

TEST_F(CoinAnimationTest, FlightTimesStayWithinTheirBounds) {
    FillPool();
    for (int round = 0; round < 4; ++round) {
        const double launched = app.Time().GameTime();
        coins->AnimateCoin();
        double landed = launched;
        while (coins->InFlightCount() > 0) {
            app.RunFrame();
            landed = app.Time().GameTime();
        }
        const double flight = landed - launched;
        EXPECT_GE(flight, CoinAnimation::kShortestFlight - 0.001);
        // Landing is noticed only at a frame boundary, so the measured time can exceed the real
        // flight by a few frames.
        EXPECT_LE(flight, CoinAnimation::kLongestFlight + 3.0 * App::kHeadlessFrameSeconds);
    }
}

TEST_F(CoinAnimationTest, IdleCoinsGoOutOldestFirst) {
    FillPool();
    Node* first = coins->Coins()[0];
    Node* second = coins->Coins()[1];
    coins->AnimateCoin();
    // The first coin must be idle again before the next call; still in flight, it would be passed
    // over whatever the queue order.
    app.RunFor(CoinAnimation::kLongestFlight + 0.1);
    // The first coin went to the back of the queue; the next call takes the second.
    coins->AnimateCoin();
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(CoinAnimationTest, HidingTheEffectNeitherShortensThePoolNorStrandsCoins) {
    // Six coins exist by now, queued from 0 to 0.5 s, so hiding the effect interrupts both the
    // filling and two flights.
    RunUntil(0.55);
    coins->AnimateCoin();
    coins->AnimateCoin();
    coins->GetNode().SetActive(false);
    app.RunFor(3.0);
    coins->GetNode().SetActive(true);
    app.RunFrame();
    EXPECT_EQ(coins->InFlightCount(), 0) << "coins frozen in the air while hidden are idle again";
    // Adds the current time because RunUntil takes an absolute mark; 2.1 s is enough to make even
    // a whole pool.
    RunUntil(app.Time().GameTime() + 2.1);
    EXPECT_EQ(coins->MadeCount(), CoinAnimation::kPoolSize) << "the pool finishes filling";
    EXPECT_EQ(coins->IdleCount(), CoinAnimation::kPoolSize);
}

}  // namespace
}  // namespace korvallo
