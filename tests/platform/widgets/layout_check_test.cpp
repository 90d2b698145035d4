#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/layout_check.h"
#include "platform/scene_walk.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/modal_panel.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget_scene.h"

namespace korvallo {
namespace {

using testing::WidgetScene;

Button& AddButtonAt(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Node& node = parent.CreateChild(name);
    node.Place(centre, size);
    return node.AddComponent<Button>();
}

Text& AddLabel(Node& parent, const std::string& name, const std::string& text, Vec2 centre,
               Vec2 size) {
    Node& node = parent.CreateChild(name);
    node.Place(centre, size);
    return node.AddComponent<Text>(text, 40);
}

// One fault of each kind, each beside a look-alike that is fine.
void BuildFaultyScreen(Node& root) {
    // The null backend measures 22 px a character at size 40.
    AddLabel(root, "Overflowing", "Far too long for it", {540.0f, 100.0f}, {200.0f, 60.0f});
    AddLabel(root, "Fitting", "OK", {540.0f, 200.0f}, {200.0f, 60.0f});
    AddLabel(root, "Shrunk", "Far too long for it", {540.0f, 300.0f}, {200.0f, 60.0f})
        .SetBestFit(true, 20);  // best fit ends in an ellipsis, so it fits

    Node& panel = root.CreateChild("Panel");
    panel.Stretch();
    Node& card = panel.CreateChild("Card");
    card.Place({540.0f, 900.0f}, {600.0f, 400.0f});                    // 240..840 x 700..1100
    AddButtonAt(card, "Hanging", {300.0f, 400.0f}, {200.0f, 100.0f});  // half below the card
    AddButtonAt(card, "Inside", {300.0f, 200.0f}, {200.0f, 100.0f});

    AddButtonAt(root, "Left", {200.0f, 1400.0f}, {200.0f, 100.0f});
    AddButtonAt(root, "Right", {350.0f, 1400.0f}, {200.0f, 100.0f});  // 50 px over Left
    AddButtonAt(root, "Apart", {800.0f, 1400.0f}, {200.0f, 100.0f});

    // The null backend's pictures are 256 px: a border of 200 cannot be held twice.
    Node& wide = root.CreateChild("WideBorder");
    wide.Place({540.0f, 1600.0f}, {600.0f, 300.0f});
    wide.AddComponent<Image>("ui/pill").SetSliced(200.0f);
    Node& small = root.CreateChild("SmallNode");
    small.Place({540.0f, 1800.0f}, {600.0f, 100.0f});  // 100 high, borders of 60
    small.AddComponent<Image>("ui/pill").SetSliced(60.0f);
    Node& good = root.CreateChild("GoodSlice");
    good.Place({540.0f, 1880.0f}, {600.0f, 60.0f});
    good.AddComponent<Image>("ui/pill").SetSliced(30.0f);
}

class LayoutCheckTest : public WidgetScene {};

TEST_F(LayoutCheckTest, FindsOneFaultOfEachKindByNodePath) {
    Open(BuildFaultyScreen);
    std::map<std::string, LayoutFault> found;
    for (const LayoutFinding& f : CheckLayout(app, Root())) {
        found.emplace(f.path, f.fault);
    }
    const std::map<std::string, LayoutFault> expected{
        {"Overflowing", LayoutFault::kTextOverflow},
        {"Panel/Card/Hanging", LayoutFault::kOutsideCard},
        {"Right", LayoutFault::kOverlap},
        {"WideBorder", LayoutFault::kSliceBorder},
        {"SmallNode", LayoutFault::kSliceBorder},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(LayoutCheckTest, ControlsUnderAModalAreOutOfPlayAndTheModalIsChecked) {
    Open([](Node& root) {
        AddButtonAt(root, "Left", {200.0f, 400.0f}, {200.0f, 100.0f});
        AddButtonAt(root, "Right", {350.0f, 400.0f}, {200.0f, 100.0f});
        Node& modal = root.CreateChild("Modal");
        modal.Stretch();
        modal.AddComponent<RoundedRect>(Color{0, 0, 0, 140}).SetRaycastTarget(true);
        Node& card = modal.CreateChild("Card");
        card.Place({540.0f, 960.0f}, {400.0f, 400.0f});
        AddButtonAt(card, "Close", {400.0f, 0.0f}, {100.0f, 100.0f});  // on the corner
    });
    const std::vector<LayoutFinding> findings = CheckLayout(app, Root());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].fault, LayoutFault::kOutsideCard);
    EXPECT_EQ(findings[0].path, "Modal/Card/Close");
}

TEST_F(LayoutCheckTest, HiddenPanelsAreThoseWithACardOrNamedByAShowButton) {
    Open([](Node& root) {
        Node& modal = root.CreateChild("WithCard");
        modal.CreateChild("Content").CreateChild("Card");
        modal.SetActive(false);
        Node& named = root.CreateChild("Named");
        named.SetActive(false);
        Node& plain = root.CreateChild("PlainHidden");
        plain.SetActive(false);
        BindShow(AddButtonAt(root, "Open", {100.0f, 100.0f}, {100.0f, 100.0f}), named);
        Node& shown = root.CreateChild("ShownWithCard");
        shown.CreateChild("Card");
    });
    std::vector<std::string> names;
    for (Node* panel : FindHiddenPanels(Root())) {
        names.push_back(panel->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"WithCard", "Named"}));
}

// A name laid out beside or under a portrait must keep clear of it; a caption on the portrait
// itself, or a label on a panel over it, is not the portrait's neighbour.
TEST_F(LayoutCheckTest, FindsLettersReachingIntoARoundPicture) {
    Open([](Node& root) {
        auto portrait = [](Node& parent, const std::string& name, Vec2 centre) -> Node& {
            Node& node = parent.CreateChild(name);
            node.Place(centre, {128.0f, 128.0f});  // 36..164 across at x = 100
            node.AddComponent<Image>("avatar").SetRoundMask(true);
            return node;
        };
        portrait(root, "Seat", {100.0f, 200.0f});
        // 8 characters, 176 px, centred on 250 in a box of 180: from 162, 2 px into the circle.
        AddLabel(root, "Touching", "Bjorn V.", {250.0f, 200.0f}, {180.0f, 64.0f});
        portrait(root, "Other", {100.0f, 500.0f});
        AddLabel(root, "Clear", "Bjorn V.", {270.0f, 500.0f}, {180.0f, 64.0f});
        Node& own = portrait(root, "Captioned", {100.0f, 800.0f});
        AddLabel(own, "Caption", "Me", {64.0f, 64.0f}, {128.0f, 64.0f});
        Node& card = root.CreateChild("Card");
        card.Place({540.0f, 1500.0f}, {1000.0f, 600.0f});
        portrait(card, "OnCard", {100.0f, 100.0f});
        AddLabel(root, "Under", "Bjorn V. is here", {200.0f, 1300.0f}, {400.0f, 64.0f});
    });
    std::vector<std::string> paths;
    for (const LayoutFinding& f : CheckLayout(app, Root())) {
        EXPECT_EQ(f.fault, LayoutFault::kTextOnRound) << f.path << ": " << f.detail;
        paths.push_back(f.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Touching"}));
}

// An empty entry field shows nothing that could overflow; only a name typed to the field's
// limit shows whether its box holds it.
TEST_F(LayoutCheckTest, EntryFieldsAreCheckedWithTheirLongestText) {
    InputField* rigid = nullptr;
    Open([&rigid](Node& root) {
        // Its own text node, without best fit: 16 characters take 352 px at size 40.
        Node& field = root.CreateChild("RigidField");
        field.Place({540.0f, 300.0f}, {300.0f, 100.0f});
        rigid = &field.AddComponent<InputField>();
        rigid->SetCharacterLimit(16);
        Node& shown = field.CreateChild("Shown");
        shown.Stretch(20.0f);
        rigid->SetTextComponent(shown.AddComponent<Text>("", 40));
        // Drawn by the field itself: it shrinks the name like every label.
        Node& own = root.CreateChild("OwnField");
        own.Place({540.0f, 600.0f}, {300.0f, 100.0f});
        InputField& drawn = own.AddComponent<InputField>();
        drawn.SetCharacterLimit(16);
        drawn.SetFontSize(40);
        // Numbers only: eight digits in a wide box.
        Node& number = root.CreateChild("NumberField");
        number.Place({540.0f, 900.0f}, {600.0f, 100.0f});
        InputField& digits = number.AddComponent<InputField>();
        digits.SetContentType(ContentType::kIntegerNumber);
        digits.SetCharacterLimit(8);
    });
    EXPECT_TRUE(CheckLayout(app, Root()).empty());

    ASSERT_TRUE(FillEntryFieldsToLimit(Root()));
    EXPECT_EQ(rigid->GetText(), std::string(16, 'W'));
    EXPECT_EQ(Root().Find("NumberField")->GetComponent<InputField>()->GetText(), "88888888");
    const std::vector<LayoutFinding> findings = CheckLayout(app, Root());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].fault, LayoutFault::kTextOverflow);
    EXPECT_EQ(findings[0].path, "RigidField/Shown");
    EXPECT_FALSE(FillEntryFieldsToLimit(Root()));  // already at the limit
}

class ModalPanelTest : public WidgetScene {
  protected:
    Node& AddModal(Node& root, const std::string& name) {
        Node& modal = root.CreateChild(name);
        modal.Stretch();
        modal.AddComponent<RoundedRect>(Color{0, 0, 0, 140}).SetRaycastTarget(true);
        modal.AddComponent<ModalPanel>();
        AddButtonAt(modal, "Button", {540.0f, 960.0f}, {200.0f, 100.0f});
        modal.SetActive(false);
        return modal;
    }
    bool Covered(Node& modal) { return modal.GetComponent<ModalPanel>()->Covered(); }
};

TEST_F(ModalPanelTest, TheLastOpenedShowsAndClosingItUncoversTheOneBefore) {
    Node* parent = nullptr;
    Node* child = nullptr;
    Node& root = Open([&](Node& r) {
        // The child is built first, so by drawing order alone it would lie under the parent.
        child = &AddModal(r, "Child");
        parent = &AddModal(r, "Parent");
    });
    parent->SetActive(true);
    child->SetActive(true);
    EXPECT_TRUE(Covered(*parent));
    EXPECT_FALSE(Covered(*child));
    // A tap in the middle reaches the child's button, not the parent's above it in order.
    EXPECT_EQ(HitTopmost(root, {540.0f, 960.0f}), child->Find("Button"));
    child->SetActive(false);
    EXPECT_FALSE(Covered(*parent));
    EXPECT_EQ(HitTopmost(root, {540.0f, 960.0f}), parent->Find("Button"));
}

TEST_F(ModalPanelTest, ACoveredModalDrawsNothing) {
    Node* first = nullptr;
    Node* second = nullptr;
    Open([&](Node& r) {
        first = &AddModal(r, "First");
        first->CreateChild("Label").AddComponent<Text>("Under", 40);
        second = &AddModal(r, "Second");
    });
    first->SetActive(true);
    const size_t alone = app.BuildDrawList().commands.size();
    second->SetActive(true);
    const DrawList& both = app.BuildDrawList();
    const bool underShown = std::any_of(both.commands.begin(), both.commands.end(), [](auto& c) {
        const auto* text = std::get_if<TextCommand>(&c);
        return text != nullptr && text->text == "Under";
    });
    EXPECT_FALSE(underShown);
    EXPECT_EQ(both.commands.size(), 1u);  // the second one's dimmer; buttons draw nothing
    EXPECT_GT(alone, 1u);
}

}  // namespace
}  // namespace korvallo
