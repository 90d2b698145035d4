/*
 * Runs the app's frames, measures the time each real-time one is given and sleeps off what is left
 * of it. The windowed loop goes through idle wait, RunFrame, DrawIfChanged and sleep, and what
 * DrawIfChanged finds decides whether the next frame starts with a wait. Scripted frames skip the
 * idle wait, and headless ones skip the clock too.
 */
#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "platform/app.h"

namespace korvallo {

FramePacer::FramePacer(App& app, bool headless, std::function<bool()> stopRequested)
    : app_(app),
      headless_(headless),
      stopRequested_(std::move(stopRequested)),
      last_(std::chrono::steady_clock::now()),
      frameStart_(last_) {}

double FramePacer::TakeRealDelta() {
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // An idle wait of 250 ms therefore reaches the app as a step of 0.1 s.
    return std::clamp(delta, 0.0, kMaxFrameSeconds);
}

void FramePacer::DrawIfChanged() {
    if (app_.RenderIfChanged()) {
        idle_ = false;
        drewLast_ = true;
        return;
    }
    // A held pointer or timed work keeps the loop awake even though the picture stands still.
    idle_ = !app_.HasTimedWork() && !app_.Input().AnyPointerDown();
    if (drewLast_) {
        // The picture stopped changing: what the last frame did not draw is not on screen.
        app_.Video().Settled();
        drewLast_ = false;
    }
}

void FramePacer::SleepUntilNextFrame() {
    const auto next = frameStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(kTargetFrameSeconds));
    const auto now = std::chrono::steady_clock::now();
    if (next > now) {
        std::this_thread::sleep_for(next - now);
    }
    // Counting again from now means a late frame is not made up for by a burst of short ones.
    frameStart_ = std::chrono::steady_clock::now();
}

void FramePacer::RunOneFrame() {
    if (headless_) {
        // Nobody watches a headless run without a script: keep real time, draw nothing.
        app_.RunFrame(TakeRealDelta());
        SleepUntilNextFrame();
        return;
    }
    if (idle_) {
        ++idleWaits_;
        app_.Video().WaitEvent(kIdleWaitMs);
    }
    app_.RunFrame(TakeRealDelta());
    DrawIfChanged();
    SleepUntilNextFrame();
}

void FramePacer::RunScriptedFrame() {
    if (stopRequested_ && stopRequested_()) {
        app_.RequestQuit();
    }
    if (headless_) {
        app_.RunFrame(App::kHeadlessFrameSeconds);
        return;
    }
    app_.RunFrame(TakeRealDelta());
    app_.RenderIfChanged();
    SleepUntilNextFrame();
}

int FramePacer::RunScriptedFrames(int maxFrames) {
    // A requested stop takes the single-frame path, since RunScriptedFrame is what passes it on as
    // a quit.
    if (!headless_ || maxFrames <= 1 || (stopRequested_ && stopRequested_())) {
        RunScriptedFrame();
        return 1;
    }
    return app_.RunAhead(App::kHeadlessFrameSeconds, maxFrames);
}

}  // namespace korvallo
