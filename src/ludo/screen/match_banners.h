#pragma once
// The banner adverts the match screen shows and hides. The advertising adapter plugs in
// here; until it does, the calls go to an adapter that shows nothing.

namespace korvallo {

class MatchBanners {
  public:
    virtual ~MatchBanners() = default;
    virtual void ShowAdaptiveBannerTop(int /*size*/) {}
    virtual void HideAdaptiveBannerTop() {}
    virtual void HideAdaptiveBannerBottom() {}
    virtual void HideBannerTop() {}
};

}  // namespace korvallo
