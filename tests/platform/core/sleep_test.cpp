// Components that sleep while they have nothing to do: left out of the frame's passes, and
// back in them, in tree order, from the moment something wakes them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/wake_signal.h"
#include "support.h"

namespace korvallo {
namespace {

// Writes "<name>.Update" / "<name>.Late" into the journal; falls asleep after a call when told,
// and runs `onUpdate` (waking another one, say) in its Update.
class Sleeper : public Component {
  public:
    Sleeper(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Doze() { Sleep(); }
    void Start() override {
        journal_.push_back(name_ + ".Start");
        if (sleepInStart) {
            Sleep();
        }
    }
    void Update(float) override {
        journal_.push_back(name_ + ".Update");
        if (onUpdate) {
            onUpdate();
        }
        if (sleepAfterUpdate) {
            Sleep();
        }
    }
    void LateUpdate(float) override { journal_.push_back(name_ + ".Late"); }
    bool NeedsEveryFrame() const override { return wantsEveryFrame; }

    bool sleepInStart = false;
    bool sleepAfterUpdate = false;
    bool wantsEveryFrame = false;
    std::function<void()> onUpdate;

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// Three sleepers on sibling nodes "A", "B", "C", started and asleep.
struct SleepingScene {
    App app;
    std::vector<std::string> journal;
    Sleeper* a = nullptr;
    Sleeper* b = nullptr;
    Sleeper* c = nullptr;

    SleepingScene() {
        testing::OpenTestScene(app, [&](Node& root) {
            a = &root.CreateChild("A").AddComponent<Sleeper>(journal, "A");
            b = &root.CreateChild("B").AddComponent<Sleeper>(journal, "B");
            c = &root.CreateChild("C").AddComponent<Sleeper>(journal, "C");
        });
        for (Sleeper* s : {a, b, c}) {
            s->sleepAfterUpdate = true;
        }
        app.RunFrame();
        journal.clear();
    }
    Node& NodeOf(const char* name) { return *app.Scenes().ActiveRoot()->Find(name); }
    std::vector<std::string> Frame() {
        journal.clear();
        app.RunFrame();
        return journal;
    }
};

using Calls = std::vector<std::string>;

TEST(SleepTest, ASleepingComponentGetsNoCallsUntilWokenAndThenItsUsualOnes) {
    SleepingScene s;
    EXPECT_TRUE(s.a->Asleep() && s.b->Asleep() && s.c->Asleep());
    EXPECT_EQ(s.Frame(), Calls{});
    s.c->Wake();
    s.a->Wake();
    EXPECT_EQ(s.Frame(), (Calls{"A.Update", "C.Update"})) << "in tree order, not in waking order";
    EXPECT_EQ(s.Frame(), Calls{}) << "both fell asleep again";
    s.b->sleepAfterUpdate = false;
    s.b->Wake();
    EXPECT_EQ(s.Frame(), (Calls{"B.Update", "B.Late"}));
    EXPECT_EQ(s.Frame(), (Calls{"B.Update", "B.Late"})) << "awake until it sleeps";
}

TEST(SleepTest, WokenDuringAPassItGetsThatPassesCallIfItsTurnHasNotCome) {
    struct Case {
        const char* waker;
        const char* woken;
        Calls thisFrame;
        Calls nextFrame;
    };
    const Case cases[] = {
        {"A", "C", {"A.Update", "C.Update"}, {}},  // C's turn comes after A's
        // A's Update went by: its late call now, its Update the next frame.
        {"C", "A", {"C.Update", "A.Late"}, {"A.Update"}},
        {"B", "B", {"B.Update"}, {}},  // waking itself changes nothing
    };
    for (const Case& test : cases) {
        SleepingScene s;
        Sleeper& waker = *s.NodeOf(test.waker).GetComponent<Sleeper>();
        Sleeper& woken = *s.NodeOf(test.woken).GetComponent<Sleeper>();
        waker.onUpdate = [&] { woken.Wake(); };
        waker.Wake();
        EXPECT_EQ(s.Frame(), test.thisFrame) << test.waker << " wakes " << test.woken;
        waker.onUpdate = nullptr;
        EXPECT_EQ(s.Frame(), test.nextFrame) << test.waker << " wakes " << test.woken;
    }
}

TEST(SleepTest, ShowingOrEnablingASleepingComponentWakesIt) {
    struct Case {
        const char* name;
        std::function<void(SleepingScene&, bool)> show;
    };
    const Case cases[] = {
        {"enabled", [](SleepingScene& s, bool on) { s.b->SetEnabled(on); }},
        {"its node shown", [](SleepingScene& s, bool on) { s.NodeOf("B").SetActive(on); }},
        {"its parent shown",
         [](SleepingScene& s, bool on) { s.app.Scenes().ActiveRoot()->SetActive(on); }},
    };
    for (const Case& test : cases) {
        SleepingScene s;
        test.show(s, false);
        EXPECT_EQ(s.Frame(), Calls{}) << test.name;
        test.show(s, true);
        const Calls calls = s.Frame();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "B.Update"), calls.end()) << test.name;
    }
    // Shown during a pass, before its turn: in that very pass.
    SleepingScene s;
    s.NodeOf("B").SetActive(false);
    s.a->onUpdate = [&] { s.NodeOf("B").SetActive(true); };
    s.a->Wake();
    EXPECT_EQ(s.Frame(), (Calls{"A.Update", "B.Update"}));
}

TEST(SleepTest, StartRunsForAComponentThatSleepsBeforeIt) {
    App app;
    std::vector<std::string> journal;
    Sleeper* late = nullptr;
    testing::OpenTestScene(app, [&](Node& root) {
        late = &root.CreateChild("L").AddComponent<Sleeper>(journal, "L");
        late->sleepInStart = true;
    });
    app.RunFrames(3);
    EXPECT_EQ(journal, Calls{"L.Start"});
    late->Wake();
    app.RunFrame();
    EXPECT_EQ(journal, (Calls{"L.Start", "L.Update", "L.Late"}));
}

TEST(SleepTest, AComponentMovedInTheTreeWhileAsleepWakesInItsNewPlace) {
    for (const bool throughTheApp : {false, true}) {
        SleepingScene s;
        if (throughTheApp) {
            s.app.MoveToLastSibling(s.NodeOf("A"));
        } else {
            s.NodeOf("A").SetAsLastSibling();
        }
        s.a->Wake();
        s.b->Wake();
        EXPECT_EQ(s.Frame(), (Calls{"B.Update", "A.Update"})) << throughTheApp;
    }
}

TEST(SleepTest, NodesMovedLastAmongTheirSiblingsAreCalledInTheirNewOrder) {
    // Awake or asleep as they move, woken after, moved between frames, from a timed step
    // (between the frame's passes) or from inside a pass: every call follows the new order.
    enum class When { kBetweenFrames, kInAStep, kInAnUpdate };
    struct Case {
        const char* name;
        std::vector<const char*> moved;  // moved last in this order
        std::vector<const char*> awake;  // staying awake from before the move
        When when;
        Calls expected;  // the calls of the frame after the one that moved them
    };
    const std::vector<Case> cases{
        {"asleep", {"A"}, {}, When::kBetweenFrames, {"B.Update", "C.Update", "A.Update"}},
        {"awake",
         {"A"},
         {"A", "B", "C"},
         When::kBetweenFrames,
         {"B.Update", "C.Update", "A.Update", "B.Late", "C.Late", "A.Late"}},
        {"it awake, the others woken",
         {"A"},
         {"A"},
         When::kBetweenFrames,
         {"B.Update", "C.Update", "A.Update", "A.Late"}},
        {"two in turn",
         {"A", "B"},
         {"A", "C"},
         When::kBetweenFrames,
         {"C.Update", "A.Update", "B.Update", "C.Late", "A.Late"}},
        {"in a step",
         {"A"},
         {"A", "C"},
         When::kInAStep,
         {"B.Update", "C.Update", "A.Update", "C.Late", "A.Late"}},
        {"in an update",
         {"A"},
         {"A", "B"},
         When::kInAnUpdate,
         {"B.Update", "C.Update", "A.Update", "B.Late", "A.Late"}},
    };
    for (const Case& c : cases) {
        SleepingScene s;
        const auto sleeper = [&s](const char* name) {
            return s.NodeOf(name).GetComponent<Sleeper>();
        };
        for (const char* name : c.awake) {
            sleeper(name)->sleepAfterUpdate = false;
            sleeper(name)->Wake();
        }
        s.Frame();
        const auto move = [&] {
            for (const char* name : c.moved) {
                s.app.MoveToLastSibling(s.NodeOf(name));
            }
        };
        switch (c.when) {
            case When::kBetweenFrames:
                move();
                break;
            case When::kInAStep:
                s.a->Invoke("Move", 0.0, move);
                s.Frame();
                break;
            case When::kInAnUpdate:
                s.b->onUpdate = [&] {
                    move();
                    s.b->onUpdate = nullptr;
                };
                s.Frame();
                break;
        }
        for (Sleeper* each : {s.a, s.b, s.c}) {
            each->Wake();
        }
        EXPECT_EQ(s.Frame(), c.expected) << c.name;
    }
}

TEST(SleepTest, AGroupMovedLastTakesItsWholeSubtreeAlongAndAnEmptyNodeChangesNoOrder) {
    // "G" holds nothing itself but its children (one with a child of its own); "E" holds no
    // component that takes frames. Each step moves one node last, then every sleeper wakes.
    App app;
    std::vector<std::string> journal;
    std::vector<Sleeper*> all;
    testing::OpenTestScene(app, [&](Node& root) {
        const auto add = [&](Node& node, const char* name) {
            all.push_back(&node.AddComponent<Sleeper>(journal, name));
            all.back()->sleepAfterUpdate = true;
        };
        Node& group = root.CreateChild("G");
        add(group.CreateChild("G1"), "G1");
        Node& g2 = group.CreateChild("G2");
        add(g2, "G2");
        add(g2.CreateChild("G2a"), "G2a");
        root.CreateChild("E").CreateChild("E1");
        add(root.CreateChild("X"), "X");
    });
    app.RunFrame();
    const struct {
        const char* moved;
        Calls expected;
    } steps[] = {
        {"G", {"X.Update", "G1.Update", "G2.Update", "G2a.Update"}},
        {"E", {"X.Update", "G1.Update", "G2.Update", "G2a.Update"}},
        {"G1", {"X.Update", "G2.Update", "G2a.Update", "G1.Update"}},
        {"X", {"G2.Update", "G2a.Update", "G1.Update", "X.Update"}},
    };
    for (const auto& step : steps) {
        app.MoveToLastSibling(*app.Scenes().ActiveRoot()->FindDeep(step.moved));
        for (Sleeper* each : all) {
            each->Wake();
        }
        journal.clear();
        app.RunFrame();
        EXPECT_EQ(journal, step.expected) << step.moved;
    }
}

TEST(SleepTest, SleepingComponentsDoNotHoldTheHeadlessClockToSingleFrames) {
    SleepingScene s;
    s.b->wantsEveryFrame = true;  // it would, were it awake
    EXPECT_GT(s.app.RunAhead(0.125, 50), 1);
    s.b->sleepAfterUpdate = false;
    s.b->Wake();
    EXPECT_EQ(s.app.RunAhead(0.125, 50), 1) << "awake and wanting every frame";
    EXPECT_EQ(s.app.RunAhead(0.125, 50), 1);
    s.b->wantsEveryFrame = false;
    EXPECT_GT(s.app.RunAhead(0.125, 50), 1);
}

TEST(SleepTest, ASignalWakesItsListenersWhileTheyLive) {
    SleepingScene s;
    WakeSignal signal;
    signal.Listen(*s.a);
    signal.Listen(*s.c);
    signal.Listen(*s.c);
    signal.Notify();
    EXPECT_EQ(s.Frame(), (Calls{"A.Update", "C.Update"}));
    s.NodeOf("A").Destroy();
    s.app.RunFrame();
    signal.Notify();  // must not reach the freed component
    EXPECT_EQ(s.Frame(), (Calls{"C.Update"}));
}

// Overrides Update only, so the late pass leaves it out after its first call.
class UpdateOnly : public Component {
  public:
    void Update(float) override { ++updates; }
    int updates = 0;
};

TEST(SleepTest, TheLatePassReachesEveryComponentWithItsOwnLateUpdate) {
    App app;
    std::vector<std::string> journal;
    UpdateOnly* plain = nullptr;
    testing::OpenTestScene(app, [&](Node& root) {
        plain = &root.CreateChild("P").AddComponent<UpdateOnly>();
        root.CreateChild("S").AddComponent<Sleeper>(journal, "S");
    });
    app.RunFrames(3);
    EXPECT_EQ(plain->updates, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "S.Late"), 3);
}

}  // namespace
}  // namespace korvallo
