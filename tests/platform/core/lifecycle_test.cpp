#include <gtest/gtest.h>

#include "platform/app.h"
#include "support.h"

namespace korvallo {
namespace {

using testing::OpenTestScene;
using testing::Recorder;
using Journal = std::vector<std::string>;

TEST(LifecycleTest, CallsComeInTheOrderAnEngineUserExpects) {
    Journal journal;  // outlives the app, whose teardown still reports into it
    App app;
    Node* child = nullptr;
    OpenTestScene(app, [&](Node& root) {
        root.AddComponent<Recorder>(journal, "root");
        child = &root.CreateChild("Child");
        child->AddComponent<Recorder>(journal, "child");
        Node& hidden = root.CreateChild("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(journal, "hidden");
    });
    // Awake and OnEnable when shown; nothing for the hidden node yet; Start before Update.
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    journal.clear();
    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"root.Start", "child.Start"}));
    journal.clear();

    child->SetActive(false);
    child->SetActive(true);
    app.RunFrame();
    // Hiding and showing again repeats OnDisable/OnEnable but never Awake or Start.
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnEnable"}));
    journal.clear();

    app.Scenes().ActiveRoot()->Find("Hidden")->SetActive(true);
    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"hidden.Awake", "hidden.OnEnable", "hidden.Start"}));
}

class Shape : public Component {};
class Square final : public Shape {};
class Circle final : public Shape {};
class Label final : public Component {};

TEST(LifecycleTest, AComponentIsFoundByItsExactTypeOrABaseOfIt) {
    App app;
    Node* node = nullptr;
    OpenTestScene(app, [&](Node& root) { node = &root.CreateChild("Node"); });
    EXPECT_EQ(node->GetComponent<Square>(), nullptr);
    Label& label = node->AddComponent<Label>();
    Circle& circle = node->AddComponent<Circle>();
    Square& square = node->AddComponent<Square>();
    // Final types by what each was made as; a base finds the first of its kind.
    EXPECT_EQ(node->GetComponent<Label>(), &label);
    EXPECT_EQ(node->GetComponent<const Label>(), &label);
    EXPECT_EQ(node->GetComponent<Circle>(), &circle);
    EXPECT_EQ(node->GetComponent<Square>(), &square);
    EXPECT_EQ(node->GetComponent<Shape>(), &circle);
    EXPECT_EQ(app.Scenes().ActiveRoot()->GetComponentInChildren<Square>(), &square);
    EXPECT_EQ(app.Scenes().ActiveRoot()->GetComponent<Label>(), nullptr);
}

TEST(LifecycleTest, ANodeMovedAmongItsSiblingsKeepsTheOthersInOrder) {
    struct Move {
        const char* node;
        size_t index;
        const char* order;
    };
    App app;
    Node* root = nullptr;
    OpenTestScene(app, [&](Node& r) {
        root = &r;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            r.CreateChild(name);
        }
    });
    auto order = [&] {
        std::string names;
        for (const auto& child : root->Children()) {
            names += child->Name();
        }
        return names;
    };
    for (const Move& move : {Move{"B", 3, "ACDBE"}, Move{"D", 0, "DACBE"}, Move{"A", 4, "DCBEA"},
                             Move{"E", 99, "DCBAE"}, Move{"C", 1, "DCBAE"}}) {
        root->Find(move.node)->SetSiblingIndex(move.index);
        EXPECT_EQ(order(), move.order) << move.node << " to " << move.index;
    }
}

TEST(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    Journal journal;  // outlives the app, whose teardown still reports into it
    App app;
    OpenTestScene(app, [&](Node& root) {
        root.CreateChild("A").AddComponent<Recorder>(journal, "a").logUpdates = true;
        root.CreateChild("B").AddComponent<Recorder>(journal, "b").logUpdates = true;
    });
    app.RunFrame();
    journal.clear();

    class Killer : public Component {
      public:
        void Update(float) override {
            if (Node* a = GetNode().Parent()->Find("A")) {
                a->Destroy();
            }
        }
    };
    app.Scenes().ActiveRoot()->CreateChild("K").AddComponent<Killer>();
    app.RunFrame();  // K starts this frame; A is destroyed after everyone's Update
    app.RunFrame();
    EXPECT_EQ(app.Scenes().ActiveRoot()->Find("A"), nullptr);
    const auto destroyed = std::find(journal.begin(), journal.end(), "a.OnDestroy");
    ASSERT_NE(destroyed, journal.end());
    EXPECT_EQ(*(destroyed - 1), "a.OnDisable");
}

TEST(LifecycleTest, LoadingASceneDestroysTheOldOneAndKeepsPersistentObjects) {
    Journal journal;  // outlives the app, whose teardown still reports into it
    App app;
    app.PersistentRoot().CreateChild("Keeper").AddComponent<Recorder>(journal, "keeper");
    app.Scenes().Register("One", [&](Node& root) { root.AddComponent<Recorder>(journal, "one"); });
    app.Scenes().Register("Two", [&](Node& root) { root.AddComponent<Recorder>(journal, "two"); });
    app.Scenes().Load("One");
    app.RunFrame();
    journal.clear();
    app.Scenes().Load("Two");
    EXPECT_EQ(journal, (Journal{"one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable"}));
    EXPECT_EQ(app.Scenes().ActiveName(), "Two");
    EXPECT_NE(app.PersistentRoot().Find("Keeper"), nullptr);
}

TEST(LifecycleTest, LoadAsyncHoldsAtNinetyPercentUntilActivationIsAllowed) {
    App app;
    app.Scenes().Register("Menu", [](Node&) {});
    auto load = app.Scenes().LoadAsync("Menu");
    load->allowSceneActivation = false;
    app.RunFor(3.0);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(app.Scenes().ActiveName(), "");
    load->allowSceneActivation = true;
    app.RunFrame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(app.Scenes().ActiveName(), "Menu");
}

TEST(LifecycleTest, AnUnknownSceneIsRefusedAndLogged) {
    App app;
    EXPECT_FALSE(app.Scenes().Load("Nowhere"));
    EXPECT_TRUE(app.GetLog().Contains("Scene 'Nowhere' couldn't be loaded"));
}

}  // namespace
}  // namespace korvallo

namespace korvallo {
namespace {

TEST(LifecycleTest, EveryComponentOfANodeGetsItsUpdates) {
    testing::Recorder* second = nullptr;
    std::vector<std::string> journal;
    App app;
    testing::OpenTestScene(app, [&](Node& root) {
        Node& node = root.CreateChild("Both");
        node.AddComponent<testing::Recorder>(journal, "first").logUpdates = true;
        second = &node.AddComponent<testing::Recorder>(journal, "second");
        second->logUpdates = true;
    });
    journal.clear();
    app.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Start", "first.Update", "second.Start",
                                                 "second.Update"}));
}

}  // namespace
}  // namespace korvallo

namespace korvallo {
namespace {

// A component that needs only Start leaves the per-frame passes afterwards.
class StartOnly : public Component {
  public:
    void Start() override { ++starts; }
    void Update(float) override { ++updates; }
    bool HasFrameCalls() const override { return starts == 0; }
    int starts = 0;
    int updates = 0;
};

TEST(LifecycleTest, AComponentThatNeedsOnlyStartGetsNoMoreFrameCalls) {
    App app;
    StartOnly* c = nullptr;
    testing::OpenTestScene(
        app, [&](Node& root) { c = &root.CreateChild("S").AddComponent<StartOnly>(); });
    app.RunFrames(3);
    EXPECT_EQ(c->starts, 1);
    EXPECT_LE(c->updates, 1) << "at most the frame it started in";
    // A change of the tree rebuilds the list; the component must stay out of it.
    app.Scenes().ActiveRoot()->CreateChild("Other");
    const int before = c->updates;
    app.RunFrames(3);
    EXPECT_EQ(c->updates, before);
}

}  // namespace
}  // namespace korvallo
