#pragma once
// A solid or top-to-bottom graded rounded rectangle: dimmers, bars and plain panels.

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class RoundedRect : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    RoundedRect() = default;
    explicit RoundedRect(Color color, float radius = 0.0f)
        : top_(color), bottom_(color), radius_(radius) {}
    RoundedRect(Color top, Color bottom, float radius)
        : top_(top), bottom_(bottom), radius_(radius) {}

    void SetColor(Color color) { top_ = bottom_ = color; }
    void SetGradient(Color top, Color bottom) {
        top_ = top;
        bottom_ = bottom;
    }
    Color Top() const { return top_; }
    Color Bottom() const { return bottom_; }
    void SetRadius(float radius) { radius_ = radius < 0.0f ? 0.0f : radius; }
    float Radius() const { return radius_; }

    // Like a picture, a shape catches touches unless told not to (a dimmer must).
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    void Draw(DrawContext& context) override;
    bool IsRaycastTarget() const override { return raycastTarget_; }
    const char* TypeName() const override { return "RoundedRect"; }

  private:
    Color top_;
    Color bottom_;
    float radius_ = 0.0f;
    bool raycastTarget_ = true;
};

}  // namespace korvallo
