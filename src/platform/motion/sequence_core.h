#pragma once
// A timeline of tweens, pauses and calls played one after another (or together).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/tween_core.h"

namespace korvallo {

class SequenceCore : public TweenCore {
  public:
    SequenceCore() = default;

    // Each returns false when nothing was added: a tween that is gone, already in a
    // sequence, or that holds this sequence (which would make a loop).
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

    void Kill() override;
    double NextEventAt(double time, bool crowded) const override;

  protected:
    double CycleDuration() const override;
    void Render(double cycleTime, bool forward) override;
    void RenderStart() override;

  private:
    enum class Placement { kAfter, kWithPrevious };
    struct Item {
        Placement placement = Placement::kAfter;
        std::shared_ptr<TweenCore> tween;  // null for pauses and calls
        double interval = 0.0;
        std::function<void()> callback;
        bool fired = false;  // this pass
    };
    struct Slot {
        double start = 0.0;
        double length = 0.0;
    };

    // The slots of a layout, kept on the stack for the few items a sequence usually has:
    // a pawn's walk is laid out at every frame it moves, and each layout was an allocation.
    class SlotList {
      public:
        explicit SlotList(size_t count) : count_(count) {
            if (count > kInline) {
                more_.resize(count);
            }
        }
        Slot& operator[](size_t i) { return count_ > kInline ? more_[i] : inline_[i]; }
        const Slot& operator[](size_t i) const { return count_ > kInline ? more_[i] : inline_[i]; }
        size_t size() const { return count_; }

      private:
        static constexpr size_t kInline = 8;
        std::array<Slot, kInline> inline_{};
        std::vector<Slot> more_;
        size_t count_ = 0;
    };

    bool Add(const std::shared_ptr<TweenCore>& tween, Placement placement);
    // Where every item sits; worked out on use, since a part's delay or loops may still
    // change after it was added.
    SlotList Layout(double* total) const;

    std::vector<Item> items_;
};

}  // namespace korvallo
