#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/simulate.h"
#include "ludo/rules/dice_statistics.h"

namespace korvallo {
namespace {

// With the same policy in every seat each seat should win its fair share; four standard
// errors leave room for chance while a seat favoured by a rules fault would still show.
TEST(SimulateTest, EverySeatWinsItsFairShareAndEveryMatchEnds) {
    struct Case {
        int sides;
        bool quick;
        int matches;
    };
    for (const Case& c : {Case{2, false, 120}, Case{4, false, 48}, Case{2, true, 120}}) {
        SimulateOptions options;
        options.sides = c.sides;
        options.quick = c.quick;
        options.matches = c.matches;
        const SimulationResult r = SimulateLudo(options, 1234);
        EXPECT_EQ(r.unfinished, 0) << c.sides;
        EXPECT_EQ(r.matches, c.matches);
        const double fair = 1.0 / c.sides;
        const double sigma = std::sqrt(fair * (1 - fair) / c.matches);
        int total = 0;
        for (int seat = 1; seat <= 4; ++seat) {
            const bool used = c.sides == 4 || seat % 2 == 1;
            const int wins = r.wins[seat - 1];
            total += wins;
            if (!used) {
                EXPECT_EQ(wins, 0) << "seat " << seat;
                continue;
            }
            EXPECT_NEAR(static_cast<double>(wins) / c.matches, fair, 4 * sigma)
                << c.sides << " sides, seat " << seat;
        }
        EXPECT_EQ(total, c.matches);
        EXPECT_GT(r.turnsMean, 10.0);
        EXPECT_GE(r.turnsP95, r.turnsMean * 0.9);
        // Dice that favour a face would fail this by far over thousands of rolls.
        const ludo::ChiSquare dice = ludo::ChiSquareOfFaces(r.faces);
        EXPECT_GT(dice.rolls, 1000);
        EXPECT_GT(dice.pValue, 1e-4) << "chi-square " << dice.statistic;
    }
}

// Jumping over idle frames and playing on several threads change only the speed: the same
// seed gives the same wins, turns and game seconds for every kind of match.
TEST(SimulateTest, FiguresDoNotDependOnFrameJumpsOrJobs) {
    struct Case {
        int sides;
        bool quick;
    };
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{4, false}, Case{2, true}}) {
        SimulateOptions options;
        options.sides = c.sides;
        options.quick = c.quick;
        options.matches = 6;
        options.jobs = 1;
        options.everyFrame = true;
        const SimulationResult base = SimulateLudo(options, 77);
        for (const auto& [everyFrame, jobs] : {std::pair{false, 1}, std::pair{false, 4}}) {
            options.everyFrame = everyFrame;
            options.jobs = jobs;
            const SimulationResult r = SimulateLudo(options, 77);
            for (int seat = 0; seat < 4; ++seat) {
                EXPECT_EQ(r.wins[seat], base.wins[seat]) << c.sides << " seat " << seat;
            }
            EXPECT_EQ(r.turnsMean, base.turnsMean) << c.sides << " jobs " << jobs;
            EXPECT_EQ(r.turnsP95, base.turnsP95) << c.sides;
            EXPECT_EQ(r.gameSecondsMean, base.gameSecondsMean) << c.sides << " jobs " << jobs;
        }
    }
}

TEST(SimulateTest, PrintsOneNameValueLineEachForTheSeatsInUse) {
    SimulationResult r;
    r.matches = 3;
    r.wins[0] = 2;
    r.wins[2] = 1;
    r.faces = {100, 100, 100, 100, 100, 100};
    std::ostringstream out;
    PrintSimulation(r, 2, out);
    const std::string text = out.str();
    for (const char* line : {"matches: 3\n", "wins seat 1: 2\n", "wins seat 3: 1\n", "turns mean: ",
                             "turns p95: ", "game seconds mean: ", "matches per cpu second: ",
                             "dice chi-square: 0.00 (p 1.000, 600 rolls)\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(text.find("wins seat 2"), std::string::npos);
}

}  // namespace
}  // namespace korvallo
