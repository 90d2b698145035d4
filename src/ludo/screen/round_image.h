#pragma once
// A picture drawn inside the circle of its rectangle, for portraits in round frames: square
// photos and avatars would otherwise show their corners past the frame's ring.

#include <string>

#include "platform/widgets/image.h"

namespace korvallo {

class RoundImage : public Image {
  public:
    RoundImage() { SetRoundMask(true); }
    explicit RoundImage(std::string sprite, Color color = {}) : Image(std::move(sprite), color) {
        SetRoundMask(true);
    }

    const char* TypeName() const override { return "RoundImage"; }
};

}  // namespace korvallo
