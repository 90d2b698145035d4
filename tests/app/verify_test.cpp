/*
 * Runs the verify command in process, with parsed arguments or options filled in by hand, and
 * checks the exit code together with what lands on the output and error streams. Code 0 goes with
 * a printed result, 1 with a step list ending in a step it does not accept, and 2 with a refused
 * seed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"
#include "app/verify.h"

namespace korvallo {
namespace {

TEST(VerifyTest, PrintsTheCommitmentAndTheRollsOfARevealedSeed) {
    // The seed goes in with mixed case and comes out in lower case. The 22 rolls need one line of
    // 20 and a second line of 2.
    const ParsedCommandLine parsed = ParseCommandLine(
        {"korvallo", "verify", "0123456789ABCDEF0123456789abcdef", "--rolls", "22"});
    ASSERT_FALSE(parsed.exitNow) << parsed.output;
    ASSERT_TRUE(parsed.options.verify.requested);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunVerify(parsed.options.verify, out, err), 0);
    EXPECT_EQ(out.str(),
              "seed: 0123456789abcdef0123456789abcdef\n"
              "commitment: 3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9\n"
              "rolls 1-20: 4 6 3 3 1 1 1 2 3 3 3 2 5 3 1 2 6 1 2 1\n"
              "rolls 21-22: 1 4\n");
    EXPECT_EQ(err.str(), "");
}

TEST(VerifyTest, FollowsStepsToWhereTheyLeadAndWhereTheMatchGoesOn) {
    VerifyOptions options;
    options.seed = "0123456789abcdef0123456789abcdef";
    options.rolls = 1;
    options.start = "sides=2";
    options.steps = "t1 e p t2 e";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunVerify(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("position: sides=2 turn=3 mode=classic sixes=0,1"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("continues at step 3: sides=2 turn=3 mode=classic sixes=0,0"),
              std::string::npos)
        << out.str();
    // The streams still hold the first run's text, so only the exit code is compared here.
    options.steps = "t1 e m0";
    EXPECT_EQ(RunVerify(options, out, err), 1);
}

TEST(VerifyTest, RefusesWhatIsNotASeed) {
    for (const char* seed : {"1234", "0123456789abcdef0123456789abcdeg", "-"}) {
        VerifyOptions options;
        options.requested = true;
        options.seed = seed;
        std::ostringstream out;
        std::ostringstream err;
        // The three seeds are too short, 32 characters long with a final g, and a lone dash.
        EXPECT_EQ(RunVerify(options, out, err), 2) << seed;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("32 hexadecimal digits"), std::string::npos);
    }
    EXPECT_TRUE(ParseCommandLine({"korvallo", "verify"}).exitNow);
}

}  // namespace
}  // namespace korvallo
