/*
 * Checks that the log keeps equal lines as separate entries in the order written, and that TakeNew
 * hands out just what came since the last call while All still shows the lines taken before. A
 * long run must drop old lines and leave these readers in agreement.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvallo {
namespace {

TEST(LogTest, RepeatedLinesKeepTheirOrderForEveryReader) {
    Log log;
    log.SetEcho(false);
    log.Write("Kill");
    log.Write("Player 2 started");
    EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{"Kill", "Player 2 started"}));
    log.Write("Kill");
    log.Write("Player 2 started");
    log.Write("Kill");
    EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{"Kill", "Player 2 started", "Kill"}));
    EXPECT_TRUE(log.TakeNew().empty());
    EXPECT_EQ(log.All(), (std::vector<std::string>{"Kill", "Player 2 started", "Kill",
                                                   "Player 2 started", "Kill"}));
    EXPECT_TRUE(log.Contains("2 start"));
    EXPECT_FALSE(log.Contains("Player 3"));
}

TEST(LogTest, ALongRunKeepsTheNewestLinesAndForgetsTheDroppedOnes) {
    Log log;
    log.SetEcho(false);
    log.Write("first");
    EXPECT_EQ(log.All().size(), 1u);  // read once before the drop
    for (int i = 0; i < 25000; ++i) {
        log.Write(i % 2 == 0 ? "even" : "line " + std::to_string(i));
    }
    const std::vector<std::string>& all = log.All();
    ASSERT_LT(all.size(), 20000u);
    EXPECT_EQ(all.back(), "line 24999");
    EXPECT_EQ(all[all.size() - 2], "even");
    EXPECT_FALSE(log.Contains("first"));
    EXPECT_TRUE(log.Contains("line 24001"));
    EXPECT_EQ(log.TakeNew().size(), all.size());  // nothing was taken yet: all that is kept
}

}  // namespace
}  // namespace korvallo
