/*
 * Pins down the plain rules behind the profile figures and the player name with tables of inputs
 * and expected results, including damaged counts and malformed text.
 */
#include "profile/profile_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace korvallo::profile {
namespace {

// The expected ranks equal a third of the wins rounded to the nearest whole number, but at least
// 1: 8 wins give 2.67 and so 3, 0 wins give 1. The rate stays between 0% and 100%, and the largest
// int guards against overflow when multiplying by 100.
TEST(ProfileFigures, WinRateAndRank) {
    const struct {
        int played;
        int won;
        const char* rate;
        int rank;
    } cases[] = {
        {0, 0, "0%", 1},
        {3, 2, "67%", 1},
        {3, 0, "0%", 1},
        {8, 1, "12%", 1},  // 12.5 goes to the even neighbour
        {8, 3, "38%", 1},  // 37.5 likewise upward
        {4, 4, "100%", 1},
        {10, 5, "50%", 2},
        {20, 8, "40%", 3},
        {40, 30, "75%", 10},
        {2, 5, "100%", 2},  // more wins than games: damaged counts
        {-3, 2, "0%", 1},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), "100%", 715'827'882},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinRateText(c.played, c.won), c.rate) << c.played << " " << c.won;
        EXPECT_EQ(RankForWins(c.won), c.rank) << c.won;
    }
}

// Some literals are split because a hex escape would otherwise swallow the letters "da" as further
// digits. The last case has 17 two-byte characters and keeps 16, which is 32 bytes.
TEST(ProfileName, PlainTextCappedByTheField) {
    const struct {
        const char* what;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"plain", "Ada", "Ada"},
        {"a single space stays", " ", " "},
        {"spaces kept", " Ada Lovelace", " Ada Lovelace"},
        {"control characters go", "A\td\na\x7F", "Ada"},
        {"only controls is nothing", "\n\r\t", ""},
        {"second control block goes",
         "A\xC2\x85"
         "da",
         "Ada"},
        {"malformed bytes go",
         "A\xFF\xC0"
         "da",
         "Ada"},
        {"capped at sixteen", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"capped by characters, not bytes",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanName(c.typed), c.stored) << c.what;
    }
    EXPECT_EQ(WelcomeText("Ada"), "Welcome Ada");
}

}  // namespace
}  // namespace korvallo::profile
