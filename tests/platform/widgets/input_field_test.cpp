#include "platform/widgets/input_field.h"

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "widget_scene.h"

namespace korvallo {
namespace {

// A name field with a text child and a placeholder, and a button elsewhere on the screen.
class WidgetInputFieldTest : public testing::WidgetScene {
  protected:
    void SetUp() override {
        Open([&](Node& root) {
            field = &MakeField(root, "PlayerNameInputField", {540, 400});
            other = &MakeField(root, "Other", {540, 700});
            Node& b = root.CreateChild("Ok");
            b.Place({540, 1200}, {300, 120});
            b.AddComponent<Image>("ui/button");
            b.AddComponent<Button>().SetHandler("Ok()", [] {});
        });
        field->SetOnValueChanged([&](const std::string& t) { journal.push_back("changed:" + t); });
        field->SetOnSubmit([&](const std::string& t) { journal.push_back("submit:" + t); });
        field->SetOnEndEdit([&](const std::string& t) { journal.push_back("end:" + t); });
    }
    InputField& MakeField(Node& parent, const char* name, Vec2 at) {
        Node& node = parent.CreateChild(name);
        node.Place(at, {700, 120});
        node.AddComponent<Image>("ui/field");
        InputField& f = node.AddComponent<InputField>();
        Node& text = node.CreateChild("Text");
        text.Stretch(20);
        f.SetTextComponent(text.AddComponent<Text>("", 40));
        Node& placeholder = node.CreateChild("Placeholder");
        placeholder.Stretch(20);
        placeholder.AddComponent<Text>("Enter name...", 40);
        f.SetPlaceholder(placeholder);
        return f;
    }
    void Type(const std::string& text) { Key(InputKind::kTextInput, text); }
    void Press(const std::string& key) { Key(InputKind::kKey, key); }
    const std::string& Shown() {
        return field->GetNode().Find("Text")->GetComponent<Text>()->GetText();
    }
    bool PlaceholderShown() { return field->GetNode().Find("Placeholder")->ActiveSelf(); }

    InputField* field = nullptr;
    InputField* other = nullptr;
    std::vector<std::string> journal;
};

TEST_F(WidgetInputFieldTest, TypingNeedsTheFocusATapGives) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap(field->GetNode());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(app.Input().Focus(), field);
    Type("Ana");
    Type("!");
    EXPECT_EQ(field->GetText(), "Ana!");
    EXPECT_EQ(Shown(), "Ana!");
    EXPECT_FALSE(PlaceholderShown());
    EXPECT_EQ(journal, (std::vector<std::string>{"changed:Ana", "changed:Ana!"}));
}

TEST_F(WidgetInputFieldTest, BackspaceRemovesWholeCharacters) {
    Tap(field->GetNode());
    Type("añ€😀");
    const char* expected[] = {"añ€", "añ", "a", "", ""};
    for (const char* want : expected) {
        Press("BackSpace");
        EXPECT_EQ(field->GetText(), want);
    }
    EXPECT_TRUE(PlaceholderShown());
    Type("x");
    Press("Backspace");  // the other common spelling of the key
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(WidgetInputFieldTest, ReturnSubmitsOnceAndLetsGoOfTheKeyboard) {
    Tap(field->GetNode());
    Type("Bo");
    journal.clear();
    Press("Return");
    EXPECT_EQ(journal, (std::vector<std::string>{"submit:Bo", "end:Bo"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(app.Input().Focus(), nullptr);
    Type("more");
    EXPECT_EQ(field->GetText(), "Bo");
}

TEST_F(WidgetInputFieldTest, LosingTheFocusEndsTheEditWithoutSubmitting) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"tap on a button",
         [&] {
             Tap({540, 1200});
         }},
        {"tap on empty screen",
         [&] {
             Tap({100, 1800});
         }},
        {"tap on another field", [&] { Tap(other->GetNode()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(field->GetNode());
        journal.clear();
        c.leave();
        EXPECT_EQ(journal, (std::vector<std::string>{"end:"}));
        EXPECT_FALSE(field->IsFocused());
        Tap(field->GetNode());
        Tap(field->GetNode());
        EXPECT_TRUE(field->IsFocused()) << "tapping the focused field keeps it";
        field->Submit();
    }
    EXPECT_FALSE(other->IsFocused());
}

TEST_F(WidgetInputFieldTest, SubmitFromCodeFiresBothAndTheHandler) {
    std::string stored;
    field->SetHandler("SetPlayerName(value)", [&](const std::string& v) { stored = v; });
    field->Focus();
    field->OnTextInput("Kim");
    journal.clear();
    field->Submit();
    EXPECT_EQ(stored, "Kim");
    EXPECT_EQ(journal, (std::vector<std::string>{"submit:Kim", "end:Kim"}));
    EXPECT_EQ(field->HandlerName(), "SetPlayerName(value)");
    EXPECT_STREQ(field->TypeName(), "InputField");
}

TEST_F(WidgetInputFieldTest, LimitAndContentTypeFilterTypedAndSetText) {
    struct Case {
        const char* what;
        ContentType type;
        size_t limit;
        std::vector<std::string> typed;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"limit counts characters, not bytes", ContentType::kStandard, 3, {"é€😀z"}, "é€😀"},
        {"limit across several inputs", ContentType::kStandard, 4, {"ab", "cd", "ef"}, "abcd"},
        {"integer keeps digits", ContentType::kIntegerNumber, 0, {"1a2", " 3.5"}, "1235"},
        {"integer minus only in front", ContentType::kIntegerNumber, 0, {"-", "4-2"}, "-42"},
        {"control characters dropped", ContentType::kStandard, 0, {"a\nb\tc\x7f"}, "abc"},
        {"broken UTF-8 dropped", ContentType::kStandard, 0, {"o\xC3k\xFF\xE2\x82"}, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->Focus();
        for (const std::string& t : c.typed) {
            field->OnTextInput(t);
        }
        EXPECT_EQ(field->GetText(), c.result);
        std::string joined;
        for (const std::string& t : c.typed) {
            joined += t;
        }
        field->SetText(joined);
        EXPECT_EQ(field->GetText(), c.result) << "SetText filters the same way";
        field->Submit();
    }
}

TEST_F(WidgetInputFieldTest, ShorterLimitCutsTheCurrentText) {
    field->SetText("Alexandra");
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->GetText(), "Alex");
    EXPECT_EQ(Shown(), "Alex");
}

TEST_F(WidgetInputFieldTest, NonInteractableFieldTakesNoFocusAndNoText) {
    field->SetInteractable(false);
    Tap(field->GetNode());
    EXPECT_FALSE(field->IsFocused());
    field->Focus();
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(WidgetInputFieldTest, HidingTheFieldMidEditReleasesTheKeyboardQuietly) {
    Tap(field->GetNode());
    journal.clear();
    field->GetNode().SetActive(false);
    EXPECT_EQ(app.Input().Focus(), nullptr);
    EXPECT_TRUE(journal.empty());
    field->GetNode().SetActive(true);
    Type("x");
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(WidgetInputFieldTest, ACallbackMayChangeTheText) {
    field->SetOnValueChanged([&](const std::string& t) {
        if (t == "bad") {
            field->SetText("good");
        }
    });
    field->Focus();
    field->OnTextInput("bad");
    EXPECT_EQ(field->GetText(), "good");
}

TEST_F(WidgetInputFieldTest, AFocusedFieldShowsACaretAfterItsText) {
    auto carets = [&] { return Drawn<RectCommand>(); };
    EXPECT_TRUE(carets().empty());
    field->Focus();
    field->OnTextInput("abc");
    ASSERT_EQ(carets().size(), 1u);
    // The null backend measures 0.55 of the size per byte; the text is centred.
    const RectF text = field->GetNode().Find("Text")->World().rect;
    const float width = 3 * 40 * 0.55f;
    EXPECT_FLOAT_EQ(carets()[0].dest.x, text.x + (text.w + width) / 2);
}

class WidgetBareInputFieldTest : public testing::WidgetScene {};

TEST_F(WidgetBareInputFieldTest, WithoutATextChildTheFieldDrawsItsOwnText) {
    InputField* field = nullptr;
    Open([&](Node& root) {
        Node& node = root.CreateChild("Field");
        node.Place({540, 400}, {700, 120});
        field = &node.AddComponent<InputField>();
        field->SetPlaceholderText("Type here");
    });
    auto texts = [&] { return Drawn<TextCommand>(); };
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "Type here");
    field->SetText("Zed");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "Zed");
    // Kept clear of a pill's round ends: a third of the height on each side.
    EXPECT_EQ(texts()[0].dest, (RectF{226, 340, 628, 120}));
    // A name at the limit shrinks like every label instead of running past the box.
    field->SetCharacterLimit(32);
    field->SetText(std::string(32, 'W'));  // 704 px at its size
    ASSERT_EQ(texts().size(), 1u);
    const TextCommand typed = texts()[0];
    EXPECT_TRUE(typed.bestFit);
    EXPECT_EQ(typed.minSize, FitMinSize(typed.size));
    EXPECT_LE(app.Video().MeasureDrawnText(typed).width, typed.dest.w);
}

}  // namespace
}  // namespace korvallo
