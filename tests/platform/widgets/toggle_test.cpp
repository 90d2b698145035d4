/*
 * Taps toggles and sets them from code, then checks the same state from three sides: IsOn, whether
 * the check mark is active, and a journal written by the handlers. Each handler appends its index
 * with + or -, so the journal shows both who was told and in which order. The group sits on the
 * screen root, but SetUp joins no toggle to it; tests that need the rule of one at a time call
 * SetGroup themselves.
 */
#include "platform/widgets/toggle.h"

#include <gtest/gtest.h>

#include "platform/widgets/image.h"
#include "widget_scene.h"

namespace korvallo {
namespace {

// Three choice toggles in a row, each with a check mark, sharing a group.
class WidgetToggleTest : public testing::WidgetScene {
  protected:
    void SetUp() override {
        Open([&](Node& root) {
            group = &root.AddComponent<ToggleGroup>();
            for (int i = 0; i < 3; ++i) {
                Node& node = root.CreateChild("Choice" + std::to_string(i));
                node.Place({200.0f + 300.0f * static_cast<float>(i), 600}, {200, 200});
                node.AddComponent<Image>("ui/box");
                Toggle& t = node.AddComponent<Toggle>();
                Node& check = node.CreateChild("Check");
                check.AddComponent<Image>("ui/check");
                t.SetGraphic(check);
                // i is captured by value because the handler runs after the loop variable is gone;
                // journal is reached through this.
                t.SetHandler("Choose(" + std::to_string(i) + ")", [this, i](bool on) {
                    journal.push_back(std::to_string(i) + (on ? "+" : "-"));
                });
                toggles.push_back(&t);
            }
        });
    }
    bool CheckShown(int i) { return toggles[i]->GetNode().Find("Check")->ActiveSelf(); }
    std::string States() {
        std::string s;
        for (Toggle* t : toggles) {
            s += t->IsOn() ? '1' : '0';
        }
        return s;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> journal;
};

TEST_F(WidgetToggleTest, ATapFlipsItAndShowsTheCheckMark) {
    EXPECT_FALSE(CheckShown(0)) << "off at first, so the mark is hidden";
    Tap(toggles[0]->GetNode());
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(CheckShown(0));
    EXPECT_EQ(journal, (std::vector<std::string>{"0+"}));
    EXPECT_EQ(toggles[0]->HandlerName(), "Choose(0)");
    EXPECT_STREQ(toggles[0]->TypeName(), "Toggle");
}

TEST_F(WidgetToggleTest, JoinedTogglesKeepAtMostOneOn) {
    for (Toggle* t : toggles) {
        t->SetGroup(group);
    }
    Tap(toggles[0]->GetNode());
    Tap(toggles[2]->GetNode());
    EXPECT_EQ(States(), "001");
    EXPECT_FALSE(CheckShown(0));
    EXPECT_TRUE(CheckShown(2));
    // The toggle being displaced reports off before the new one reports on.
    EXPECT_EQ(journal, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);

    journal.clear();
    Tap(toggles[2]->GetNode());
    EXPECT_EQ(States(), "001") << "the group keeps one on";
    EXPECT_TRUE(journal.empty());

    group->SetAllowSwitchOff(true);
    Tap(toggles[2]->GetNode());
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(WidgetToggleTest, SettingFromCodeRespectsTheGroupAndMayBeSilent) {
    for (Toggle* t : toggles) {
        t->SetGroup(group);
    }
    toggles[1]->SetIsOn(true, false);
    EXPECT_EQ(States(), "010");
    EXPECT_TRUE(journal.empty());
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(States(), "100");
    // Toggle 1 was switched on silently, yet it still reports being switched off: silence covers
    // only the call that asked for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"1-", "0+"}));
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(journal.size(), 2u) << "the same value again changes nothing";
}

TEST_F(WidgetToggleTest, JoiningWhileOnSwitchesTheOthersOff) {
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    // Both are on and ungrouped until here. Toggle 0 joins an empty group and stays on; toggle 1
    // then joins while on and displaces it, so the last to join wins.
    toggles[0]->SetGroup(group);
    toggles[1]->SetGroup(group);
    EXPECT_EQ(States(), "010");
}

TEST_F(WidgetToggleTest, NonInteractableToggleSwallowsTheTapAndKeepsItsValue) {
    toggles[1]->SetInteractable(false);
    Tap(toggles[1]->GetNode());
    toggles[1]->Click();
    EXPECT_EQ(States(), "000");
    EXPECT_TRUE(journal.empty());
}

TEST_F(WidgetToggleTest, GroupAndTogglesMayBeDestroyedInEitherOrder) {
    for (Toggle* t : toggles) {
        t->SetGroup(group);
    }
    // The toggles vector keeps its pointer to this one, so States(), which reads each entry, must
    // not be called from here on.
    toggles[0]->GetNode().Destroy();
    app.RunFrame();
    EXPECT_EQ(group->Members().size(), 2u);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);

    // The group lives on the screen root; move the last toggle out and drop the screen.
    Node& keeper = app.PersistentRoot().CreateChild("Keeper");
    // Under the persistent root it outlives the screen, which is replaced when the frame after
    // Load runs. The group goes with the old root, and this toggle's link to it has to be cleared.
    toggles[2]->GetNode().SetParent(keeper);
    app.Scenes().Register("Empty", [](Node&) {});
    app.Scenes().Load("Empty");
    app.RunFrame();
    EXPECT_EQ(toggles[2]->Group(), nullptr);
    toggles[2]->SetIsOn(true);  // must not reach the freed group
    EXPECT_TRUE(toggles[2]->IsOn());
}

TEST_F(WidgetToggleTest, ACheckMarkDestroyedFirstIsLeftAlone) {
    toggles[0]->GetNode().Find("Check")->Destroy();
    app.RunFrame();
    // The tap has to flip the toggle without reaching for the mark, which is already gone.
    Tap(toggles[0]->GetNode());
    EXPECT_TRUE(toggles[0]->IsOn());
}

}  // namespace
}  // namespace korvallo
