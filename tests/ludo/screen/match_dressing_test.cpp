/*
 * Checks the match_dressing lookups on plain values, without an App or a screen. Input outside a
 * range gives an empty optional or an empty path instead of the nearest valid value, so a caller
 * has to test the result before using it.
 */
#include <gtest/gtest.h>

#include "ludo/screen/match_dressing.h"

namespace korvallo {
namespace {

using namespace match_dressing;

TEST(MatchDressingTest, PotLabelIsTwiceTheBetShortForMenuBets) {
    struct Case {
        int bet;
        const char* label;
    };
    // A bet of 25,000,000 is written out as 50,000,000 although 5,000,000 shortens to 10M.
    // Doubling 2,000,000,000 passes the range of a 32-bit int.
    for (const Case& c : {Case{250, "500"}, Case{500, "1K"}, Case{2500, "5K"}, Case{5000, "10K"},
                          Case{500000, "1M"}, Case{5000000, "10M"}, Case{25000000, "50,000,000"},
                          Case{1234, "2,468"}, Case{0, "0"}, Case{2000000000, "4,000,000,000"},
                          Case{-1234, "-2,468"}}) {
        EXPECT_EQ(PotLabel(c.bet), c.label) << c.bet;
    }
}

TEST(MatchDressingTest, CornerMapTurnsTheNaturalLayoutToTheChosenColour) {
    struct Case {
        int color;
        int topLeft, topRight, bottomLeft, bottomRight;
        float turn;
    };
    // The chosen number and the corner values count colours differently: choosing 0 puts 2 in the
    // bottom-left corner, and 2 is the number PawnPicture turns into red.
    for (const Case& c : {Case{0, 0, 3, 2, 1, 180.0f}, Case{1, 2, 0, 1, 3, 90.0f},
                          Case{2, 1, 2, 3, 0, 0.0f}, Case{3, 3, 1, 0, 2, 270.0f}}) {
        const auto map = CornerMapFor(c.color);
        ASSERT_TRUE(map.has_value()) << c.color;
        EXPECT_EQ(map->topLeft, c.topLeft);
        EXPECT_EQ(map->topRight, c.topRight);
        EXPECT_EQ(map->bottomLeft, c.bottomLeft);
        EXPECT_EQ(map->bottomRight, c.bottomRight);
        // The board turns by the angle of the colour now in the bottom-left corner.
        EXPECT_EQ(BoardTurnFor(map->bottomLeft), c.turn) << c.color;
    }
    for (int bad : {-1, 4, 100}) {
        EXPECT_FALSE(CornerMapFor(bad).has_value());
        EXPECT_FALSE(BoardTurnFor(bad).has_value());
    }
}

TEST(MatchDressingTest, PicturesExistOnlyInsideTheirCatalogues) {
    EXPECT_EQ(BoardPicture(11), "shop/Boards/Boards/11");
    EXPECT_EQ(ThemePicture(7), "shop/Themes/Selected/7");
    EXPECT_EQ(BadgePicture(13), "shop/Badges/13");
    EXPECT_EQ(PawnPicture(23, 2), "Pawns/23/red");
    // The last pawn set is 23, so 24 is the first index past the end.
    for (int bad : {-1, 24, 1000}) {
        EXPECT_EQ(BoardPicture(bad), "");
        EXPECT_EQ(ThemePicture(bad), "");
        EXPECT_EQ(BadgePicture(bad), "");
        EXPECT_EQ(PawnPicture(bad, 0), "");
    }
    EXPECT_EQ(PawnPicture(0, 4), "");
}

TEST(MatchDressingTest, PassAndPlayNamesFallBackForBlankEntries) {
    EXPECT_EQ(SeatNameOr("Null", 2), "Player 2");
    EXPECT_EQ(SeatNameOr("", 3), "Player 3");
    EXPECT_EQ(SeatNameOr(" ", 4), "Player 4");
    // Only one exact space counts as blank; two spaces are kept as a name.
    EXPECT_EQ(SeatNameOr("  ", 4), "  ");
    EXPECT_EQ(SeatNameOr("Mia", 2), "Mia");
}

}  // namespace
}  // namespace korvallo
