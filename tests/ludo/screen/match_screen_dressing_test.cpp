/*
 * Opens the match screen through the MatchScreen fixture and checks how stored choices and set-up
 * values appear as sprites, labels, rotations and active nodes. Choices go in through the
 * fixture's callback, which runs before the scene is built, because the screen is dressed from
 * them as it opens. The corner map decides the board's rotation and the pawn colours, while
 * PawnNum decides the pawn set in a computer match. Rank labels are the exception in timing: they
 * fill in a little after the screen starts.
 */
#include "ludo/screen/match_dressing.h"
#include "match_screen_fixture.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::MatchScreen;

TEST(MatchScreenDressingTest, StoredChoicesDressTheScreenAndBadIndexesLeaveSlotsAlone) {
    struct Case {
        int index;
        const char* board;
        const char* pawn;
        const char* badge;
        const char* theme;
    };
    for (const Case& c : {
             Case{3, "shop/Boards/Boards/3", "Pawns/3/yellow", "shop/Badges/3",
                  "shop/Themes/Selected/3"},
             // Outside the catalogues: the pictures the screen was built with stay.
             Case{-1, "shop/Boards/Boards/0", "Pawns/0/yellow", "shop/Badges/0",
                  "shop/Themes/Selected/0"},
             Case{99, "shop/Boards/Boards/0", "Pawns/0/yellow", "shop/Badges/0",
                  "shop/Themes/Selected/0"},
         }) {
        // The same index goes under all four keys, so one bad value has to leave all four slots as
        // they were built.
        MatchScreen m(Kind::kComputer, 2, [&](App& app) {
            app.Store().SetInt("BoardNum", c.index);
            app.Store().SetInt("PawnNum", c.index);
            app.Store().SetInt("BadgeNum", c.index);
            app.Store().SetInt("BgNum", c.index);
        });
        m.app.RunFrames(2);
        EXPECT_EQ(m.Sprite("BoardImage"), c.board) << c.index;
        EXPECT_EQ(m.PawnSprite(1, 0), c.pawn) << c.index;
        EXPECT_EQ(m.Sprite("myBadge"), c.badge) << c.index;
        EXPECT_EQ(m.Sprite("BgImage"), c.theme) << c.index;
        // A computer match has neither a pot nor a remote opponent's badge to show.
        EXPECT_FALSE(m.Find("BetPanel").ActiveSelf());
        EXPECT_FALSE(m.Find("OtherBadge").ActiveSelf());
    }
}

TEST(MatchScreenDressingTest, ChoosingRedTurnsTheBoardAndRecoloursEverySide) {
    MatchScreen m(Kind::kComputer, 2, [](App& app) {
        // The map can be dereferenced because colour 0 is in range; a number outside 0 to 3 gives
        // an empty optional.
        app.Process().Get<ColorSelectPanelValues>() = *match_dressing::CornerMapFor(0);
    });
    EXPECT_FLOAT_EQ(m.Find("BoardImage").GetLayout().rotation, 180.0f);
    // Colour 0 gives bottomLeft 2, which is red, and topRight 3, which is yellow. Seat 1 wears the
    // first and seat 3 the second.
    EXPECT_EQ(m.PawnSprite(1, 0), "Pawns/0/red");
    EXPECT_EQ(m.PawnSprite(3, 2), "Pawns/0/yellow");
    EXPECT_EQ(m.PawnSprite(2, 0), "Pawns/0/blue");
    EXPECT_EQ(m.PawnSprite(4, 0), "Pawns/0/green");
    // The seats wear the colour of the yard their pawns stand in.
    EXPECT_EQ(m.game->Views().seats[0].panel->GetComponent<Image>()->Sprite(), "ui/seat_panel_red");
    // The seats array counts from 0 while PawnSprite counts from 1, so seats[2] is seat 3, the
    // yellow one.
    EXPECT_EQ(m.game->Views().seats[2].panel->Find("AvatarFrame")->GetComponent<Image>()->Sprite(),
              "ui/avatar_frame_yellow");
    EXPECT_EQ(m.game->Views().seats[0].dice->GetComponent<Image>()->Sprite(), "ui/dice_box_red");
}

TEST(MatchScreenDressingTest, BoardTurnsCounterClockwiseForGreenAndBlue) {
    struct Case {
        int color;
        float clockwise;
    };
    // The layout rotation runs clockwise, opposite to BoardTurnFor. Colour 1 has a turn of 90,
    // which becomes 360 - 90 = 270 here, and colour 3 has 270, which becomes 90. For red, 180 is
    // the same either way.
    for (const Case& c : {Case{1, 270.0f}, Case{3, 90.0f}, Case{2, 0.0f}}) {
        MatchScreen m(Kind::kComputer, 2, [&](App& app) {
            app.Process().Get<ColorSelectPanelValues>() = *match_dressing::CornerMapFor(c.color);
        });
        EXPECT_FLOAT_EQ(m.Find("BoardImage").GetLayout().rotation, c.clockwise) << c.color;
    }
}

TEST(MatchScreenDressingTest, PassAndPlayColoursDressOnlyPassAndPlayMatches) {
    // Leftovers that both kinds of match start with: a pass-and-play choice, a cosmetic pawn set,
    // one real name and one blank name.
    auto stale = [](App& app) {
        app.Store().SetInt("OfflinePinSelection", 1);
        app.Store().SetInt("PawnNum", 5);
        app.Store().SetString("LudoPlayerTwoName", " ");
        app.Store().SetString("LudoPlayerOneName", "Ann");
    };
    {
        // After a restart the colour is red until the panel shows again: board at 180.
        MatchScreen m(Kind::kPassAndPlay, 4, stale);
        EXPECT_FLOAT_EQ(m.Find("BoardImage").GetLayout().rotation, 180.0f);
        // The pawns come from set 0, so the stored set 5 has no effect in pass and play.
        EXPECT_EQ(m.PawnSprite(1, 0), "Pawns/0/red");
        EXPECT_EQ(m.PawnSprite(3, 0), "Pawns/0/yellow");
        // The stored single space counts as blank, so the seat falls back to its number.
        EXPECT_EQ(m.game->Views().seats[1].panel->Find("Name")->GetComponent<Text>()->GetText(),
                  "Player 2");
        EXPECT_EQ(m.game->Views().seats[0].panel->Find("Name")->GetComponent<Text>()->GetText(),
                  "Ann");
        // The second seat's dice box is turned half round in pass and play, while the computer
        // opponent's box below stays upright.
        EXPECT_FLOAT_EQ(m.game->Views().seats[1].dice->GetLayout().rotation, 180.0f);
    }
    {
        // A computer match ignores the leftover choice and shows the cosmetic set.
        MatchScreen m(Kind::kComputer, 2, stale);
        EXPECT_FLOAT_EQ(m.Find("BoardImage").GetLayout().rotation, 0.0f);
        EXPECT_EQ(m.PawnSprite(1, 0), "Pawns/5/yellow");
        EXPECT_FLOAT_EQ(m.game->Views().seats[2].dice->GetLayout().rotation, 0.0f);
    }
}

TEST(MatchScreenDressingTest, RemoteMatchShowsPotBadgesAndRanksAfterAQuarterSecond) {
    MatchScreen m(
        Kind::kRemote, 2,
        [](App& app) {
            app.Store().SetInt("badgeOther", 9);
            app.Store().SetInt("Rank", 12);
            app.Store().SetInt("OtherPlayerRank", 31);
        },
        2500);
    EXPECT_TRUE(m.Find("BetPanel").ActiveSelf());
    // The pot is twice the bet of 2500 handed to the fixture.
    EXPECT_EQ(m.TextOf("BetText"), "5K");
    EXPECT_FALSE(m.gui->RestartButton->ActiveSelf());
    EXPECT_EQ(m.Sprite("OtherBadge"), "shop/Badges/9");
    EXPECT_TRUE(m.Find("MyRankPanel").ActiveSelf());
    // The fixture has run only one frame so far, so the rank is still blank; the 0.3 s below
    // passes the quarter second it waits for.
    EXPECT_EQ(m.TextOf("OtherRankText"), "");
    m.app.RunFor(0.3);
    EXPECT_EQ(m.TextOf("MyRankText"), "12");
    // The opponent's profile invents its figures when the screen starts, before the ranks
    // are shown, so the label shows the freshly drawn rank.
    EXPECT_EQ(m.TextOf("OtherRankText"), std::to_string(m.app.Store().GetInt("OtherPlayerRank")));
    EXPECT_NE(m.TextOf("OtherRankText"), "");
}

TEST(MatchScreenDressingTest, RemoteOpponentWearsARandomSetInItsCornerColour) {
    MatchScreen m(Kind::kRemote);
    const std::string sprite = m.PawnSprite(3, 0);
    EXPECT_EQ(sprite.rfind("Pawns/", 0), 0u);
    // On an unturned board the corner of seat 3 is red, so only the set number is random.
    EXPECT_NE(sprite.find("/red"), std::string::npos);
    // Skips the six characters of "Pawns/", and stoi stops at the next slash: "Pawns/17/red" gives
    // 17.
    const int set = std::stoi(sprite.substr(6));
    EXPECT_GE(set, 0);
    EXPECT_LT(set, match_dressing::kOpponentPawnSets);
}

TEST(MatchScreenDressingTest, NextPinWrapsPastTheLastSet) {
    // Starting at 22, the first step reaches 23, the last set, and the second wraps to 0. Each
    // step both stores the number and redraws the pawns at once.
    MatchScreen m(Kind::kComputer, 2, [](App& app) { app.Store().SetInt("PawnNum", 22); });
    m.gui->nextpin();
    EXPECT_EQ(m.app.Store().GetInt("PawnNum"), 23);
    EXPECT_EQ(m.PawnSprite(1, 0), "Pawns/23/yellow");
    m.gui->nextpin();
    EXPECT_EQ(m.app.Store().GetInt("PawnNum"), 0);
    EXPECT_EQ(m.PawnSprite(1, 0), "Pawns/0/yellow");
}

TEST(MatchScreenDressingTest, QuickRemoteMatchStartsWithTwoPawnsPerSideOnTheTrack) {
    MatchScreen m(Kind::kRemote, 2,
                  [](App& app) { app.Process().Get<OnlineModeSelection>().mode = Mode::Quick; });
    for (int seat : {1, 3}) {
        for (int position = 0; position < 4; ++position) {
            const PawnController& pawn = *m.game->PawnAt(seat, position);
            // Positions 0 and 1 start on the track and 2 and 3 stay home, so the first field of
            // each side's path holds two pawns.
            EXPECT_EQ(pawn.ishome(), position >= 2) << seat << "/" << position;
        }
        EXPECT_EQ(m.game->PawnAt(seat, 0)->Path[0]->pawnsOnIt(), 2);
    }
    // The same kind of match without the Quick setting keeps its pawn at home, which shows that
    // the mode makes the difference.
    MatchScreen classic(Kind::kRemote);
    EXPECT_TRUE(classic.game->PawnAt(1, 0)->ishome());
}

TEST(MatchScreenDressingTest, PortraitsAreDrawnRound) {
    MatchScreen m(Kind::kComputer);
    // TypeName is compared as text, so STREQ is needed; EXPECT_EQ on two C strings could compare
    // their addresses.
    EXPECT_STREQ(m.gui->MyProfie->TypeName(), "RoundImage");
    EXPECT_STREQ(m.game->Views().seats[2].avatar->TypeName(), "RoundImage");
}

TEST(MatchScreenDressingTest, OnlyTheSeatOnTurnGlows) {
    MatchScreen m(Kind::kPassAndPlay, 4);
    m.app.RunFrame();
    for (int seat = 1; seat <= 4; ++seat) {
        // PlayerTurnNum counts seats from 1 and turnGlows from 0, hence the shift by one.
        EXPECT_EQ(m.gui->turnGlows[seat - 1]->ActiveSelf(), seat == m.game->PlayerTurnNum) << seat;
    }
}

}  // namespace
}  // namespace korvallo
