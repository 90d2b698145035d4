#pragma once
// Runs the timed steps of every component: resumes each Task when its wait is over and
// ends the tasks of an owner that is hidden or destroyed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_time.h"
#include "platform/task.h"

namespace korvallo {

using TaskId = std::uint64_t;

class Scheduler {
  public:
    explicit Scheduler(const FrameTime& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Takes a task that has already run to its first wait. Returns 0 when it already ended.
    TaskId Start(const void* owner, Task task, std::string tag = {});

    void Stop(TaskId id);
    void StopOwnedBy(const void* owner);
    void StopTagged(const void* owner, const std::string& tag);
    bool HasTagged(const void* owner, const std::string& tag) const;
    bool IsRunning(TaskId id) const;
    size_t CountOwnedBy(const void* owner) const;

    // Resumes every task whose wait is over. Called once a frame, after time advanced.
    void Tick();

    size_t Count() const;
    // How many frames of `realDelta` can pass before a step is due, from 1 (a step waits for
    // the next frame, a condition, or is due in the coming frame) up to `maxFrames` (nothing
    // is due sooner). The frames are counted with the frame clock's own arithmetic, so a
    // step found due after n frames is due at exactly the time n single frames would reach;
    // a wait's count is kept while the frames run on unchanged, so asking every frame costs
    // little. With `motionMayJump` (nothing is drawn), a watch that stands for motion counts
    // the frames until the motion's next event instead of asking for every frame.
    int FramesUntilDue(double realDelta, int maxFrames, bool motionMayJump = false);
    // The frame ending a jump of `frames` + 1 is about to begin: every motion a watch stands
    // for moves through the frames before it (MotionEvents::CatchUp).
    void CatchUpMotion(int frames);
    // Calls `visit` with the owner of every task still running (checks of the whole app).
    template <typename Visit>
    void ForEachOwner(Visit&& visit) const {
        for (const Entry& entry : entries_) {
            if (!entry.cancelled && entry.handle) {
                visit(entry.owner);
            }
        }
    }
    // Whether any task waits on something that needs frames to keep running.
    bool HasPendingWork() const { return Count() > 0; }

  private:
    struct Entry {
        TaskId id = 0;
        const void* owner = nullptr;
        std::string tag;
        Task::Handle handle;
        bool cancelled = false;
        // What the innermost step waits for, copied as it is armed (the wait changes only
        // then), so counting frames ahead need not reach into the step's frame.
        WaitKind waitKind = WaitKind::kNone;
        double waitUntil = 0.0;
        MotionEvents* waitMotion = nullptr;
        // The frame its timed wait is due in (or, with `dueBound`, not before), counted for
        // the wait ending at `dueUntil` on game time (`dueGame`) or real time during the
        // clock's run of equal frames `dueRun`.
        std::uint64_t dueRun = 0;
        double dueUntil = 0.0;
        bool dueGame = false;
        std::uint64_t dueFrame = 0;
        bool dueBound = false;
    };

    static Task::Handle Leaf(Task::Handle root);
    // Arms the innermost wait of `entry`'s step and keeps a copy of it in the entry.
    void Arm(Entry& entry);
    bool IsDue(const WaitState& wait) const;
    // FramesUntilDue for one timed wait not yet counted in clock run `run`, at most `best`.
    int FramesUntilTimed(Entry& entry, double realDelta, int best, std::uint64_t run);
    void Cancel(Entry& entry);
    void Compact();

    const FrameTime& time_;
    std::vector<Entry> entries_;
    TaskId nextId_ = 1;
    TaskId running_ = 0;
    bool compactPending_ = false;
};

}  // namespace korvallo
