// The match log: its text form, and where a match cut off by a kill goes on.
#include <gtest/gtest.h>

#include "ludo/rules/fair_dice.h"
#include "ludo/rules/match_log.h"
#include "rules_fixture.h"

namespace korvallo::ludo {
namespace {

using testing::StateOf;

// Its rolls: 4 6 3 3 1 1 1 2 3 3 ...
constexpr const char* kSeed = "0123456789abcdef0123456789abcdef";

// A text that does not parse is recorded as a failure and then treated as an empty log, so the
// calling test carries on without dereferencing nothing.
std::vector<LogStep> Steps(std::string_view text) {
    auto steps = ParseSteps(text);
    EXPECT_TRUE(steps.has_value()) << text;
    return steps.value_or(std::vector<LogStep>{});
}

TEST(MatchLog, TextRoundTripAndRefusals) {
    // t with a number draws that roll, e ends the tumble and shows it, m with a position moves
    // that pawn, and p passes the turn.
    const std::string text = "t1 e m2 p t2 e s p t13 t14 e m0";
    EXPECT_EQ(PrintSteps(Steps(text)), text);
    EXPECT_EQ(PrintSteps(Steps("")), "");
    // Pawn positions stop at 3 and rolls count from 1, so m4 and t0 are refused; e and p take no
    // number, and steps are separated by spaces, not commas.
    for (const char* bad : {"x", "m4", "t0", "t", "e1", "m-1", "t1,e", "p2"}) {
        EXPECT_FALSE(ParseSteps(bad).has_value()) << bad;
    }
}

TEST(MatchLog, AGrowingLogKeepsItsTextAsPrinted) {
    const std::vector<LogStep> steps = Steps("t1 e m2 p t2 e s p t13 t14 e m0");
    StepLog log;
    for (const LogStep& step : steps) {
        log.push_back(step);
        // Compared after each push, because the log must equal a fresh print at each length and
        // not only at the end.
        EXPECT_EQ(log.Text(), PrintSteps(log.Steps()));
    }
    EXPECT_EQ(log.Steps(), steps);
    log.clear();
    EXPECT_EQ(log.Text(), "");
    // The largest 32-bit roll number must print without turning negative.
    log.push_back({StepKind::kDraw, 4294967295u});
    EXPECT_EQ(log.Text(), "t4294967295");
    // Assigning a list of steps has to replace the text too, or the next push would extend the
    // wrong one.
    log = Steps("t5 e m3");
    log.push_back({StepKind::kPass, 0});
    EXPECT_EQ(log.Text(), "t5 e m3 p");
    EXPECT_EQ(log.size(), 4u);
}

TEST(MatchLog, ReplayRefusesAMoveTheRulesRefuse) {
    // Roll 1 is a 4: nothing can leave the yard.
    EXPECT_FALSE(Replay(StateOf("sides=2"), kSeed, Steps("t1 e m0")).has_value());
    // Nothing was drawn, so there is no roll to show.
    EXPECT_FALSE(Replay(StateOf("sides=2"), kSeed, Steps("e")).has_value());
}

// Resuming drops steps that did not settle and adds a pass that is due. With this seed roll 1 is a
// 4 and moves nothing, roll 2 is a six that brings seat 3's pawn out, and roll 3 is a 3 that moves
// it and ends the turn.
TEST(MatchLog, AKilledMatchGoesOnFromItsLastSettledMoment) {
    struct Case {
        const char* what;
        const char* log;
        const char* resumedLog;
        // Rolls already used up, which can exceed what the resumed log shows: after "t3 t4" the
        // log goes back to the move on roll 2, but the count is 3, so roll 3 is not handed out
        // again.
        std::uint32_t rollCount;
        int turn;
    };
    const Case table[] = {
        {"killed during the first tumble: the same roll comes again", "t1", "", 0, 1},
        {"a roll that moves nothing owes its pass", "t1 e", "t1 e p", 1, 3},
        {"the pass was made", "t1 e p", "t1 e p", 1, 3},
        {"a six shown but not played comes back", "t1 e p t2 e", "t1 e p", 1, 3},
        {"a completed move with a bonus roll to come", "t1 e p t2 e m0", "t1 e p t2 e m0", 2, 3},
        {"a paid re-roll stays paid", "t1 e p t2 e m0 t3 t4", "t1 e p t2 e m0", 3, 3},
        {"a move that passes the turn owes its pass", "t1 e p t2 e m0 t3 e m0",
         "t1 e p t2 e m0 t3 e m0 p", 3, 1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const auto resume = ResumeFrom(StateOf("sides=2"), kSeed, Steps(c.log));
        ASSERT_TRUE(resume.has_value());
        EXPECT_EQ(PrintSteps(resume->steps), c.resumedLog);
        EXPECT_EQ(resume->rollCount, c.rollCount);
        EXPECT_EQ(resume->state.PlayerTurnNum, c.turn);
        // The resumed log replays to the resumed state.
        const auto replayed = Replay(StateOf("sides=2"), kSeed, resume->steps);
        ASSERT_TRUE(replayed.has_value());
        EXPECT_EQ(replayed->state, resume->state);
    }
}

// No pass is added after the winning move, unlike after an ordinary move that ends the turn.
TEST(MatchLog, AFinishedMatchResumesFinished) {
    // Roll 5 of the seed is a 1: the last pawn steps home.
    const RulesState start = StateOf("sides=2 turn=1 yellow=56,56,56,55");
    const auto resume = ResumeFrom(start, kSeed, Steps("t5 e m3"));
    ASSERT_TRUE(resume.has_value());
    EXPECT_EQ(resume->state.winner, 1);
    EXPECT_EQ(PrintSteps(resume->steps), "t5 e m3");
}

}  // namespace
}  // namespace korvallo::ludo
