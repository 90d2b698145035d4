#pragma once
// A picture drawn inside the circle of its rectangle, for portraits in round frames: square
// photos and avatars would otherwise show their corners past the frame's ring.

#include <string>

#include "platform/widgets/image.h"

namespace korvallo {

class RoundImage : public Image {
  public:
    // The renderer clips only to rectangles, so the disc is built from this many horizontal
    // bands; the frame's ring hides the steps at the edge.
    static constexpr int kBands = 24;

    RoundImage() = default;
    explicit RoundImage(std::string sprite, Color color = {}) : Image(std::move(sprite), color) {}

    void Draw(DrawContext& context) override;
    const char* TypeName() const override { return "RoundImage"; }
};

}  // namespace korvallo
