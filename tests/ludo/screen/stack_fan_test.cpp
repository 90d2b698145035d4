#include "ludo/screen/stack_fan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ludo/rules/state_text_rules.h"
#include "match_screen_fixture.h"

namespace korvallo::testing {
namespace {

Vec2 BodyCentre(MatchScreen& m, int seat, int position) {
    return m.game->PawnAt(seat, position)->GetNode().Find("Body")->WorldCenter();
}

std::string CountShown(MatchScreen& m) {
    return m.Find("StackCount0").Find("Count")->GetComponent<Text>()->GetText();
}

float Apart(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(StackFanTest, PawnsSharingASquareSpreadOutAndTheSquareCountsThem) {
    MatchScreen m(Kind::kPassAndPlay, 2);
    // Yellow 10 and red 36 share ring cell 10; yellow's second pawn stands alone further on.
    m.game->LoadPosition(*ludo::Parse(
        "sides=2 turn=1 mode=classic sixes=0,0 yellow=10,20,y,y red=36,y,y,y stack=3.0,1.0"));
    m.app.RunFrame();
    EXPECT_GE(Apart(BodyCentre(m, 1, 0), BodyCentre(m, 3, 0)), 30.0f)
        << "both pawns of the shared square show";
    Node& alone = *m.game->PawnAt(1, 1)->GetNode().Find("Body");
    EXPECT_EQ(alone.Position(), Vec2{});
    EXPECT_FLOAT_EQ(alone.GetLayout().scale.x, 1.0f);
    EXPECT_EQ(CountShown(m), "2");
    EXPECT_TRUE(m.Find("StackCount0").ActiveInHierarchy());
    EXPECT_FALSE(m.Find("StackCount1").ActiveInHierarchy());
    // The pawns themselves stay where the move put them: taps and scripts go by them.
    const Vec2 square = m.game->SquareObject(10)->GetNode().Position();
    EXPECT_LE(Apart(m.game->PawnAt(3, 0)->GetNode().Position(), square), 20.0f);

    m.game->LoadPosition(
        *ludo::Parse("sides=2 turn=1 mode=classic sixes=0,0 yellow=10,10,10,10 red=y,y,y,y"));
    m.app.RunFrame();
    EXPECT_EQ(CountShown(m), "4");
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            EXPECT_GE(Apart(BodyCentre(m, 1, a), BodyCentre(m, 1, b)), 20.0f) << a << " " << b;
        }
    }

    m.game->LoadPosition(*ludo::Parse("sides=2"));
    m.app.RunFrame();
    EXPECT_FALSE(m.Find("StackCount0").ActiveInHierarchy()) << "no stack, no count";
}

}  // namespace
}  // namespace korvallo::testing
