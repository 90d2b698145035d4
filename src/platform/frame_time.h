#pragma once
// Game and real time as the frame loop hands it out; nothing in the game reads a clock.

#include <cstdint>

namespace korvallo {

class FrameTime {
  public:
    // Advances one frame by `realDelta` seconds; game time moves by realDelta * scale.
    void Advance(double realDelta) {
        ++frame_;
        realDelta_ = realDelta;
        gameDelta_ = realDelta * timeScale_;
        realTime_ += realDelta_;
        gameTime_ += gameDelta_;
    }

    // Advances `frames` frames of `realDelta` at once, adding them one by one as that many
    // calls of Advance would, so the clocks read the same; the deltas are the whole step.
    void AdvanceFrames(double realDelta, int frames) {
        if (frames <= 1) {
            Advance(realDelta);
            return;
        }
        const double realStart = realTime_;
        const double gameStart = gameTime_;
        for (int i = 0; i < frames; ++i) {
            realTime_ += realDelta;
            gameTime_ += realDelta * timeScale_;
        }
        frame_ += static_cast<std::uint64_t>(frames);
        realDelta_ = realTime_ - realStart;
        gameDelta_ = gameTime_ - gameStart;
    }

    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    float DeltaTime() const { return static_cast<float>(gameDelta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(realDelta_); }
    std::uint64_t Frame() const { return frame_; }

    float TimeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0 : scale; }

  private:
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double gameDelta_ = 0.0;
    double realDelta_ = 0.0;
    double timeScale_ = 1.0;
    std::uint64_t frame_ = 0;
};

}  // namespace korvallo
