/*
 * Tests a randomly drawn count of players online and its slow drift. Each test first calls Open,
 * which seeds the random source, builds a scene with one label and one counter, and runs a frame.
 * The tests then let game time pass and compare the count, its label and the number of tasks the
 * counter owns.
 */
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "ludo/screen/opponent_finder.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

class PlayersOnline : public ::testing::Test {
  protected:
    void Open(int minimum, int maximum) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(3);
        app.Scenes().Register("Bets", [this, minimum, maximum](Node& root) {
            Node& node = root.CreateChild("CityDataOnline");
            label = &node.AddComponent<Text>("layout");
            online = &node.AddComponent<CityDataOnline>();
            online->MinimumPlayrs = minimum;
            online->MaximumPlayrs = maximum;
            online->OnlinePlayersText = label;
        });
        app.Scenes().Load("Bets");
        app.RunFrame();
    }

    App app;
    Text* label = nullptr;
    CityDataOnline* online = nullptr;
};

TEST_F(PlayersOnline, ShowsADrawnCountWithSeparatorsAndDriftsEveryTenSeconds) {
    Open(12'000, 30'000);
    const int drawn = online->Count();
    EXPECT_GE(drawn, 12'000);
    EXPECT_LT(drawn, 30'000);
    // The count is already drawn after the first frame, but the label keeps its old text until the
    // short run below.
    EXPECT_EQ(label->GetText(), "layout");
    app.RunFor(0.15);
    EXPECT_EQ(label->GetText(), FormatFullNumber(drawn));

    // On the first appearance two steps drift the count: up twice after 10 s.
    app.RunFor(10.0);
    const int up = online->Count() - drawn;
    EXPECT_GE(up, 2 * CityDataOnline::kSmallestDrift);
    EXPECT_LT(up, 2 * CityDataOnline::kLargestDriftExclusive);
    EXPECT_EQ(label->GetText(), FormatFullNumber(online->Count()));
}

TEST_F(PlayersOnline, OneStepRunsAfterBeingShownAgain) {
    Open(12'000, 30'000);
    // Two tasks run after the first appearance. Hiding the node ends them and showing it again
    // starts only one, so the same ten seconds then bring one drift instead of two.
    EXPECT_EQ(app.Tasks().CountOwnedBy(online), 2u);
    online->GetNode().SetActive(false);
    app.RunFrame();
    online->GetNode().SetActive(true);
    app.RunFrame();
    EXPECT_EQ(app.Tasks().CountOwnedBy(online), 1u);
    const int before = online->Count();
    app.RunFor(10.2);
    const int up = online->Count() - before;
    EXPECT_GE(up, CityDataOnline::kSmallestDrift);
    EXPECT_LT(up, CityDataOnline::kLargestDriftExclusive);
}

TEST_F(PlayersOnline, TheDriftNeverShowsFewerThanTheTablesFloor) {
    // The upper bound is exclusive, so the count starts at exactly 300 and any unchecked step down
    // would fall below the floor.
    Open(300, 301);
    for (int i = 0; i < 120; ++i) {
        app.RunFor(10.0);
        ASSERT_GE(online->Count(), 300);
    }
}

}  // namespace
}  // namespace korvallo
