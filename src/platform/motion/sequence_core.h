#pragma once
// A timeline of tweens, pauses and calls played one after another (or together).

#include <functional>
#include <memory>
#include <vector>

#include "platform/block_pool.h"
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
    void PartTimingChanged() override;

  private:
    enum class Placement { kAfter, kWithPrevious };
    struct Item {
        Placement placement = Placement::kAfter;
        std::shared_ptr<TweenCore> tween;  // null for pauses and calls
        double interval = 0.0;
        std::function<void()> callback;
        bool fired = false;  // this pass
        // Where it sits on the sequence's timeline, kept by the layout.
        mutable double start = 0.0;
        mutable double length = 0.0;
    };

    bool Add(const std::shared_ptr<TweenCore>& tween, Placement placement);
    void AddItem(Item item);
    // Places every item once: a walk is asked for its length and its parts' places at every
    // frame it moves, and the answer changes only as items come or a part's timing changes.
    void EnsureLaidOut() const;

    std::vector<Item, PoolAllocator<Item>> items_;
    // The layout, worked out on use (a part's delay or loops may change after it was added).
    mutable double total_ = 0.0;
    mutable bool laidOut_ = false;
};

}  // namespace korvallo
