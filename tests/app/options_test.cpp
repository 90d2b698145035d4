#include <gtest/gtest.h>

#include "app/options.h"

namespace korvallo {
namespace {

TEST(OptionsTest, SizeMustBeWidthByHeightWithinLimits) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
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

}  // namespace
}  // namespace korvallo
