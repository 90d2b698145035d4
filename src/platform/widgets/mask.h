#pragma once
// Clips the drawing and the touches of a node's children to the node's rectangle.

#include "platform/component.h"

namespace korvallo {

class Mask : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    void PrepareDraw(DrawContext& context) override;
    void PrepareHit(HitContext& context) override;
    const char* TypeName() const override { return "Mask"; }
};

}  // namespace korvallo
