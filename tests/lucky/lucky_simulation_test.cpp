#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/simulate_lucky.h"
#include "lucky/lucky_simulation.h"

namespace korvallo::lucky {
namespace {

// Each round returns 0 or m stakes with the bet's chance p, so the mean return over n rounds
// has the standard error m * sqrt(p (1 - p) / n); five of them leave room for chance while a
// die that favoured any face would show.
TEST(LuckySimulation, HouseEdgeMatchesTheExactFigureWithinSamplingError) {
    constexpr long long kRounds = 200000;
    const struct {
        const char* name;
        CardSelection choice;
        double p;
        int multiple;
    } cases[] = {
        {"under", CardSelection::Upto6, 15.0 / 36.0, 2},
        {"seven", CardSelection::Lucky7, 6.0 / 36.0, 3},
        {"over", CardSelection::Above8, 15.0 / 36.0, 2},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ParseChoice(c.name), c.choice);
        const LuckySimulation r = SimulateLucky(kRounds, c.choice, 500, 20261224);
        EXPECT_EQ(r.rounds, kRounds);
        EXPECT_EQ(r.staked, kRounds * 500);
        EXPECT_EQ(r.returned, r.wins * 500 * c.multiple) << c.name;
        const double sigma = c.multiple * std::sqrt(c.p * (1 - c.p) / kRounds);
        EXPECT_NEAR(r.HouseEdge(), ExactHouseEdge(c.choice), 5 * sigma) << c.name;
        EXPECT_NEAR(r.ReturnPerStake(), c.multiple * c.p, 5 * sigma) << c.name;
    }
    EXPECT_EQ(ParseChoice("seven "), std::nullopt);
}

TEST(LuckySimulation, PrintsReturnPerStakeAndHouseEdge) {
    LuckySimulation r;
    r.rounds = 6;
    r.wins = 1;
    r.staked = 3000;
    r.returned = 1500;
    std::ostringstream out;
    PrintLuckySimulation(r, CardSelection::Lucky7, out);
    const std::string text = out.str();
    for (const char* line : {"rounds: 6\n", "wins: 1\n", "return per stake: 0.5000\n",
                             "house edge: 0.5000\n", "exact house edge: 0.5000\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
}

}  // namespace
}  // namespace korvallo::lucky
