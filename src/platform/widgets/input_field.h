#pragma once
// A single-line text entry: a tap focuses it, typed text is appended, backspace removes a
// whole character, Return submits, and losing the focus ends the edit.

#include <functional>
#include <string>

#include "platform/input_router.h"
#include "platform/widgets/node_ref.h"
#include "platform/widgets/selectable.h"

namespace korvallo {

class Text;

enum class ContentType { kStandard, kIntegerNumber };

class InputField : public Selectable, public TextReceiver {
  public:
    using TextCallback = std::function<void(const std::string&)>;

    InputField() = default;

    // Cleaned and cut to the content type and limit; tells onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    const std::string& GetText() const { return text_; }

    // In characters (code points); 0 means no limit. Cuts the current text.
    void SetCharacterLimit(size_t limit);
    size_t CharacterLimit() const { return characterLimit_; }
    void SetContentType(ContentType type);
    ContentType GetContentType() const { return contentType_; }

    // Where the text shows; without one the field draws it itself.
    void SetTextComponent(Text& text);
    // Shown while the text is empty.
    void SetPlaceholder(Node& placeholder);
    // Used when the field draws its text itself.
    void SetPlaceholderText(std::string text) { placeholderText_ = std::move(text); }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    void SetTextColor(Color color) { textColor_ = color; }

    void SetOnValueChanged(TextCallback callback) { onValueChanged_ = std::move(callback); }
    void SetOnSubmit(TextCallback callback) { onSubmit_ = std::move(callback); }
    void SetOnEndEdit(TextCallback callback) { onEndEdit_ = std::move(callback); }
    // The named end-edit action ("SetPlayerName(value)"), run before the onEndEdit listener.
    void SetHandler(std::string handlerName, TextCallback action, std::string owner = {});

    bool IsFocused() const { return focused_; }
    // Takes the keyboard focus when interactable and shown.
    void Focus();
    // Submits (onSubmit, then the end of the edit) and gives up the focus.
    void Submit();

    // --- TextReceiver ---
    void OnTextInput(const std::string& text) override;
    void OnKey(const std::string& key) override;
    void OnFocusChanged(bool focused) override;

    void OnPointerClick(const PointerEventData& data) override;
    void Draw(DrawContext& context) override;
    const char* TypeName() const override { return "InputField"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Appends what the content type and limit allow; returns whether anything changed.
    bool Append(const std::string& typed);
    void Store(std::string text, bool notify);
    void EndEdit();
    void Refresh();
    Text* TextComponent() const;
    static void Call(const TextCallback& callback, const std::string& text);

    std::string text_;
    size_t characterLimit_ = 0;
    ContentType contentType_ = ContentType::kStandard;
    NodeRef textNode_;
    NodeRef placeholder_;
    std::string placeholderText_;
    int fontSize_ = 40;
    Color textColor_{0x1F, 0x23, 0x40, 255};
    TextCallback onValueChanged_;
    TextCallback onSubmit_;
    TextCallback onEndEdit_;
    TextCallback endEditAction_;
    bool focused_ = false;
};

}  // namespace korvallo
