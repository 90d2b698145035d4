/*
 * Keeps one line of UTF-8 text in text_ and ties it to key events, calls from code and drawing.
 * Typed and assigned text both pass through Append, which filters it; Refresh then updates the
 * linked text node and the placeholder, and only after that is the change listener called.
 * focused_ marks a running edit: OnFocusChanged sets it, while EndEdit and OnDisable clear it.
 * Draw emits the text itself when no text node is linked, and adds the caret while focused.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"
#include "platform/widgets/utf8_edit.h"

namespace korvallo {

namespace {
constexpr float kPadding = 20.0f;
constexpr float kCaretWidth = 4.0f;
constexpr float kRoundEndPadding = 0.3f;  // of the field's height
const Color kPlaceholderColor{0x6B, 0x70, 0x90, 255};

bool IsReturn(const std::string& key) {
    return key == "Return" || key == "KP_Enter" || key == "Keypad Enter" || key == "Enter";
}

bool IsBackspace(const std::string& key) {
    return key == "BackSpace" || key == "Backspace";
}
}  // namespace

// An empty callback is skipped, since calling an empty std::function throws.
void InputField::Call(const TextCallback& callback, const std::string& text) {
    // A copy of both: the callback may rebind the field or change its text.
    if (const TextCallback copy = callback) {
        copy(std::string(text));
    }
}

// Takes whole characters, so a multi-byte one is kept or dropped as a unit. Rejected characters
// use up none of the limit: with an integer field, limit 3 and "12" stored, typing "a34" gives
// "123".
bool InputField::Append(const std::string& typed) {
    const std::string clean = CleanSingleLine(typed);
    size_t count = CodePointCount(text_);
    bool changed = false;
    size_t i = 0;
    while (i < clean.size()) {
        size_t len = 1;
        // Bytes of the form 10xxxxxx continue a character, so "é" (C3 A9) gives a len of 2. The
        // size check comes first so that a cut-off tail is not read past.
        while (i + len < clean.size() &&
               (static_cast<unsigned char>(clean[i + len]) & 0xC0u) == 0x80u) {
            ++len;
        }
        if (characterLimit_ != 0 && count >= characterLimit_) {
            break;
        }
        const char c = clean[i];
        bool allowed = true;
        if (contentType_ == ContentType::kIntegerNumber) {
            // Testing text_ instead of i admits a minus only as the first stored character: "--5"
            // typed into an empty field becomes "-5".
            allowed = (c >= '0' && c <= '9') || (c == '-' && text_.empty());
        }
        if (allowed) {
            text_.append(clean, i, len);
            ++count;
            changed = true;
        }
        i += len;
    }
    return changed;
}

void InputField::Store(std::string text, bool notify) {
    const std::string before = text_;
    text_.clear();
    Append(text);
    Refresh();
    // Compared after filtering, so setting "12a" on an integer field that holds "12" notifies
    // nobody.
    if (notify && text_ != before) {
        Call(onValueChanged_, text_);
    }
}

void InputField::SetText(std::string text) {
    Store(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Store(std::move(text), false);
}

void InputField::SetCharacterLimit(size_t limit) {
    characterLimit_ = limit;
    if (limit != 0 && CodePointCount(text_) > limit) {
        TruncateCodePoints(text_, limit);
        // The cut shows on screen but does not call onValueChanged.
        Refresh();
    }
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // The by-value parameter copies text_, so Store can clear the member and refill it from the
    // copy under the new type's rules.
    SetTextWithoutNotify(text_);
}

void InputField::SetTextComponent(Text& text) {
    textNode_ = NodeRef(text.GetNode());
    Refresh();
}

void InputField::SetPlaceholder(Node& placeholder) {
    placeholder_ = NodeRef(placeholder);
    Refresh();
}

void InputField::SetHandler(std::string handlerName, TextCallback action, std::string owner) {
    SetHandlerName(std::move(handlerName), std::move(owner));
    endEditAction_ = std::move(action);
}

Text* InputField::TextComponent() const {
    // Looked up on each use instead of keeping a Text pointer; once the node is destroyed this
    // gives null and the field draws its own text.
    Node* node = textNode_.Get();
    return node == nullptr ? nullptr : node->GetComponent<Text>();
}

void InputField::Refresh() {
    if (Text* text = TextComponent()) {
        text->SetText(text_);
    }
    if (Node* placeholder = placeholder_.Get()) {
        placeholder->SetActive(text_.empty());
    }
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    Input().SetFocus(this);
}

void InputField::Submit() {
    Call(onSubmit_, text_);
    EndEdit();
}

void InputField::EndEdit() {
    if (focused_) {
        // Cleared first, so the router's focus-lost call does not end the edit a second time.
        focused_ = false;
        if (Input().Focus() == this) {
            Input().SetFocus(nullptr);
        }
    }
    // Both run after the focus is released, so a callback that focuses the field again is not
    // undone here.
    Call(endEditAction_, text_);
    Call(onEndEdit_, text_);
}

void InputField::OnTextInput(const std::string& text) {
    if (!focused_ || !IsInteractable()) {
        return;
    }
    if (Append(text)) {
        Refresh();
        Call(onValueChanged_, text_);
    }
}

void InputField::OnKey(const std::string& key) {
    if (!focused_) {
        return;
    }
    if (IsReturn(key)) {
        Submit();
    } else if (IsBackspace(key) && !text_.empty() && IsInteractable()) {
        PopCodePoint(text_);
        Refresh();
        Call(onValueChanged_, text_);
    }
}

void InputField::OnFocusChanged(bool focused) {
    if (focused) {
        focused_ = true;
    } else if (focused_) {
        // Does nothing when EndEdit or OnDisable has already cleared focused_, so one edit is not
        // reported twice.
        EndEdit();
    }
}

void InputField::OnPointerClick(const PointerEventData&) {
    Focus();
}

void InputField::OnEnable() {
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field that goes away mid-edit lets go of the keyboard without reporting an edit:
    // the screen around it may be closing.
    if (focused_) {
        focused_ = false;
        // Another receiver may hold the focus by now, and it must keep it.
        if (Input().Focus() == this) {
            Input().SetFocus(nullptr);
        }
    }
}

void InputField::Draw(DrawContext& context) {
    if (context.list == nullptr) {
        return;
    }
    const float scale = context.world.scale.y;
    auto scaled = [scale](int size) {
        // Rounds to the nearest whole size but never below 1: 40 at scale 0.33 gives 13.
        return std::max(1, static_cast<int>(static_cast<float>(size) * scale + 0.5f));
    };
    // The typed text as it is drawn: by the field's own text node, or by the field itself,
    // shrunk like every label so a name at its character limit stays inside the box.
    TextCommand typed;
    typed.text = text_;
    typed.hAlign = HAlign::kLeft;
    typed.vAlign = VAlign::kMiddle;
    typed.clip = context.clip;
    Color caretColor = textColor_;
    if (Text* shown = TextComponent()) {
        typed.dest = shown->GetNode().World().rect;
        typed.size = scaled(shown->Size());
        typed.bold = shown->Bold();
        typed.hAlign = shown->HorizontalAlignment();
        typed.bestFit = shown->BestFit();
        // Capped so the lower bound of the fit cannot exceed the full size after rounding.
        typed.minSize = std::min(scaled(shown->MinSize()), typed.size);
        caretColor = shown->GetColor();
    } else {
        const RectF& r = context.world.rect;
        // Clear of a pill's round ends as well as of a box's corners.
        const float pad = std::max(kPadding * scale, r.h * kRoundEndPadding);
        // At scale 1, a box 400 wide and 100 high gets a pad of 30, leaving 340 for text; at
        // height 50 the pad is 20. The width stops at 0 in a very narrow box.
        typed.dest = {r.x + pad, r.y, std::max(0.0f, r.w - 2.0f * pad), r.h};
        typed.size = scaled(fontSize_);
        typed.bold = false;
        typed.bestFit = true;
        typed.minSize = std::min(scaled(FitMinSize(fontSize_)), typed.size);
        const bool empty = text_.empty();
        if (!empty || (!placeholderText_.empty() && !placeholder_)) {
            // Drawn from a copy, because typed must keep the entered text, not the placeholder,
            // for measuring the caret position below.
            TextCommand command = typed;
            command.text = empty ? placeholderText_ : text_;
            command.color = (empty ? kPlaceholderColor : textColor_).WithAlpha(context.alpha);
            context.list->commands.emplace_back(std::move(command));
        }
    }
    if (!focused_ || context.video == nullptr) {
        return;
    }
    // A steady caret: a blinking one would keep an idle window redrawing.
    const RectF& area = typed.dest;
    const TextMetrics drawn =
        text_.empty() ? TextMetrics{} : context.video->MeasureDrawnText(typed);
    const float width = drawn.width;
    float x = area.x + width;
    if (typed.hAlign == HAlign::kCenter) {
        // The right end of centred text: an area 300 wide with text 100 wide puts the caret 200
        // from the left.
        x = area.x + (area.w + width) * 0.5f;
    } else if (typed.hAlign == HAlign::kRight) {
        x = area.x + area.w;
    }
    x = std::min(x, area.x + area.w);
    // With no text to measure, the height comes from the font size: 40 gives 48.
    const float height =
        text_.empty() ? static_cast<float>(typed.size) * 1.2f : std::max(drawn.height, 1.0f);
    RectCommand caret;
    caret.dest = {x, area.y + (area.h - height) * 0.5f, kCaretWidth * scale, height};
    caret.top = caret.bottom = caretColor.WithAlpha(context.alpha);
    caret.clip = context.clip;
    context.list->commands.emplace_back(caret);
}

}  // namespace korvallo
