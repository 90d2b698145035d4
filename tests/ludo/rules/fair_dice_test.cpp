// The fair dice: commitments and rolls against vectors worked out by an independent SHA-256
// (coreutils' sha256sum), so the derivation cannot drift without a test noticing.
#include <gtest/gtest.h>

#include <string>

#include "ludo/rules/fair_dice.h"

namespace korvallo::ludo {
namespace {

// The digests are compared as lower-case hex text, so a change of letter case in Sha256Hex would
// fail here as well.
TEST(FairDice, Sha256OfKnownMessages) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

struct KnownSeed {
    const char* seed;
    const char* commitment;
    // One digit per roll, beginning with roll 1.
    const char* firstTwentyRolls;
};

TEST(FairDice, KnownSeedsGiveKnownCommitmentsAndRolls) {
    const KnownSeed table[] = {
        {"0123456789abcdef0123456789abcdef",
         "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9",
         "46331112333253126121"},
        {"00000000000000000000000000000000",
         "84e0c0eafaa95a34c293f278ac52e45ce537bab5e752a00e6959a13ae103b65a",
         "43325245215415264321"},
        {"ffffffffffffffffffffffffffffffff",
         "352302489bc2fcf025cf00cda8308033f97ac87712ce90b4d7cd72c58e4c3af9",
         "63516616242463343132"},
    };
    for (const KnownSeed& row : table) {
        SCOPED_TRACE(row.seed);
        EXPECT_EQ(Commitment(row.seed), row.commitment);
        std::string rolls;
        // Faces are single digits, so joining them without separators stays unambiguous.
        for (int roll : FairRolls(row.seed, 20)) {
            rolls += std::to_string(roll);
        }
        EXPECT_EQ(rolls, row.firstTwentyRolls);
    }
}

// 256 is not a multiple of 6, so using every byte would favour some faces. Without the skip, 0xff
// would give 1 + 255 % 6 = 4; the next byte gives 1 + 227 % 6 = 6.
TEST(FairDice, ByteThatWouldBiasTheFacesIsSkipped) {
    // Roll 57 of this seed hashes to ff e3 91 ...: 0xff is skipped, 0xe3 = 227 gives 1 + 227 % 6.
    EXPECT_EQ(FairRoll("0123456789abcdef0123456789abcdef", 57), 6);
}

TEST(FairDice, CommitmentRoundTrip) {
    // The first number supplies the first sixteen digits and the second number the rest.
    const std::string seed = SeedText(0x0123456789abcdefULL, 0xfedcba9876543210ULL);
    EXPECT_EQ(seed, "0123456789abcdeffedcba9876543210");
    const std::string commitment = Commitment(seed);
    EXPECT_TRUE(MatchesCommitment(seed, commitment));
    // A seed typed in capitals is the same seed.
    EXPECT_TRUE(MatchesCommitment("0123456789ABCDEFFEDCBA9876543210", commitment));
    // Only the last digit differs, 1 instead of 0, and that is enough to break the match.
    EXPECT_FALSE(MatchesCommitment("0123456789abcdeffedcba9876543211", commitment));
    // The short form is the first ten characters followed by an ellipsis, written here as its
    // three UTF-8 bytes.
    EXPECT_EQ(ShortCommitment(commitment), commitment.substr(0, 10) + "\xE2\x80\xA6");
}

// NormalizeSeed takes either letter case but does not trim or pad: a leading space is refused even
// though the length is 32.
TEST(FairDice, OnlyThirtyTwoHexDigitsAreASeed) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case table[] = {
        {"0123456789abcdef0123456789abcdef", true},
        {"0123456789ABCDEF0123456789ABCDEF", true},
        {"0123456789abcdef0123456789abcde", false},    // one digit short
        {"0123456789abcdef0123456789abcdef0", false},  // one too many
        {"0123456789abcdef0123456789abcdeg", false},
        {" 123456789abcdef0123456789abcdef", false},
        {"", false},
    };
    for (const Case& row : table) {
        EXPECT_EQ(NormalizeSeed(row.text).has_value(), row.accepted) << "'" << row.text << "'";
    }
}

TEST(FairDice, EveryFaceComesUpAboutEquallyOften) {
    // Indexed by the face itself, so entry 0 stays unused.
    int counts[7] = {};
    for (int roll : FairRolls("84e0c0eafaa95a34c293f278ac52e45c", 60000)) {
        // These are ASSERTs because the roll indexes counts next; a value out of range would write
        // outside the array.
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 6);
        ++counts[roll];
    }
    for (int face = 1; face <= 6; ++face) {
        // For 60000 fair rolls the standard deviation of one face is about 91, so 400 is more than
        // four of them. The seed is fixed, so the result is the same on each run.
        EXPECT_NEAR(counts[face], 10000, 400) << "face " << face;
    }
}

}  // namespace
}  // namespace korvallo::ludo
