/*
 * Pins down the tournament screen's rules without a scene or a server: the money labels, the
 * players range, the bracket and the check on the fetched number. The bracket is driven one
 * AddPlayer call at a time, with the draw passed in, so each outcome is known beforehand. The
 * first eight calls seat players and the next seven decide matches, which makes the order of calls
 * part of what is tested. The number check is a plain function from a success flag and a body to
 * an optional text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_format.h"
#include "ludo/screen/tournament_rules.h"

namespace korvallo::tournament {
namespace {

// The rows fit a fee of total / 8 in whole numbers and a prize of six times that fee. For 100 the
// fee is 12 and the prize 72, where multiplying first would give 75; for 7 both are 0.
TEST(TournamentLabels, PrizeAndEntryFeeDivideFirst) {
    const struct {
        int total;
        const char* prize;
        const char* fee;
    } cases[] = {
        {1000, "750", "125"},         {100, "72", "12"}, {10000, "7,500", "1,250"},
        {100000, "75,000", "12,500"}, {7, "0", "0"},     {15, "6", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFullNumber(PrizeFor(c.total)), c.prize) << c.total;
        EXPECT_EQ(FormatFullNumber(EntryFeeFor(c.total)), c.fee) << c.total;
    }
}

// An upper bound that is not above the lower one is replaced by lower + 1, so 90 and 20 give 90
// and 91.
TEST(TournamentLabels, PlayersRangeAndItsEmptyCase) {
    EXPECT_EQ(PlayersRange(100, 500), std::make_pair(100, 500));
    EXPECT_EQ(PlayersRange(40, 40), std::make_pair(40, 41));
    EXPECT_EQ(PlayersRange(90, 20), std::make_pair(90, 91));
}

// Matches are listed by index: 0 to 3 are the quarter-finals, 4 and 5 the semi-finals, 6 the
// final.
std::vector<std::string> Statuses(const Bracket& b) {
    std::vector<std::string> out;
    for (int m = 0; m < kMatches; ++m) {
        out.push_back(b.At(m).status);
    }
    return out;
}

// Every step decided by the first slot, so the bracket's path is known.
std::vector<std::string> Steps(Bracket& b, int count, int draw = 0) {
    std::vector<std::string> log;
    for (int i = 0; i < count; ++i) {
        for (const std::string& line : b.AddPlayer(draw)) {
            log.push_back(line);
        }
    }
    return log;
}

TEST(TournamentBracket, FillsThenDecidesItselfStepByStep) {
    using S = std::vector<std::string>;
    Bracket b;
    EXPECT_EQ(Statuses(b), (S{"Searching", "Searching", "Searching", "Searching", "Waiting",
                              "Waiting", "Waiting"}));
    Steps(b, 1);
    EXPECT_EQ(b.At(0).status, "Searching");
    EXPECT_EQ(b.At(0).first.persona, 1);
    EXPECT_EQ(b.At(0).state, State::Searching);
    // Seven more calls seat personas 2 to 8. Only the last one logs a line, and its trailing space
    // is part of the expected text.
    EXPECT_EQ(Steps(b, 7), S{"All Full "});
    EXPECT_EQ(Statuses(b), (S{"In progress", "In progress", "In progress", "In progress", "Waiting",
                              "Waiting", "Waiting"}));
    EXPECT_EQ(b.At(3).second.persona, 8);
    EXPECT_EQ(b.At(3).state, State::InProgress);
    Steps(b, 1);
    EXPECT_EQ(b.At(0).status, "Finished");
    // Persona 1 has already won its quarter-final, but a semi-final waits until both of its slots
    // are filled.
    EXPECT_EQ(b.At(4).status, "Waiting");
    Steps(b, 1, 1);  // the second slot of quarter-final 2 wins
    EXPECT_EQ(b.At(1).status, "Finished");
    EXPECT_TRUE(b.At(1).second.won);
    EXPECT_FALSE(b.At(1).first.won);
    // Later rounds spell this status with a capital P, unlike the quarter-finals' "In progress",
    // and the comparison is exact.
    EXPECT_EQ(b.At(4).status, "In Progress");
    EXPECT_EQ(b.At(4).first.persona, 1);
    EXPECT_EQ(b.At(4).second.persona, 4);
    Steps(b, 2);
    // The two steps before this sent personas 5 and 7 into match 5. This one decides match 4
    // between 1 and 4, and draw 1 picks the second slot, persona 4.
    EXPECT_EQ(Steps(b, 1, 1), S{"Case 0 of 1"});
    EXPECT_EQ(b.At(6).first.persona, 4);
    EXPECT_EQ(b.At(6).status, "Waiting");
    EXPECT_EQ(Steps(b, 1, 0), S{"Case 1 of 0"});
    EXPECT_EQ(b.At(6).second.persona, 5);
    EXPECT_EQ(b.At(6).status, "In Progress");
    EXPECT_EQ(b.Winner(), 0);
    Steps(b, 1, 0);
    // Eight seats and seven decided matches make 15 steps.
    EXPECT_EQ(b.Steps(), 15);
    EXPECT_EQ(b.Winner(), 4);
    EXPECT_EQ(Statuses(b), (S{"Finished", "Finished", "Finished", "Finished", "Finished",
                              "Finished", "Finished"}));
    // A later step draws the final again: the other finalist may take the winner area.
    Steps(b, 1, 1);
    EXPECT_EQ(b.Winner(), 5);
    // Drawing the final again changes the winner but leaves the earlier finalist's flag set, so
    // both slots read as won.
    EXPECT_TRUE(b.At(6).first.won);
    EXPECT_TRUE(b.At(6).second.won);
}

// The question is asked before each step: the eight seating calls need no draw, and the ninth,
// which decides the first match, does.
TEST(TournamentBracket, OnlyTheDecidingStepsNeedADraw) {
    Bracket b;
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(b.NextStepNeedsDraw()) << i;
        b.AddPlayer(0);
    }
    EXPECT_TRUE(b.NextStepNeedsDraw());
}

TEST(TournamentNumber, OnlyAShortCleanTextOfA2xxReplyIsShown) {
    const struct {
        const char* name;
        bool ok;
        // A std::string can hold a NUL, but the case for it must pass its length of 3. Its literal
        // is split because "\02" would read as a single octal escape.
        std::string body;
        std::optional<std::string> shown;
    } cases[] = {
        {"plain", true, "42", "42"},
        {"trimmed", true, "  42\r\n", "42"},
        {"unicode", true, "Nº 7 – Ünïcode", "Nº 7 – Ünïcode"},
        {"32 characters", true, std::string(32, '9'), std::string(32, '9')},
        {"33 characters", true, std::string(33, '9'), std::nullopt},
        {"32 two-byte characters", true,
         std::string(16, 'a') +
             [] {
                 // Sixteen two-byte letters after sixteen plain ones make 48 bytes but 32
                 // characters, so this case shows that the limit counts characters and not bytes.
                 std::string s;
                 for (int i = 0; i < 16; ++i) {
                     s += "é";
                 }
                 return s;
             }(),
         std::string(16, 'a') + "éééééééééééééééé"},
        {"error status", false, "42", std::nullopt},
        {"empty", true, "", std::nullopt},
        {"blank", true, " \n\t ", std::nullopt},
        {"html page", true, "<html><body><h1>It works!</h1></body></html>", std::nullopt},
        {"invalid utf-8", true, "4\xff", std::nullopt},
        {"truncated sequence", true, "4\xc3", std::nullopt},
        {"overlong form", true, "\xc0\xaf", std::nullopt},
        {"surrogate", true, "\xed\xa0\x80", std::nullopt},
        {"line inside", true, "4\n2", std::nullopt},
        {"nul inside", true,
         std::string("4\0"
                     "2",
                     3),
         std::nullopt},
        {"ten kilobytes", true, std::string(10 * 1024, '7'), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentNumberText(c.ok, c.body), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace korvallo::tournament
