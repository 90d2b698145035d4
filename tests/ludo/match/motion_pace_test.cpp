// The animation pace: a fast pace halves the dice roll and the pawns' walks, reduced motion
// glides them straight, and no pace changes what a match plays.
#include <cmath>

#include "core/display_settings.h"
#include "core/store_keys.h"
#include "ludo/match/saved_match.h"
#include "ludo/rules/state_text_rules.h"
#include "ludo/rules/timing_rules.h"
#include "match_fixture.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

// The pace as a player sets it: the stored choice, followed by the app.
std::function<void(App&)> AtPace(int stored, bool autoplay = false) {
    return [stored, autoplay](App& app) {
        if (autoplay) {
            testing::FastAutoplay(app);
        }
        app.Store().SetInt(keys::kAnimationSpeed, stored);
        display_settings::Follow(app);
    };
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(MotionPace, EveryPacePlaysTheSameMatch) {
    std::vector<SavedMatch> finished;
    std::vector<std::string> positions;
    for (const int pace : {display_settings::kNormalSpeed, display_settings::kFastSpeed,
                           display_settings::kReducedMotion}) {
        Match m(Kind::kComputer, 2, 21, 500, AtPace(pace, true));
        for (int i = 0; i < 20000 && m.game->State().winner == 0; ++i) {
            m.app.RunFor(0.5);
        }
        m.app.RunFor(3.0);
        ASSERT_NE(m.game->State().winner, 0) << pace;
        const std::vector<SavedMatch> kept = ReadReplays(m.app.Store());
        ASSERT_EQ(kept.size(), 1u) << pace;
        finished.push_back(kept[0]);
        positions.push_back(ludo::Print(m.game->State()));
    }
    for (size_t i = 1; i < finished.size(); ++i) {
        EXPECT_EQ(finished[i].seed, finished[0].seed) << i;
        EXPECT_EQ(finished[i].steps, finished[0].steps) << i;
        EXPECT_EQ(positions[i], positions[0]) << i;
    }
}

TEST(MotionPace, TheFaceShowsAfterThePacedRoll) {
    const struct {
        int pace;
        double wait;
        bool shown;
    } cases[] = {
        {display_settings::kNormalSpeed, 0.3, false},
        {display_settings::kNormalSpeed, 0.5, true},
        {display_settings::kFastSpeed, 0.3, true},
        {display_settings::kReducedMotion, 0.3, false},
    };
    for (const auto& c : cases) {
        Match m(Kind::kPassAndPlay, 2, 1, 500, AtPace(c.pace));
        m.Position("sides=2 yellow=10,y,y,y red=y,y,y,y");
        m.game->RollDice(0);
        m.game->diceval(4);
        m.app.RunFor(c.wait);
        EXPECT_EQ(m.Marked(1, 0), c.shown) << c.pace << " after " << c.wait;
    }
}

TEST(MotionPace, AWalkTakesThePacedTimeAndReducedMotionGlidesStraight) {
    const struct {
        int pace;
        double arrivedBy;   // the walk is over by then
        double stillGoing;  // and not yet then
    } cases[] = {
        {display_settings::kNormalSpeed, 0.35, 0.2},
        {display_settings::kFastSpeed, 0.2, 0.1},
        {display_settings::kReducedMotion, 0.35, 0.2},
    };
    for (const auto& c : cases) {
        Match m(Kind::kPassAndPlay, 2, 1, 500, AtPace(c.pace));
        // Six squares from index 2 turn a corner of the track.
        m.Position("sides=2 yellow=2,y,y,y red=y,y,y,y");
        m.Roll(1, 6);
        PawnController& pawn = m.Pawn(1, 0);
        const Vec2 from = pawn.GetNode().Position();
        pawn.MakePawnMove();
        m.app.RunFor(c.stillGoing);
        const Vec2 midway = pawn.GetNode().Position();
        m.app.RunFor(c.arrivedBy - c.stillGoing);
        const Vec2 to = pawn.GetNode().Position();
        m.app.RunFor(1.0);
        EXPECT_LT(Distance(pawn.GetNode().Position(), to), 0.5f) << c.pace << " arrived";
        EXPECT_GT(Distance(midway, to), 1.0f) << c.pace << " still on its way";
        // How far the midway point lies off the straight line from start to end.
        const Vec2 line = to - from;
        const Vec2 off = midway - from;
        const float aside =
            std::fabs(line.x * off.y - line.y * off.x) / std::max(1.0f, std::hypot(line.x, line.y));
        if (c.pace == display_settings::kReducedMotion) {
            EXPECT_LT(aside, 0.5f) << "a straight glide";
        } else {
            EXPECT_GT(aside, 1.0f) << c.pace << " walks the route round the corner";
        }
    }
}

}  // namespace
}  // namespace korvallo
