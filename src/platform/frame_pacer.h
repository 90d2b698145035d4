#pragma once
// Decides when frames run and are drawn. Headless: a fixed 1/60 s a frame as fast as the
// CPU allows, drawn only for screenshots. Windowed: real time, drawn when the picture
// changed, and when nothing moves the loop sleeps in the backend until an event arrives.

#include <chrono>
#include <functional>

namespace korvallo {

class App;

class FramePacer {
  public:
    // Longest step a frame takes after a stall, so a long pause is not one giant frame.
    static constexpr double kMaxFrameSeconds = 0.1;
    static constexpr double kTargetFrameSeconds = 1.0 / 60.0;
    static constexpr int kIdleWaitMs = 250;

    FramePacer(App& app, bool headless, std::function<bool()> stopRequested = {});

    // One iteration of the interactive loop.
    void RunOneFrame();
    // One frame for an automation script: always runs (headless: at once, virtual time).
    void RunScriptedFrame();
    // Headless: up to `maxFrames` frames at once over idle time (App::RunAhead); in a window
    // one paced frame. Returns the frames run.
    int RunScriptedFrames(int maxFrames);

    int IdleWaits() const { return idleWaits_; }

  private:
    double TakeRealDelta();
    void DrawIfChanged();
    void SleepUntilNextFrame();

    App& app_;
    bool headless_;
    std::function<bool()> stopRequested_;
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::time_point frameStart_;
    int idleWaits_ = 0;
    bool idle_ = false;
    bool drewLast_ = false;
};

}  // namespace korvallo
