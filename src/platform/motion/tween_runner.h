#pragma once
// Runs the tweens of one node; added to the node on demand by Tween. The tweens live as
// long as the node: hidden, they stand still; destroyed, they end without completing.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/motion/frame_demand.h"
#include "platform/motion/tween_core.h"
#include "platform/task.h"

namespace korvallo {

class Node;

class TweenRunner final : public Component, private WatchedMotion {
  public:
    TweenRunner() = default;
    ~TweenRunner() override;

    // The node's runner, added when it has none.
    static TweenRunner& For(Node& node);

    // Takes a new tween; it moves from the next frame on.
    std::weak_ptr<TweenCore> Add(std::shared_ptr<TweenCore> tween);
    void KillAll();
    // Tweens still running on their own or inside a sequence.
    bool HasActive() const;

    const char* TypeName() const override { return "TweenRunner"; }

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

  private:
    int FramesUntilEvent(double realDelta, int maxFrames) const override;
    void CatchUp(int frames) override;
    // Parts of sequences move with their sequence, wherever it runs.
    bool Moving() const override { return HasOwnWork(); }
    // Moves every tween of its own by `frames` frames of this step's length.
    void Step(const FrameTime& time, int frames);
    bool HasOwnWork() const;
    void KeepFrames();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    FrameDemand frames_;
    // The frame whose first `caughtUp_` frames CatchUp already moved.
    std::uint64_t caughtUpFrame_ = 0;
    int caughtUp_ = 0;
};

}  // namespace korvallo
