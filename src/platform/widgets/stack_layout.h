#pragma once
// Lines up a node's shown children one after another, top to bottom or left to right,
// for lists, rows of buttons and scroll-view content.

#include "platform/component.h"

namespace korvallo {

enum class StackDirection { kVertical, kHorizontal };

class StackLayout : public Component {
  public:
    explicit StackLayout(StackDirection direction = StackDirection::kVertical, float spacing = 0.0f)
        : direction_(direction), spacing_(spacing) {}

    void SetDirection(StackDirection direction) { direction_ = direction; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // Space before the first child and after the last one.
    void SetPadding(float padding) { padding_ = padding; }
    // Grows or shrinks this node along the stacking axis to hold its children exactly, as a
    // scroll view's content should (unless it is stretched along that axis).
    void SetFitContent(bool fit) { fitContent_ = fit; }

    // Places the children now. Each keeps its own length along the axis (layout size) and
    // its cross-axis placement; it is anchored to the start edge and moved along the axis.
    void Apply();

    const char* TypeName() const override { return "StackLayout"; }

  protected:
    void OnEnable() override { Apply(); }
    // After every Update, so children shown or resized this frame are in place when drawn.
    void LateUpdate(float) override { Apply(); }

  private:
    StackDirection direction_;
    float spacing_ = 0.0f;
    float padding_ = 0.0f;
    bool fitContent_ = false;
};

}  // namespace korvallo
