#pragma once
// Tweens of one value from a start to a target: numbers and points. The start is read when
// the tween begins (after its delay), so chained tweens pick up where the previous one
// stopped.

#include <cmath>
#include <functional>

#include "platform/geometry.h"
#include "platform/motion/tween_core.h"

namespace korvallo {

namespace tween_detail {
// std::lerp lands exactly on `b` at 1, which a + (b - a) * t does not promise.
inline float Lerp(float a, float b, float t) {
    return std::lerp(a, b, t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}
}  // namespace tween_detail

template <typename T>
class ValueTween : public TweenCore {
  public:
    // `read` gives the start when the tween begins; without it `from` is used.
    ValueTween(double seconds, Ease ease, T from, T to, std::function<T()> read,
               std::function<void(T)> write)
        : seconds_(seconds > 0.0 ? seconds : 0.0),
          ease_(ease),
          from_(from),
          to_(to),
          read_(std::move(read)),
          write_(std::move(write)) {}

    void SetEase(Ease ease) override { ease_ = ease; }

  protected:
    double CycleDuration() const override { return seconds_; }
    void Begin() override {
        if (read_) {
            from_ = read_();
        }
    }
    void Render(double cycleTime, bool /*forward*/) override {
        const double progress = seconds_ > 0.0 ? cycleTime / seconds_ : 1.0;
        write_(tween_detail::Lerp(from_, to_, Evaluate(ease_, static_cast<float>(progress))));
    }
    void RenderStart() override { write_(from_); }

  private:
    double seconds_;
    Ease ease_;
    T from_;
    T to_;
    std::function<T()> read_;
    std::function<void(T)> write_;
};

}  // namespace korvallo
