/*
 * Exercises the automation script language from text to effect. The first tests look at parsing
 * alone: arguments, line numbers, optional commands and the links between block commands. The
 * others parse a script, run it against a small app scene and compare the exit status, the click
 * counters and the text written to the two streams. The scene is arranged so that one button is
 * hidden under a panel and two more share a handler and a place, which lets the tests tell
 * pressing by handler from tapping by position.
 */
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

// Quotes group words, and a backslash inside them keeps a quote character. Parentheses and
// semicolons do not separate arguments, so Hide(A);Show(B) stays one handler name.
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
    // A quote left open fails the whole line instead of returning the arguments read so far.
    EXPECT_FALSE(SplitArguments("print \"unclosed").has_value());
}

TEST(ScriptParseTest, SkipsCommentsAndMarksOptionalCommands) {
    ParsedScript script =
        ParseScript("# title\n\nwait 1\r\n? press RollDice(0)\n  # indented\nquit");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 3);
    // The leading question mark becomes a flag and is not the command's name.
    EXPECT_TRUE(script.commands[1].optional);
    EXPECT_EQ(script.commands[1].name, "press");
    EXPECT_EQ(script.commands[2].line, 6);
    EXPECT_EQ(ParseScript("wait 1\nprint \"x\n").error->line, 2);
}

TEST(ScriptParseTest, MatchesBlocksAndRefusesUnbalancedOnes) {
    ParsedScript script =
        ParseScript("repeat 2\n  if scene A\n    wait 1\n  else\n    wait 2\n  end\nend\nquit");
    ASSERT_FALSE(script.error);
    // Block links are indices into commands, counted from 0, unlike the source lines, which count
    // from 1. Here repeat is 0, if is 1, else is 3, and the two ends are 5 and 6; -1 means there
    // is no else.
    EXPECT_EQ(script.commands[0].blockEnd, 6);
    EXPECT_EQ(script.commands[1].blockEnd, 5);
    EXPECT_EQ(script.commands[1].blockElse, 3);
    EXPECT_EQ(script.commands[0].blockElse, -1);
    const struct {
        const char* text;
        int line;
        const char* reason;
    } refused[] = {
        {"wait 1\nend\n", 2, "end without repeat or if"},
        {"repeat 2\nif scene A\nend\n", 1, "repeat without end"},
        {"repeat 2\nelse\nend\n", 2, "else without if"},
        {"if scene A\nelse\nelse\nend\n", 3, "else without if"},
        {"wait 1\n\"\"YYs\n", 2, "empty command name"},
        {"? \"\" press X\n", 1, "empty command name"},
    };
    for (const auto& c : refused) {
        ParsedScript bad = ParseScript(c.text);
        ASSERT_TRUE(bad.error) << c.text;
        EXPECT_EQ(bad.error->line, c.line) << c.text;
        EXPECT_EQ(bad.error->reason, c.reason) << c.text;
    }
}

// Counts frames into the store, so a script has something that changes by itself.
class FrameCounter : public Component {
  protected:
    // Adds exactly one for each update, so a script can wait for a given frame count and then
    // check that no further frame slipped in.
    void Update(float) override {
        GetApp().Store().SetInt("Frames", GetApp().Store().GetInt("Frames") + 1);
    }
};

// A screen with a button under a covering panel and a free one beside it, two buttons of
// one handler stacked on one spot, and a frame counter.
struct ScriptFixture {
    App app;
    int freeClicks = 0;
    int coveredClicks = 0;
    int lowerClicks = 0;
    int upperClicks = 0;
    std::ostringstream out;
    std::ostringstream err;
    // The scene's handlers capture this or pointers to the counters, so the fixture must not be
    // moved once it is built.
    ScriptFixture() {
        app.Scenes().Register("Test", [this](Node& root) {
            Node& free = root.CreateChild("Free");
            free.Place({300, 300}, {200, 100});
            free.AddComponent<Image>("ui/button");
            free.AddComponent<Button>().SetHandler("Play()", [this] { ++freeClicks; });
            // The caption sits on a child node, so "expect text Free Play" only holds if the text
            // is looked up below the named node.
            Node& label = free.CreateChild("Label");
            label.Stretch();
            label.AddComponent<Text>().SetText("Play");
            Node& covered = root.CreateChild("Covered");
            covered.Place({700, 300}, {200, 100});
            covered.AddComponent<Image>("ui/button");
            covered.AddComponent<Button>().SetHandler("Shop()", [this] { ++coveredClicks; });
            // The panel has the same position as Covered, is larger and is created after it, which
            // puts it on top for touches.
            Node& panel = root.CreateChild("Panel");
            panel.Place({700, 300}, {400, 400});
            panel.AddComponent<Image>("ui/panel");
            // Both pawns take the same place and handler name, and differ only in creation order
            // and counter. The counter's pointer is captured by value, so each handler keeps its
            // own target after the loop ends.
            for (auto [name, clicks] :
                 {std::pair{"Lower", &lowerClicks}, {"Upper", &upperClicks}}) {
                Node& pawn = root.CreateChild(name);
                pawn.Place({300, 800}, {100, 100});
                pawn.AddComponent<Image>("ui/pawn");
                pawn.AddComponent<Button>().SetHandler("Move()", [clicks] { ++*clicks; });
            }
            root.CreateChild("Counter").AddComponent<FrameCounter>();
        });
        app.Scenes().Load("Test");
    }
    // Expects a script that parses and returns the runner's exit status. Each call makes a new
    // runner on the same app, so the clicks, store and time of an earlier run remain.
    int Run(const std::string& text) {
        ParsedScript script = ParseScript(text);
        EXPECT_FALSE(script.error);
        ScriptRunner runner(app, {}, out, err);
        return runner.Run(script.commands);
    }
};

// The status is 0 for success, 1 for an expectation that did not hold and 2 for a command that
// could not be carried out. A question mark turns a missing node or handler into a skipped step,
// so that script still ends with 0.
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
        // A new fixture for every case keeps clicks, store entries and frame counts from leaking
        // into the next one.
        ScriptFixture f;
        EXPECT_EQ(f.Run(c.script), c.status) << c.script;
        EXPECT_NE(f.err.str().find(c.errorFragment), std::string::npos)
            << c.script << " -> " << f.err.str();
    }
}

// A branch not taken is never executed, so the unknown command inside it does no harm. A condition
// on a missing node is simply false for if, while "expect at" with a missing target is a script
// error. The last number of wait-until is its time-out in seconds: running out gives 1, an
// unreadable one gives 2.
TEST(ScriptRunnerTest, BlocksRepeatBranchAndWaitForWhatTheyName) {
    struct Case {
        const char* script;
        int status;
        int freeClicks;
        const char* errorFragment;
    };
    // Nested repeats multiply, so 2 times 2 gives four clicks. With until, the loop ends once the
    // condition holds: at Frames 3, not after 50 passes. A quit inside a block ends the whole
    // script, so neither the remaining passes nor the press after the block happen.
    const Case cases[] = {
        {"repeat 3\npress Play()\nend\n", 0, 3, ""},
        {"repeat 2\nrepeat 2\npress Play()\nend\nend\n", 0, 4, ""},
        {"repeat 0\npress Play()\nend\n", 0, 0, ""},
        {"repeat 50 until store Frames 3\nframes 1\nend\nexpect store Frames 3\n", 0, 0, ""},
        {"repeat 3\npress Play()\nquit\nend\npress Play()\n", 0, 1, ""},
        {"repeat 3\npress Play()\nexpect text Free Stop\nend\n", 1, 1, "line 3:"},
        {"if text Free Play\npress Play()\nelse\nfrobnicate\nend\n", 0, 1, ""},
        {"if text Free Stop\nfrobnicate\nelse\npress Play()\nend\n", 0, 1, ""},
        {"if text Nowhere X\nfrobnicate\nend\npress Play()\n", 0, 1, ""},
        {"wait-until store Frames 5\nexpect store Frames 5\n", 0, 0, ""},
        {"wait-until active Nowhere 0 0\n", 0, 0, ""},
        {"wait-until store Frames 100000 0.5\n", 1, 0, "waited 0.5 s in vain: expected store"},
        {"expect at Free/Label Free\nexpect at Free Covered\n", 1, 0,
         "line 2: expected Free on Covered"},
        {"expect at Free Nowhere\n", 2, 0, "node not found: Nowhere"},
        {"repeat many\nend\n", 2, 0, "repeat needs: COUNT"},
        {"repeat 2 while scene Test\nend\n", 2, 0, "repeat needs: COUNT"},
        {"if scene\nend\n", 2, 0, "an expression is:"},
        {"wait-until active Free 2\n", 2, 0, "active needs 0 or 1"},
        {"wait-until store Frames 1 soon\n", 2, 0, "bad time-out soon"},
    };
    for (const Case& c : cases) {
        ScriptFixture f;
        EXPECT_EQ(f.Run(c.script), c.status) << c.script;
        // Clicks are compared for failing scripts too, which shows how far each got: a failed
        // expectation inside repeat 3 leaves one click, not three.
        EXPECT_EQ(f.freeClicks, c.freeClicks) << c.script;
        EXPECT_NE(f.err.str().find(c.errorFragment), std::string::npos)
            << c.script << " -> " << f.err.str();
    }
}

// Two buttons answer to Move() on one spot, and the press has to go to the one created later,
// which lies above the other.
TEST(ScriptRunnerTest, PressPicksTheButtonAFingerReachesAmongOnesOfAHandler) {
    ScriptFixture f;
    EXPECT_EQ(f.Run("press Move()\n"), 0);
    EXPECT_EQ(f.upperClicks, 1);
    EXPECT_EQ(f.lowerClicks, 0);
}

TEST(ScriptRunnerTest, TapReachesWhatLiesOnTop) {
    ScriptFixture f;
    // The coordinates in tap-at are where Free was placed, hence its second click. Tapping Covered
    // still succeeds because a tap goes to whatever is on top, while "press Shop()" on the same
    // button ends with 2.
    EXPECT_EQ(f.Run("tap Free\ntap Covered\ntap-at 300 300\n"), 0);
    EXPECT_EQ(f.freeClicks, 2);
    EXPECT_EQ(f.coveredClicks, 0) << "the panel over the button takes the finger";
}

TEST(ScriptRunnerTest, DumpListsPathsTextsAndHandlers) {
    ScriptFixture f;
    // Switching one button off makes both forms of the line appear: interactable=0 is printed for
    // Covered, and Free's line ends right after its handler.
    f.app.Scenes().ActiveRoot()->Find("Covered")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_EQ(f.Run("dump\n"), 0);
    const std::string dump = f.out.str();
    EXPECT_NE(dump.find("Free active=1 on=Play()\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Free/Label active=1 text=\"Play\"\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Covered active=1 on=Shop() interactable=0\n"), std::string::npos) << dump;
}

TEST(ScriptRunnerTest, WaitRunsOnRealTimeWhileTheGameIsPaused) {
    ScriptFixture f;
    // With a scale of 0 the game's own time stands still, so a wait measured in it would never
    // end.
    f.app.Time().SetTimeScale(0.0f);
    EXPECT_EQ(f.Run("wait 1\n"), 0);
    // No frames ran before the script, so real time is close to the wait itself; the tolerance
    // leaves room for whole frames.
    EXPECT_NEAR(f.app.Time().RealTime(), 1.0, 0.05);
}

}  // namespace
}  // namespace korvallo
