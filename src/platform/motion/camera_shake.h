#pragma once
// Shakes a screen's content node for a moment (a capture, a big win) and puts it back
// exactly where it was.

#include <cstdint>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/motion/frame_demand.h"

namespace korvallo {

class Random;

class CameraShake : public Component {
  public:
    CameraShake() = default;
    // Draws the shake's phases from `random`, so a seeded source replays it.
    explicit CameraShake(Random& random) : random_(&random) {}

    // Offsets of up to `magnitude` reference pixels, dying away over `seconds`. Shaking
    // again while shaking starts over from the same resting place; a hidden node does
    // not shake.
    void Shake(float seconds, float magnitude, float frequency = 24.0f);
    // Back to rest at once.
    void Stop();
    bool IsShaking() const { return shaking_; }
    // Runs on real time (on while the game's time scale is 0).
    void SetRealtime(bool realtime) { realtime_ = realtime; }

    const char* TypeName() const override { return "CameraShake"; }

  protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

  private:
    Random& Source();
    // Takes in any move someone else made to the node since the last offset.
    void FollowOutsideMoves();

    Random* random_ = nullptr;
    bool shaking_ = false;
    bool realtime_ = false;
    double elapsed_ = 0.0;
    float seconds_ = 0.0f;
    float magnitude_ = 0.0f;
    float frequency_ = 0.0f;
    float phaseX_ = 0.0f;
    float phaseY_ = 0.0f;
    std::uint64_t startFrame_ = 0;
    Vec2 rest_;
    Vec2 applied_;  // the position this component last gave the node
    FrameDemand frames_;
};

}  // namespace korvallo
