#pragma once
// A line of text that scrolls sideways a step every frame and, once through, waits and starts
// over from the beginning.

#include <string>

#include "platform/component.h"

namespace korvallo {

class ScrollRect;
class Text;

class Marquee : public Component {
  public:
    static constexpr int kRepeats = 13;
    static constexpr const char* kPiece = " Coming Soon !!! ";
    static constexpr float kLinePadding = 40.0f;

    Text* text = nullptr;
    // Shows `Position()` when set; its content, when it has one, is made as wide as the line.
    ScrollRect* scroll = nullptr;
    float speed = 0.002f;       // of the whole width, per frame
    double refreshdelay = 1.0;  // seconds at the end before starting over

    // 0 (start) to 1 (end).
    float Position() const { return position_; }
    void SetPosition(float position);

    const char* TypeName() const override { return "Marquee"; }
    bool NeedsEveryFrame() const override { return position_ < 1.0f; }

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

  private:
    void FitContent();
    Task Refresh();
    float position_ = 0.0f;
    TaskId refresh_ = 0;
};

}  // namespace korvallo
