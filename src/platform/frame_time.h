#pragma once
// Game and real time as the frame loop hands it out; nothing in the game reads a clock.

#include <cstdint>

namespace korvallo {

class FrameTime {
  public:
    // Advances one frame by `realDelta` seconds; game time moves by realDelta * scale.
    void Advance(double realDelta) {
        NoteFrameLength(realDelta);
        ++frame_;
        stepFrames_ = 1;
        frameRealDelta_ = realDelta;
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
        NoteFrameLength(realDelta);
        const double realStart = realTime_;
        const double gameStart = gameTime_;
        for (int i = 0; i < frames; ++i) {
            realTime_ += realDelta;
            gameTime_ += realDelta * timeScale_;
        }
        frame_ += static_cast<std::uint64_t>(frames);
        stepFrames_ = frames;
        frameRealDelta_ = realDelta;
        realDelta_ = realTime_ - realStart;
        gameDelta_ = gameTime_ - gameStart;
    }

    // How many frames the last step stood for (more than 1 after a jump), and the deltas of
    // each of them: what moves by itself adds these one by one to land where single frames
    // would have put it.
    int StepFrames() const { return stepFrames_; }
    float FrameDeltaTime() const { return static_cast<float>(frameRealDelta_ * timeScale_); }
    float FrameUnscaledDeltaTime() const { return static_cast<float>(frameRealDelta_); }

    // Changes whenever a frame's length or the time scale differs from the frame before, so
    // frames counted ahead for one run of equal frames can be kept until the run ends.
    std::uint64_t Run() const { return run_; }
    // Whether a next frame of `realDelta` would continue the current run.
    bool ContinuesRun(double realDelta) const {
        return realDelta == runRealDelta_ && timeScale_ == runScale_;
    }

    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    float DeltaTime() const { return static_cast<float>(gameDelta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(realDelta_); }
    std::uint64_t Frame() const { return frame_; }

    float TimeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0 : scale; }

  private:
    void NoteFrameLength(double realDelta) {
        if (!ContinuesRun(realDelta)) {
            ++run_;
            runRealDelta_ = realDelta;
            runScale_ = timeScale_;
        }
    }

    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double gameDelta_ = 0.0;
    double realDelta_ = 0.0;
    double timeScale_ = 1.0;
    std::uint64_t frame_ = 0;
    int stepFrames_ = 1;
    double frameRealDelta_ = 0.0;
    std::uint64_t run_ = 0;
    double runRealDelta_ = -1.0;
    double runScale_ = 1.0;
};

}  // namespace korvallo
