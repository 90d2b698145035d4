/*
 * Checks two widget helpers against results worked out by hand. The stack test builds a list of
 * three rows in the base fixture's app, hides one, calls Apply after each batch of changes and
 * compares world rectangles. The text test needs no app: it feeds byte strings to the cleaning,
 * counting and truncating functions and compares what comes back.
 */
#include <gtest/gtest.h>

#include "platform/widgets/stack_layout.h"
#include "platform/widgets/utf8_edit.h"
#include "widget_scene.h"

namespace korvallo {
namespace {

class WidgetStackLayoutTest : public testing::WidgetScene {};

TEST_F(WidgetStackLayoutTest, StacksShownChildrenWithSpacingAndFitsItsLength) {
    StackLayout* stack = nullptr;
    Node* list = nullptr;
    Open([&](Node& root) {
        list = &root.CreateChild("List");
        list->Anchor({0.5f, 0.0f}, {0, 0}, {600, 10});
        list->GetLayout().pivot = {0.5f, 0.0f};
        stack = &list->AddComponent<StackLayout>(StackDirection::kVertical, 10.0f);
        stack->SetPadding(20.0f);
        stack->SetFitContent(true);
        for (float h : {100.0f, 50.0f, 80.0f}) {
            list->CreateChild("Row").Place({300, 0}, {500, h});
        }
    });
    list->Child(1)->SetActive(false);
    stack->Apply();
    // Place gives the row's centre, so x is 240 + 300 - 250 = 290; a vertical stack leaves that
    // alone and sets y, starting at the 20 of padding.
    EXPECT_EQ(list->Child(0)->World().rect, (RectF{290, 20, 500, 100}));
    EXPECT_EQ(list->Child(2)->World().rect, (RectF{290, 130, 500, 80})) << "hidden row skipped";
    EXPECT_EQ(list->GetLayout().size.y, 20 + 100 + 10 + 80 + 20);

    list->Child(1)->SetActive(true);
    stack->SetDirection(StackDirection::kHorizontal);
    stack->SetFitContent(false);
    stack->Apply();
    EXPECT_EQ(list->Child(1)->World().rect.x, 240 + 20 + 500 + 10);
}

TEST(WidgetUtf8Test, CleaningKeepsWellFormedTextAndDropsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"ñ€😀", "ñ€😀"},
        {"\xC0\xAF", ""},            // overlong slash
        {"\xED\xA0\x80x", "x"},      // surrogate half
        {"\xF4\x90\x80\x80y", "y"},  // past U+10FFFF
        {"a\x80\x80", "a"},          // stray continuation bytes
        {"\xE2\x82", ""},            // cut short
        {"tab\tnew\nline\r", "tabnewline"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanSingleLine(c.in), c.out) << ::testing::PrintToString(std::string(c.in));
    }
    EXPECT_EQ(CodePointCount("añ€😀"), 4u);
    // The characters take 1, 2, 3 and 4 bytes, so keeping two code points leaves 3 of the 10
    // bytes.
    std::string s = "añ€😀";
    TruncateCodePoints(s, 2);
    EXPECT_EQ(s, "añ");
}

}  // namespace
}  // namespace korvallo
