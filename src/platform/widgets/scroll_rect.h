#pragma once
// A scroll view: its content node follows drags and the mouse wheel inside the node's
// rectangle, stays within its own bounds, and glides on for a moment after a flick.

#include "platform/component.h"
#include "platform/draw_context.h"
#include "platform/widgets/node_ref.h"

namespace korvallo {

class ScrollRect : public Component, public PointerTarget {
  public:
    // Reference pixels the view moves per wheel notch.
    static constexpr float kDefaultWheelStep = 100.0f;
    // Share of the glide speed kept after one second.
    static constexpr float kDefaultDecelerationRate = 0.135f;

    ScrollRect() = default;

    // The node that moves; usually a child of this one, as large as what it holds.
    void SetContent(Node& content);
    Node* Content() const { return content_.Get(); }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetInertia(bool on) { inertia_ = on; }
    void SetDecelerationRate(float rate);
    void SetWheelStep(float step) { wheelStep_ = step; }

    // 0 shows the start (left, top) and 1 the end (right, bottom) on each axis. An axis
    // whose content fits the view reads 0 and does not move.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Reference pixels per second the content is gliding at.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // --- PointerTarget ---
    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnScroll(Vec2 delta) override;

    const char* TypeName() const override { return "ScrollRect"; }
    // A glide slows a frame at a time.
    bool NeedsEveryFrame() const override { return velocity_.x != 0.0f || velocity_.y != 0.0f; }

  protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

  private:
    // Moves the content by a reference-space offset, kept within bounds; returns the offset
    // actually applied.
    Vec2 Move(Vec2 offset);

    NodeRef content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = kDefaultDecelerationRate;
    float wheelStep_ = kDefaultWheelStep;
    bool dragging_ = false;
    Vec2 dragSinceUpdate_;
    Vec2 velocity_;
};

}  // namespace korvallo
