#include <gtest/gtest.h>

#include <sstream>

#include "platform/app.h"
#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

TEST(ScriptParseTest, SplitsArgumentsWithQuotesAndEscapes) {
    struct Case {
        const char* line;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"wait 0.5", {"wait", "0.5"}},
        {"  store set PlayerName \"Ada L\"", {"store", "set", "PlayerName", "Ada L"}},
        {"expect text A/B \"say \\\"hi\\\"\"", {"expect", "text", "A/B", "say \"hi\""}},
        {"press Hide(A);Show(B)", {"press", "Hide(A);Show(B)"}},
        {"store set Empty \"\"", {"store", "set", "Empty", ""}},
    };
    for (const Case& c : cases) {
        auto args = SplitArguments(c.line);
        ASSERT_TRUE(args.has_value()) << c.line;
        EXPECT_EQ(*args, c.args) << c.line;
    }
    EXPECT_FALSE(SplitArguments("print \"unclosed").has_value());
}

TEST(ScriptParseTest, SkipsCommentsAndMarksOptionalCommands) {
    ParsedScript script =
        ParseScript("# title\n\nwait 1\r\n? press RollDice(0)\n  # indented\nquit");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_TRUE(script.commands[1].optional);
    EXPECT_EQ(script.commands[1].name, "press");
    EXPECT_EQ(script.commands[2].line, 6);
    EXPECT_EQ(ParseScript("wait 1\nprint \"x\n").error->line, 2);
}

// A screen with a button under a covering panel and a free one beside it.
struct ScriptFixture {
    App app;
    int freeClicks = 0;
    int coveredClicks = 0;
    std::ostringstream out;
    std::ostringstream err;
    ScriptFixture() {
        app.Scenes().Register("Test", [this](Node& root) {
            Node& free = root.CreateChild("Free");
            free.Place({300, 300}, {200, 100});
            free.AddComponent<Image>("ui/button");
            free.AddComponent<Button>().SetHandler("Play()", [this] { ++freeClicks; });
            Node& label = free.CreateChild("Label");
            label.Stretch();
            label.AddComponent<Text>().SetText("Play");
            Node& covered = root.CreateChild("Covered");
            covered.Place({700, 300}, {200, 100});
            covered.AddComponent<Image>("ui/button");
            covered.AddComponent<Button>().SetHandler("Shop()", [this] { ++coveredClicks; });
            Node& panel = root.CreateChild("Panel");
            panel.Place({700, 300}, {400, 400});
            panel.AddComponent<Image>("ui/panel");
        });
        app.Scenes().Load("Test");
    }
    int Run(const std::string& text) {
        ParsedScript script = ParseScript(text);
        EXPECT_FALSE(script.error);
        ScriptRunner runner(app, {}, out, err);
        return runner.Run(script.commands);
    }
};

TEST(ScriptRunnerTest, ExitStatusTellsSuccessFailedExpectationAndScriptError) {
    struct Case {
        const char* script;
        int status;
        const char* errorFragment;
    };
    const Case cases[] = {
        {"press Play()\nexpect text Free Play\n", 0, ""},
        {"expect text Free Stop\n", 1, "line 1: expected text \"Stop\""},
        {"wait 0.1\nexpect scene Menu\n", 1, "line 2: expected scene Menu"},
        {"press Shop()\n", 2, "is covered by Panel"},
        {"tap Nowhere\n", 2, "node not found: Nowhere"},
        {"? tap Nowhere\n? press Missing()\nexpect active Panel 1\n", 0, ""},
        {"frobnicate\n", 2, "unknown command: frobnicate"},
        {"store set Coins 12\nexpect store Coins 12\nstore del Coins\nexpect store Coins 12\n", 1,
         "found Coins absent"},
    };
    for (const Case& c : cases) {
        ScriptFixture f;
        EXPECT_EQ(f.Run(c.script), c.status) << c.script;
        EXPECT_NE(f.err.str().find(c.errorFragment), std::string::npos)
            << c.script << " -> " << f.err.str();
    }
}

TEST(ScriptRunnerTest, TapReachesWhatLiesOnTop) {
    ScriptFixture f;
    EXPECT_EQ(f.Run("tap Free\ntap Covered\ntap-at 300 300\n"), 0);
    EXPECT_EQ(f.freeClicks, 2);
    EXPECT_EQ(f.coveredClicks, 0) << "the panel over the button takes the finger";
}

TEST(ScriptRunnerTest, DumpListsPathsTextsAndHandlers) {
    ScriptFixture f;
    f.app.Scenes().ActiveRoot()->Find("Covered")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_EQ(f.Run("dump\n"), 0);
    const std::string dump = f.out.str();
    EXPECT_NE(dump.find("Free active=1 on=Play()\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Free/Label active=1 text=\"Play\"\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Covered active=1 on=Shop() interactable=0\n"), std::string::npos) << dump;
}

TEST(ScriptRunnerTest, WaitRunsOnRealTimeWhileTheGameIsPaused) {
    ScriptFixture f;
    f.app.Time().SetTimeScale(0.0f);
    EXPECT_EQ(f.Run("wait 1\n"), 0);
    EXPECT_NEAR(f.app.Time().RealTime(), 1.0, 0.05);
}

}  // namespace
}  // namespace korvallo
