/*
 * Checks command-line parsing without starting the game. ParseSize and ParseSeed are tried alone
 * and return nullopt for a refused text, so a refusal cannot be mistaken for a default value.
 * ParseCommandLine is judged by exitNow, exitCode and output: help ends with code 0, a bad flag or
 * value with 2 and a message.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace korvallo {
namespace {

TEST(OptionsTest, SizeMustBeWidthByHeightWithinLimits) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    // 64 passes and 63 does not, which pins the lower limit of the width. "540x960x2" starts with
    // a valid size, so it shows that the whole text has to match.
    const Case cases[] = {
        {"540x960", std::make_pair(540, 960)},
        {"1080x1920", std::make_pair(1080, 1920)},
        {"64x64", std::make_pair(64, 64)},
        {"63x960", std::nullopt},
        {"540x", std::nullopt},
        {"x960", std::nullopt},
        {"540*960", std::nullopt},
        {"540x960x2", std::nullopt},
        {"99999x960", std::nullopt},
        {"-540x960", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSize(c.text), c.size) << c.text;
    }
}

TEST(OptionsTest, FlagsFillTheOptionsAndBadOnesExitWithAMessage) {
    ParsedCommandLine ok = ParseCommandLine(
        {"korvallo", "--headless", "--seed", "42", "--size", "1080x1920", "--scene", "Gallery"});
    // Stops the test here on a refusal, since the options are only worth reading when the start
    // goes ahead.
    ASSERT_FALSE(ok.exitNow) << ok.output;
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.width, 1080);
    EXPECT_EQ(ok.options.scene, "Gallery");

    ParsedCommandLine help = ParseCommandLine({"korvallo", "--help"});
    EXPECT_TRUE(help.exitNow);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);

    for (auto args : std::vector<std::vector<std::string>>{{"korvallo", "--size", "big"},
                                                           {"korvallo", "--bogus"},
                                                           {"korvallo", "--seed", "-x"}}) {
        ParsedCommandLine bad = ParseCommandLine(args);
        EXPECT_TRUE(bad.exitNow) << args.back();
        EXPECT_EQ(bad.exitCode, 2) << args.back();
        EXPECT_FALSE(bad.output.empty());
    }
}

TEST(OptionsTest, SeedIsAWholeNumberThatFitsOrTheStartIsRefused) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    };
    // The largest seed accepted is 2^64 - 1, and the next number up must be refused. Signs, inner
    // spaces and an empty text are refused as well.
    const Case cases[] = {
        {"0", 0u},
        {"42", 42u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},  // one past 64 bits: not saturated
        {"99999999999999999999", std::nullopt},
        {"-5", std::nullopt},  // not wrapped to a huge seed
        {"+5", std::nullopt},
        {"abc", std::nullopt},
        {"4 2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSeed(c.text), c.seed) << c.text;
        const ParsedCommandLine parsed = ParseCommandLine({"korvallo", "--seed", c.text});
        // Compares both ways: a text that ParseSeed refuses must stop the start, and one it
        // accepts must not.
        EXPECT_EQ(parsed.exitNow, !c.seed.has_value()) << c.text;
        if (!c.seed) {
            EXPECT_EQ(parsed.exitCode, 2) << c.text;
            EXPECT_NE(parsed.output.find("--seed"), std::string::npos) << c.text;
        }
    }
    // The simulate command has to refuse a negative seed just as a normal start does.
    const ParsedCommandLine simulate =
        ParseCommandLine({"korvallo", "simulate", "ludo", "--seed", "-1"});
    EXPECT_TRUE(simulate.exitNow);
}

TEST(OptionsTest, HelpNamesTheSimulationsWithTheirOptionalOptions) {
    const std::string help = ParseCommandLine({"korvallo", "--help"}).output;
    // These are matched as exact substrings, so rewording an option's syntax in the help means
    // changing it here too.
    for (const char* part : {"simulate ludo [--sides 2|3|4] [--matches N]", "simulate snakes",
                             "simulate lucky", "--check-layout"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace korvallo
