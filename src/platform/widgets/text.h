#pragma once
// A line or block of UTF-8 text on a node: size, colour, weight, alignment, wrapping,
// best fit and outline. Text does not catch touches unless asked to.

#include <string>

#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/geometry.h"

namespace korvallo {

// The smallest size a text of `fontSize` may shrink to before it is cut with an ellipsis: the
// one rule every label, button and entry field fits its text by.
constexpr int FitMinSize(int fontSize) {
    return fontSize / 2 > 18 ? fontSize / 2 : 18;
}

class Text : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    Text() = default;
    explicit Text(std::string text, int size = 40, Color color = {})
        : text_(std::move(text)), size_(size), color_(color) {}

    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }

    void SetSize(int size) { size_ = size < 1 ? 1 : size; }
    int Size() const { return size_; }
    void SetColor(Color color) { color_ = color; }
    Color GetColor() const { return color_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool Bold() const { return bold_; }
    void SetAlignment(HAlign h, VAlign v) {
        hAlign_ = h;
        vAlign_ = v;
    }
    HAlign HorizontalAlignment() const { return hAlign_; }
    VAlign VerticalAlignment() const { return vAlign_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool Wrap() const { return wrap_; }
    // Shrinks the text, down to `minSize`, until it fits the node.
    void SetBestFit(bool bestFit, int minSize = 28) {
        bestFit_ = bestFit;
        minSize_ = minSize < 1 ? 1 : minSize;
    }
    bool BestFit() const { return bestFit_; }
    int MinSize() const { return minSize_; }
    // Width 0 turns the outline off.
    void SetOutline(float width, Color color = {0x1F, 0x23, 0x40, 153}) {
        outlineWidth_ = width < 0.0f ? 0.0f : width;
        outlineColor_ = color;
    }
    float OutlineWidth() const { return outlineWidth_; }
    Color OutlineColor() const { return outlineColor_; }

    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Size the text takes at its own settings (single line, before best fit).
    Vec2 PreferredSize() const;

    void Draw(DrawContext& context) override;
    bool IsRaycastTarget() const override { return raycastTarget_; }
    const char* TypeName() const override { return "Text"; }

  private:
    std::string text_;
    int size_ = 40;
    Color color_;
    bool bold_ = true;
    HAlign hAlign_ = HAlign::kCenter;
    VAlign vAlign_ = VAlign::kMiddle;
    bool wrap_ = false;
    bool bestFit_ = false;
    int minSize_ = 28;
    float outlineWidth_ = 0.0f;
    Color outlineColor_{0x1F, 0x23, 0x40, 153};
    bool raycastTarget_ = false;
};

}  // namespace korvallo
