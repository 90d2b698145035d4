#include "ludo/screen/stack_fan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ludo/rules/state_text_rules.h"
#include "match_screen_fixture.h"
#include "platform/motion/tween.h"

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

// What the fan shows: every pawn picture's place and size, and every count badge; and what the
// screen's controller shows around it: the turn glows and the tinted result.
struct FanPicture {
    std::vector<Vec2> bodies;
    std::vector<float> scales;
    std::vector<std::string> badges;
    std::vector<bool> glows;
    std::vector<std::string> results;
    friend bool operator==(const FanPicture&, const FanPicture&) = default;
};

FanPicture Picture(MatchScreen& m) {
    FanPicture picture;
    for (int seat = 1; seat <= 4; ++seat) {
        for (int position = 0; position < 4; ++position) {
            const Node& body = *m.game->PawnAt(seat, position)->GetNode().Find("Body");
            picture.bodies.push_back(body.Position());
            picture.scales.push_back(body.GetLayout().scale.x);
        }
    }
    for (const auto& badge : m.Find("StackCounts").Children()) {
        picture.badges.push_back(badge->ActiveSelf()
                                     ? badge->Find("Count")->GetComponent<Text>()->GetText() + "@" +
                                           std::to_string(badge->Position().x) + "," +
                                           std::to_string(badge->Position().y)
                                     : "-");
    }
    for (const Node* glow : m.gui->turnGlows) {
        picture.glows.push_back(glow != nullptr && glow->ActiveSelf());
    }
    for (const Text* status : m.gui->statusTexts) {
        if (status != nullptr && status->GetNode().ActiveInHierarchy()) {
            const Color c = status->GetColor();
            picture.results.push_back(status->GetText() + " " + std::to_string(c.r) + "," +
                                      std::to_string(c.g) + "," + std::to_string(c.b));
        }
    }
    return picture;
}

int InYard(MatchScreen& m) {
    int count = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        for (int position = 0; position < 4; ++position) {
            count += m.game->State().Pawn(seat, position).ishome ? 1 : 0;
        }
    }
    return count;
}

// A four-side match that plays itself, frame by frame.
struct PlayingMatch {
    MatchScreen m{Kind::kPassAndPlay, 4, [](App& app) {
                      DemoAutoplay& demo = app.Process().Get<DemoAutoplay>();
                      demo.enabled = true;
                      demo.rollWait = 0.05f;
                      demo.moveWait = 0.05f;
                  }};
    StackFan& fan = *m.Find("StackCounts").GetComponent<StackFan>();
};

TEST(StackFanTest, SleepingBetweenBoardChangesShowsWhatPlacingEveryFrameShows) {
    // The same match twice: once as it runs, the fan asleep until the board changes and then
    // looking only at the pawns that changed, and once told before every frame that the
    // whole board changed, as if it placed every pawn every frame. Captures, stacks forming
    // and breaking up, walks starting and ending: every frame looks the same. The screen's
    // controller sleeps between turns alike, and the end of the match shows the same.
    PlayingMatch asleep;
    PlayingMatch everyFrame;
    int framesAsleep = 0;
    int captures = 0;
    int stackedFrames = 0;
    int afterTheEnd = 120;
    int turns = 0;
    for (int frame = 0; frame < 40000 && afterTheEnd > 0; ++frame) {
        afterTheEnd -= asleep.m.game->State().winner != 0 ? 1 : 0;
        const int seat = asleep.m.game->PlayerTurnNum;
        everyFrame.m.game->BoardChanged();
        const int yardBefore = InYard(asleep.m);
        asleep.m.app.RunFrame(1.0 / 30.0);
        everyFrame.m.app.RunFrame(1.0 / 30.0);
        const FanPicture shown = Picture(asleep.m);
        ASSERT_EQ(shown, Picture(everyFrame.m)) << "frame " << frame;
        framesAsleep += asleep.fan.Asleep() ? 1 : 0;
        captures += InYard(asleep.m) > yardBefore ? 1 : 0;
        stackedFrames += shown.badges.front() != "-" ? 1 : 0;
        turns += asleep.m.game->PlayerTurnNum != seat ? 1 : 0;
    }
    EXPECT_GT(turns, 20);
    EXPECT_FALSE(Picture(asleep.m).results.empty()) << "the result shows";
    EXPECT_NE(asleep.m.game->State().winner, 0) << "the match played to its end";
    EXPECT_GT(captures, 0);
    EXPECT_GT(stackedFrames, 0);
    EXPECT_GT(framesAsleep, 0);
}

TEST(StackFanTest, AJumpOverWalksShowsOnEveryFrameItLandsOnWhatSingleFramesShow) {
    // Unseen, the clock jumps over the frames in which only pawns walk, and the walks' ends
    // wake the fan at the next frame that runs instead of on their own: the fan and the pawns
    // must stand as single frames leave them on every frame the jumps land on.
    PlayingMatch jumping;
    PlayingMatch stepped;
    jumping.m.app.SetPictureUnseen(true);
    constexpr double kFrame = 1.0 / 8.0;
    int landings = 0;
    int frames = 0;
    while (frames < 40000 && jumping.m.game->State().winner == 0) {
        const int span = jumping.m.app.RunAhead(kFrame, 40000 - frames);
        for (int i = 0; i < span; ++i) {
            stepped.m.app.RunFrame(kFrame);
        }
        frames += span;
        ++landings;
        ASSERT_EQ(Picture(jumping.m), Picture(stepped.m)) << "frame " << frames;
        for (int seat = 1; seat <= 4; ++seat) {
            for (int position = 0; position < 4; ++position) {
                ASSERT_EQ(jumping.m.game->PawnAt(seat, position)->GetNode().Position(),
                          stepped.m.game->PawnAt(seat, position)->GetNode().Position())
                    << "frame " << frames << " seat " << seat << " pawn " << position;
            }
        }
    }
    EXPECT_NE(jumping.m.game->State().winner, 0) << "the match played to its end";
    EXPECT_EQ(stepped.m.game->State().winner, jumping.m.game->State().winner);
    EXPECT_LT(landings * 3, frames * 2) << "it jumped";
}

TEST(StackFanTest, APawnMovedOrSetDownWhileTheFanSleepsIsPlacedAgain) {
    MatchScreen m(Kind::kPassAndPlay, 2);
    m.game->LoadPosition(*ludo::Parse(
        "sides=2 turn=1 mode=classic sixes=0,0 yellow=10,20,y,y red=36,y,y,y stack=3.0,1.0"));
    m.app.RunFrame();
    StackFan& fan = *m.Find("StackCounts").GetComponent<StackFan>();
    ASSERT_TRUE(fan.Asleep());
    ASSERT_EQ(CountShown(m), "2");
    // Red's pawn walks off the shared square: yellow's stands alone and whole again once the
    // walk ends, with no count left.
    PawnController& red = *m.game->PawnAt(3, 0);
    red.AnimateLeaveYard(m.game->SquareObject(12)->GetNode().Position());
    m.app.RunFrames(2);
    EXPECT_FALSE(m.Find("StackCount0").ActiveSelf()) << "a walking pawn leaves the stack";
    m.app.RunFor(2.0);
    EXPECT_TRUE(fan.Asleep());
    Node& yellow = *m.game->PawnAt(1, 0)->GetNode().Find("Body");
    EXPECT_EQ(yellow.Position(), Vec2{});
    EXPECT_FLOAT_EQ(yellow.GetLayout().scale.x, 1.0f);
    // Set straight back onto the square, as a continued match sets its pawns down.
    red.PlaceAt(m.game->SquareObject(10)->GetNode().Position());
    m.app.RunFrame();
    EXPECT_EQ(CountShown(m), "2");
    EXPECT_TRUE(m.Find("StackCount0").ActiveSelf());
    EXPECT_FLOAT_EQ(yellow.GetLayout().scale.x, StackFan::kSharedScale);
}

TEST(StackFanTest, AFanShownAgainAfterTheBoardChangedWhileHiddenShowsTheNewBoard) {
    MatchScreen m(Kind::kPassAndPlay, 2);
    m.game->LoadPosition(*ludo::Parse(
        "sides=2 turn=1 mode=classic sixes=0,0 yellow=10,20,y,y red=36,y,y,y stack=3.0,1.0"));
    m.app.RunFrame();
    Node& layer = m.Find("StackCounts");
    layer.SetActive(false);
    m.game->LoadPosition(
        *ludo::Parse("sides=2 turn=1 mode=classic sixes=0,0 yellow=10,10,10,y red=y,y,y,y"));
    m.app.RunFrame();
    layer.SetActive(true);
    m.app.RunFrame();
    EXPECT_EQ(CountShown(m), "3");
}

}  // namespace
}  // namespace korvallo::testing
