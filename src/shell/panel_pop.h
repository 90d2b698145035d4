#pragma once
// A panel's card opening: it grows from 85 % to full size and fades in over 0.22 s with a
// slight overshoot, each time the panel is shown.

#include "platform/component.h"

namespace korvallo {

class PanelPop : public Component {
  public:
    static constexpr float kStartScale = 0.85f;
    static constexpr float kSeconds = 0.22f;
    const char* TypeName() const override { return "PanelPop"; }

  protected:
    void OnEnable() override;
};

}  // namespace korvallo
