#include <cmath>
#include <string>
#include <vector>

#include "ludo/match/path_object.h"
#include "ludo/rules/timing_rules.h"
#include "match_fixture.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

TEST(MovesTest, ALonePawnOnTheTrackMovesByItselfTwoSecondsLater) {
    Match m(Kind::kPassAndPlay, 2);
    m.Position("sides=2 yellow=20,y,y,y");
    m.Roll(1, 4);
    EXPECT_TRUE(m.Marked(1, 0));
    m.app.RunFor(1.4);
    EXPECT_EQ(m.Pawn(1, 0).TotalStepsCount(), 20);
    m.app.RunFor(0.7);
    EXPECT_EQ(m.Pawn(1, 0).TotalStepsCount(), 24);
    m.app.RunFor(0.6);
    EXPECT_EQ(m.game->PlayerTurnNum, 3) << "a move without a six passes the turn";
}

// One step sound per square, each at its own moment of the walk counted from the walk's start,
// also when a frame is longer than a step: the steps end with the walk instead of trailing it.
TEST(MovesTest, StepSoundsKeepToTheWalkAtAnyFrameLength) {
    for (const double frame : {1.0 / 60.0, 1.0 / 8.0}) {
        Match m(Kind::kPassAndPlay, 2);
        m.Position("sides=2 yellow=20,10,y,y");
        m.Roll(1, 5);
        m.app.GetAudio().TakeNew();
        m.Pawn(1, 0).MakePawnMove();
        const double spacing = ludo::StepSoundWait(5);
        std::vector<int> heard;  // the frame of each step sound after the move's own
        for (int n = 0; n * frame < ludo::kPawnWalkTime + frame; ++n) {
            if (n > 0) {
                m.app.RunFrame(frame);
            }
            for (const std::string& clip : m.app.GetAudio().TakeNew()) {
                if (clip == "effect sounds/pawn_step") {
                    heard.push_back(n);
                }
            }
        }
        std::vector<int> expected;
        for (int step = 0; step < 5; ++step) {
            expected.push_back(static_cast<int>(std::ceil(step * spacing / frame - 1e-6)));
        }
        EXPECT_EQ(heard, expected) << "frames of " << frame << " s";
    }
}

TEST(MovesTest, OnlyPawnsThatFitKeepTheirMark) {
    Match m(Kind::kPassAndPlay, 2);
    m.Position("sides=2 yellow=53,10,y,y");
    m.Roll(1, 5);
    EXPECT_FALSE(m.Marked(1, 0));
    EXPECT_FALSE(m.Pawn(1, 0).canmove);
    EXPECT_TRUE(m.Marked(1, 1));
    m.app.RunFor(3.0);
    EXPECT_EQ(m.Pawn(1, 1).TotalStepsCount(), 10) << "two pawns out: nothing moves until a tap";
    m.Pawn(1, 1).MakePawnMove();
    EXPECT_EQ(m.Pawn(1, 1).TotalStepsCount(), 15);
}

TEST(MovesTest, ASixLeavesTheYardAndRollsAgain) {
    Match m(Kind::kPassAndPlay, 2);
    m.Roll(1, 6);
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(m.Marked(1, p));
    }
    m.Pawn(1, 2).MakePawnMove();
    EXPECT_FALSE(m.Pawn(1, 2).ishome());
    EXPECT_EQ(m.Pawn(1, 2).TotalStepsCount(), 0);
    EXPECT_TRUE(m.DiceButton(1).Interactable());
    m.app.RunFor(1.0);
    EXPECT_EQ(m.game->PlayerTurnNum, 1);
    // A second tap with the roll spent does nothing.
    m.Pawn(1, 1).MakePawnMove();
    EXPECT_TRUE(m.Pawn(1, 1).ishome());
}

TEST(MovesTest, ACaptureSendsTheVictimHomeAndGivesAnotherRoll) {
    Match m(Kind::kPassAndPlay, 2);
    // Red's index 40 is the ring square yellow reaches from 10 with a 4.
    m.Position("sides=2 yellow=10,y,y,y red=40,y,y,y");
    m.app.GetAudio().TakeNew();
    m.Roll(1, 4);
    m.Pawn(1, 0).MakePawnMove();
    EXPECT_TRUE(m.Pawn(3, 0).ishome());
    EXPECT_EQ(m.Pawn(3, 0).TotalStepsCount(), 40) << "the victim keeps its index in the yard";
    EXPECT_TRUE(m.Logged("Kill"));
    const auto played = m.app.GetAudio().TakeNew();
    EXPECT_NE(std::find(played.begin(), played.end(), "effect sounds/pawn_kill"), played.end());
    EXPECT_FALSE(m.app.GetVibration().Given().empty());
    EXPECT_EQ(m.game->PawnAt(1, 0)->Path[14]->pawnsOnIt(), 1);
    m.app.RunFor(1.0);
    EXPECT_EQ(m.game->PlayerTurnNum, 1) << "a capture starts no pass";
    m.app.RunFor(0.6);
    EXPECT_TRUE(m.DiceButton(1).Interactable()) << "the dice comes back 1.5 s later";
}

TEST(MovesTest, NoCaptureOnAProtectedSquareOrOnTwoPawns) {
    struct Case {
        const char* position;
        int roll;
        int targetIndex;
        int expectedCount;
    };
    const Case cases[] = {
        {"sides=2 yellow=4,y,y,y red=34,y,y,y", 4, 8, 2},     // star square
        {"sides=2 yellow=10,y,y,y red=40,40,y,y", 4, 14, 3},  // two opposing pawns
        {"sides=2 yellow=10,14,y,y", 4, 14, 2},               // own pawn
    };
    for (const Case& c : cases) {
        Match m(Kind::kPassAndPlay, 2);
        m.Position(c.position);
        m.Roll(1, c.roll);
        m.Pawn(1, 0).MakePawnMove();
        EXPECT_EQ(m.Pawn(1, 0).Path[c.targetIndex]->pawnsOnIt(), c.expectedCount) << c.position;
        EXPECT_FALSE(m.Logged("Kill")) << c.position;
    }
}

TEST(MovesTest, ComputerMovesByItsPolicyAsSoonAsTheFaceShows) {
    struct Case {
        const char* position;
        int roll;
        int position0;  // expected index of red pawn 0 and 1 after the move
        int position1;
    };
    const Case cases[] = {
        {"sides=2 turn=3 red=5,20,y,y", 2, 5, 22},                    // farthest
        {"sides=2 turn=3 red=53,10,y,y yellow=40,y,y,y", 4, 53, 14},  // the capture
    };
    for (const Case& c : cases) {
        Match m(Kind::kComputer);
        m.Position(c.position);
        m.game->RollDice(2);
        m.game->diceval(c.roll);
        m.app.RunFor(0.5);
        EXPECT_EQ(m.Pawn(3, 0).TotalStepsCount(), c.position0) << c.position;
        EXPECT_EQ(m.Pawn(3, 1).TotalStepsCount(), c.position1) << c.position;
    }
}

TEST(MovesTest, ComputerRollsByItselfWhenItsTurnComes) {
    Match m(Kind::kComputer);
    m.Roll(1, 3);  // nothing to move
    auto runUntil = [&m](const std::function<bool()>& done, double limit) {
        const double end = m.app.Time().GameTime() + limit;
        while (!done() && m.app.Time().GameTime() < end) {
            m.app.RunFor(0.01);
        }
    };
    runUntil([&m] { return m.game->PlayerTurnNum == 3; }, 2.0);  // the pass arms seat 3
    ASSERT_EQ(m.game->PlayerTurnNum, 3);
    const double armed = m.app.Time().GameTime();
    const int rolls = m.game->RollCount();
    runUntil([&m, rolls] { return m.game->RollCount() != rolls; }, 3.0);
    // Its roll comes 0.4 to 1.5 s after its turn does (within a frame).
    const double wait = m.app.Time().GameTime() - armed;
    EXPECT_EQ(m.Store("Playerdicenum"), 2);
    EXPECT_GE(wait, 0.4 - 0.02);
    EXPECT_LE(wait, 1.5 + 0.02);
}

}  // namespace
}  // namespace korvallo

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

TEST(MovesTest, PawnsTakeTapsOnlyWhileMarked) {
    Match m(Kind::kPassAndPlay, 2);
    m.Position("sides=2 yellow=20,30,y,y");
    auto tappable = [&m](int position) {
        return m.Pawn(1, position).GetNode().GetComponent<Button>()->Interactable();
    };
    EXPECT_FALSE(tappable(0));
    m.Roll(1, 3);
    EXPECT_TRUE(tappable(0));
    EXPECT_FALSE(tappable(2)) << "a pawn in its yard has no mark for a 3";
    m.Pawn(1, 0).MakePawnMove();
    EXPECT_FALSE(tappable(1)) << "the move hides every mark";
}

// Each roll marks pawns of the seat on turn; once it has moved, no pawn of any seat shows a
// mark or takes a tap, however the marks of the turns before came and went.
TEST(MovesTest, AMoveTakesEveryMarkOffTheBoard) {
    struct Turn {
        int seat;
        int roll;
        int pawn;  // moved after the roll
    };
    const Turn turns[] = {
        {1, 6, 2},  // every pawn of seat 1 marked: one leaves the yard, seat 1 rolls again
        {1, 3, 0},  // two on the track marked
        {2, 6, 1},  // the next seat's pawns
        {2, 5, 1},  // its lone pawn out
        {3, 2, 0},
    };
    Match m(Kind::kPassAndPlay, 4);
    m.Position("sides=4 yellow=20,y,y,y red=12,30,y,y");
    for (const Turn& t : turns) {
        SCOPED_TRACE("seat " + std::to_string(t.seat) + " rolls " + std::to_string(t.roll));
        ASSERT_EQ(m.game->PlayerTurnNum, t.seat);
        m.Roll(t.seat, t.roll);
        ASSERT_TRUE(m.Marked(t.seat, t.pawn));
        m.Pawn(t.seat, t.pawn).MakePawnMove();
        for (int seat = 1; seat <= 4; ++seat) {
            for (int position = 0; position < 4; ++position) {
                EXPECT_FALSE(m.Marked(seat, position)) << seat << "/" << position;
                EXPECT_FALSE(
                    m.Pawn(seat, position).GetNode().GetComponent<Button>()->Interactable())
                    << seat << "/" << position;
            }
        }
        m.app.RunFor(1.0);  // the walk, and the pass a roll without a six starts
    }
}

TEST(MovesTest, ADelayedMoveIsVoidOnceANewerRollExists) {
    Match m(Kind::kPassAndPlay, 2);
    m.Position("sides=2 yellow=20,y,y,y");
    m.Roll(1, 4);         // the lone pawn will move by itself 2 s later...
    m.game->RollDice(0);  // ...but the seat rolls again first
    m.game->diceval(1);
    m.app.RunFor(2.2);
    EXPECT_NE(m.Pawn(1, 0).TotalStepsCount(), 24) << "the old roll's move must not happen";
}

TEST(MovesTest, TheDelayedDiceComesBackOnlyForTheSeatThatMoved) {
    Match m(Kind::kPassAndPlay, 2);
    m.Position("sides=2 yellow=10,y,y,y red=40,y,y,y");
    m.Roll(1, 4);
    m.Pawn(1, 0).MakePawnMove();  // a capture: same seat, dice back in 1.5 s
    m.game->RollDice(0);          // the player rolls again at once
    m.game->diceval(2);
    m.app.RunFor(1.6);
    EXPECT_FALSE(m.DiceButton(1).Interactable()) << "no free re-roll from the old move";
}

}  // namespace
}  // namespace korvallo
