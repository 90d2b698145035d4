#pragma once
// The part of the screen free of notches and system bars, in the 1080x1920 reference
// space; the desktop has none, so it is the whole screen unless a test sets it.

#include "platform/geometry.h"

namespace korvallo {

class SafeArea {
  public:
    static constexpr RectF kFullScreen{0.0f, 0.0f, 1080.0f, 1920.0f};

    const RectF& Get() const { return area_; }
    // Kept inside the screen; an area that is empty or not made of finite numbers is
    // read as the full screen, so no layout ever divides by a zero size.
    void Set(const RectF& area);
    void Reset() { area_ = kFullScreen; }

    float TopInset() const { return area_.y; }
    float BottomInset() const { return kFullScreen.h - (area_.y + area_.h); }

  private:
    RectF area_ = kFullScreen;
};

}  // namespace korvallo
