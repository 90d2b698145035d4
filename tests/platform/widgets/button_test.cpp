#include "platform/widgets/button.h"

#include <gtest/gtest.h>

#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/text.h"
#include "widget_scene.h"

namespace korvallo {
namespace {

class WidgetButtonTest : public testing::WidgetScene {
  protected:
    // Two buttons side by side, each counting its clicks.
    void SetUp() override {
        Open([&](Node& root) {
            left = &MakeButton(root, "Left", {300, 500}, leftClicks);
            right = &MakeButton(root, "Right", {700, 500}, rightClicks);
        });
    }
    Button& MakeButton(Node& parent, const char* name, Vec2 at, int& counter) {
        Node& node = parent.CreateChild(name);
        node.Place(at, {200, 100});
        node.AddComponent<Image>("ui/button");
        Button& b = node.AddComponent<Button>();
        b.SetHandler(std::string("Count(") + name + ")", [&counter] { ++counter; });
        return b;
    }
    Vec2 LeftAt() { return left->GetNode().WorldCenter(); }
    Vec2 RightAt() { return right->GetNode().WorldCenter(); }

    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0;
    int rightClicks = 0;
};

TEST_F(WidgetButtonTest, ClickFiresOnlyOnReleaseOverThePressedButton) {
    struct Case {
        const char* what;
        Vec2 release;
        int leftClicks;
        int rightClicks;
    };
    const Case cases[] = {
        {"released inside", {310, 510}, 1, 0},
        {"released on empty screen", {300, 1500}, 0, 0},
        {"released on another button", {700, 500}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leftClicks = rightClicks = 0;
        Press(LeftAt());
        EXPECT_EQ(leftClicks, 0) << "nothing fires on the press itself";
        Release(c.release);
        EXPECT_EQ(leftClicks, c.leftClicks);
        EXPECT_EQ(rightClicks, c.rightClicks);
    }
}

TEST_F(WidgetButtonTest, APanelOnTopTakesTheTapInsteadOfTheButton) {
    Node& panel = Root().CreateChild("Panel");
    panel.Place({500, 500}, {900, 400});
    panel.AddComponent<Image>("ui/panel");
    app.RunFrame();

    EXPECT_EQ(app.Input().TopmostAt(LeftAt()), &panel);
    Tap(LeftAt());
    EXPECT_EQ(leftClicks, 0);

    panel.SetActive(false);
    Tap(LeftAt());
    EXPECT_EQ(leftClicks, 1) << "a hidden panel covers nothing";
}

TEST_F(WidgetButtonTest, TextOnTopDoesNotCatchTouches) {
    Node& label = left->GetNode().CreateChild("Label");
    label.Stretch();
    label.AddComponent<Text>("Play");
    app.RunFrame();
    Tap(LeftAt());
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(WidgetButtonTest, NonInteractableButtonSwallowsTheTouchAndDoesNothing) {
    // A disabled button laid over the right one.
    int coverClicks = 0;
    Button& cover = MakeButton(Root(), "Cover", {700, 500}, coverClicks);
    cover.SetInteractable(false);
    app.RunFrame();

    Tap(RightAt());
    EXPECT_EQ(coverClicks, 0);
    EXPECT_EQ(rightClicks, 0) << "the touch must not fall through to the button below";
    cover.Click();
    EXPECT_EQ(coverClicks, 0);
}

TEST_F(WidgetButtonTest, NonInteractableCanvasGroupDisablesButtonsInside) {
    CanvasGroup& group = left->GetNode().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(left->IsInteractable());
    Tap(LeftAt());
    left->Click();
    EXPECT_EQ(leftClicks, 0);
    group.SetInteractable(true);
    Tap(LeftAt());
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(WidgetButtonTest, ClickNeedsTheButtonShownAndEnabled) {
    left->GetNode().SetActive(false);
    left->Click();
    EXPECT_EQ(leftClicks, 0);
    left->GetNode().SetActive(true);
    left->SetEnabled(false);
    left->Click();
    EXPECT_EQ(leftClicks, 0);
    left->SetEnabled(true);
    left->Click();
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(WidgetButtonTest, PressedAndGreyedStatesTintThePicture) {
    auto leftTint = [&] {
        for (const SpriteCommand& s : Drawn<SpriteCommand>()) {
            if (s.dest == left->GetNode().World().rect) {
                return s.tint;
            }
        }
        return Color{0, 0, 0, 0};
    };
    Image& image = *left->GetNode().GetComponent<Image>();
    image.SetColor({255, 100, 0, 255});

    EXPECT_EQ(leftTint(), (Color{255, 100, 0, 255}));
    Press(LeftAt());
    EXPECT_TRUE(left->IsPressed());
    EXPECT_EQ(leftTint(), (Color{200, 78, 0, 255})) << "own colour times the pressed colour";
    Release(LeftAt());
    EXPECT_EQ(leftTint(), (Color{255, 100, 0, 255}));

    left->SetInteractable(false);
    EXPECT_EQ(leftTint(), (Color{200, 78, 0, 128}));
    Press(LeftAt());
    EXPECT_FALSE(left->IsPressed()) << "a greyed button does not look pressed";
    Release(LeftAt());
    EXPECT_EQ(image.GetColor(), (Color{255, 100, 0, 255})) << "the screen's colour is kept";
}

TEST_F(WidgetButtonTest, HidingAPressedButtonClearsItsPressedLook) {
    Press(LeftAt());
    app.BuildDrawList();  // drawn pressed: its picture takes the pressed tint
    ASSERT_EQ(left->GetNode().GetComponent<Image>()->StateTint(), Selectable::kDefaultPressedColor);
    left->GetNode().SetActive(false);
    left->GetNode().SetActive(true);
    EXPECT_FALSE(left->IsPressed());
    EXPECT_EQ(left->GetNode().GetComponent<Image>()->StateTint(), Color{});
}

TEST_F(WidgetButtonTest, RecordsHandlerAndOwnerNames) {
    left->SetHandler(
        "RollDice(0)", [] {}, "OfflineGameController");
    EXPECT_EQ(left->HandlerName(), "RollDice(0)");
    EXPECT_EQ(left->OwnerName(), "OfflineGameController");
    EXPECT_EQ(right->OwnerName(), "");
    EXPECT_STREQ(left->TypeName(), "Button");
}

TEST_F(WidgetButtonTest, AnActionMayRebindItsOwnButton) {
    std::vector<std::string> journal;
    left->SetHandler("First()", [&] {
        left->SetHandler("Second()", [&] { journal.push_back("second"); });
        journal.push_back("first still running");
    });
    left->Click();
    left->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"first still running", "second"}));
}

TEST_F(WidgetButtonTest, AButtonDestroyedWhileHeldIsNotClicked) {
    Press(LeftAt());
    left->GetNode().Destroy();
    app.RunFrame();
    Release({300, 500});
    EXPECT_EQ(leftClicks, 0);
}

class WidgetPanelBindingTest : public testing::WidgetScene {};

TEST_F(WidgetPanelBindingTest, ShowAndHideButtonsRecordWhatTheyDo) {
    Node *a = nullptr, *b = nullptr, *c = nullptr;
    Button *show = nullptr, *hide = nullptr, *swap = nullptr;
    Open([&](Node& root) {
        a = &root.CreateChild("A");
        b = &root.CreateChild("B");
        c = &root.CreateChild("C");
        b->SetActive(false);
        show = &root.CreateChild("Show").AddComponent<Button>();
        hide = &root.CreateChild("Hide").AddComponent<Button>();
        swap = &root.CreateChild("Swap").AddComponent<Button>();
    });
    BindShow(*show, *b);
    BindHide(*hide, *a);
    BindShowHide(*swap, {b, c}, {a, nullptr});
    EXPECT_EQ(show->HandlerName(), "Show(B)");
    EXPECT_EQ(hide->HandlerName(), "Hide(A)");
    EXPECT_EQ(swap->HandlerName(), "Hide(A);Show(B);Show(C)");

    show->Click();
    EXPECT_TRUE(b->ActiveSelf());
    hide->Click();
    EXPECT_FALSE(a->ActiveSelf());
    a->SetActive(true);
    b->SetActive(false);
    c->SetActive(false);
    swap->Click();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
}

TEST_F(WidgetPanelBindingTest, APanelDestroyedBeforeItsButtonIsSkipped) {
    Node* panel = nullptr;
    Node* other = nullptr;
    Button* button = nullptr;
    Open([&](Node& root) {
        panel = &root.CreateChild("Gone");
        other = &root.CreateChild("Other");
        other->SetActive(false);
        button = &root.CreateChild("Open").AddComponent<Button>();
    });
    BindShowHide(*button, {other}, {panel});
    panel->Destroy();
    app.RunFrame();
    button->Click();  // must not touch the freed panel
    EXPECT_TRUE(other->ActiveSelf());
}

}  // namespace
}  // namespace korvallo
