#pragma once
// Runs the timed steps of every component: resumes each Task when its wait is over and
// ends the tasks of an owner that is hidden or destroyed.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/frame_time.h"
#include "platform/task.h"

namespace korvallo {

using TaskId = std::uint64_t;

// A step's name as written in the code ("ComputerTurn"), by which its owner finds or stops
// it. Only text known when the program is built makes one, so the scheduler keeps the text's
// address, never a copy: naming a step costs no allocation however long the name. A delayed
// call's name is kept apart from the steps' own names (AsCall).
class TaskTag {
  public:
    constexpr TaskTag() = default;
    consteval TaskTag(const char* text)  // NOLINT: written as a plain name at every call
        : text_(text), size_(static_cast<std::uint32_t>(std::char_traits<char>::length(text))) {}

    constexpr TaskTag AsCall() const {
        TaskTag call = *this;
        call.call_ = true;
        return call;
    }
    std::string_view Text() const { return {text_, size_}; }

    friend bool operator==(const TaskTag& a, const TaskTag& b) {
        return a.size_ == b.size_ && a.call_ == b.call_ &&
               (a.text_ == b.text_ ||
                std::char_traits<char>::compare(a.text_, b.text_, a.size_) == 0);
    }

  private:
    const char* text_ = "";
    std::uint32_t size_ = 0;
    bool call_ = false;
};

// What a delayed call calls. A callable of a few plain words (a `this` and a number or two,
// as nearly every delayed call holds) lives inside it and moves as bytes; anything else is
// kept on the heap once, so a call is never copied on its way to being made.
class DelayedCall {
  public:
    DelayedCall() = default;
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, DelayedCall> && std::is_invocable_v<D&>)
        DelayedCall(F&& call) {  // NOLINT: every callable converts, as to std::function
        if constexpr (kHeldInside<D>) {
            ::new (static_cast<void*>(store_)) D(std::forward<F>(call));
            invoke_ = [](void* store) { (*std::launder(static_cast<D*>(store)))(); };
        } else {
            D* held = new D(std::forward<F>(call));
            std::memcpy(store_, &held, sizeof held);
            invoke_ = [](void* store) { (*Held<D>(store))(); };
            drop_ = [](void* store) { delete Held<D>(store); };
        }
    }
    DelayedCall(DelayedCall&& other) noexcept { Take(other); }
    DelayedCall& operator=(DelayedCall&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;
    ~DelayedCall() { Reset(); }

    explicit operator bool() const { return invoke_ != nullptr; }
    void operator()() { invoke_(store_); }
    // Lets go of what it holds.
    void Reset() {
        if (drop_ != nullptr) {
            drop_(store_);
        }
        invoke_ = nullptr;
        drop_ = nullptr;
    }

  private:
    static constexpr std::size_t kInsideBytes = 3 * sizeof(void*);
    template <class D>
    static constexpr bool kHeldInside =
        sizeof(D) <= kInsideBytes && alignof(D) <= alignof(void*) &&
        std::is_trivially_copyable_v<D>&& std::is_trivially_destructible_v<D>;
    template <class D>
    static D* Held(void* store) {
        D* held = nullptr;
        std::memcpy(&held, store, sizeof held);
        return held;
    }
    void Take(DelayedCall& other) {
        invoke_ = std::exchange(other.invoke_, nullptr);
        drop_ = std::exchange(other.drop_, nullptr);
        std::memcpy(store_, other.store_, kInsideBytes);
    }

    void (*invoke_)(void*) = nullptr;
    void (*drop_)(void*) = nullptr;
    alignas(void*) unsigned char store_[kInsideBytes] = {};
};

class Scheduler {
  public:
    explicit Scheduler(const FrameTime& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Takes a task that has already run to its first wait. Returns 0 when it already ended.
    TaskId Start(const void* owner, Task task, TaskTag tag = {});
    // Makes `call` once `seconds` of game time (real time with `realtime`) have passed, as a
    // task that waits and then calls would, without a coroutine frame: a match makes
    // thousands of such delayed calls.
    TaskId StartCall(const void* owner, double seconds, bool realtime, DelayedCall&& call,
                     TaskTag tag = {});

    void Stop(TaskId id);
    void StopOwnedBy(const void* owner);
    void StopTagged(const void* owner, TaskTag tag);
    bool HasTagged(const void* owner, TaskTag tag) const;
    bool IsRunning(TaskId id) const;
    size_t CountOwnedBy(const void* owner) const;

    // Resumes every task whose wait is over, in the order they started. Called once a frame,
    // after time advanced.
    void Tick();

    size_t Count() const { return live_; }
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
            if (!entry.ended) {
                visit(entry.owner);
            }
        }
    }
    // Whether any task waits on something that needs frames to keep running.
    bool HasPendingWork() const { return live_ > 0; }

  private:
    // One started task, kept in start order (ids grow) until the tick after it ended. Plain
    // values and a delayed call's bytes only, so letting go of ended ones moves a few words each.
    struct Entry {
        TaskId id = 0;
        const void* owner = nullptr;
        Task::Handle handle;  // empty once destroyed, and for a delayed call
        DelayedCall call;     // a delayed call's function until it is made or stopped
        TaskTag tag;
        bool ended = false;  // done or stopped; its frame goes as soon as it is not running
        // What the innermost step waits for, copied as it is armed (the wait changes only
        // then), so neither a tick nor counting frames ahead reaches into the step's frame
        // but for a condition.
        WaitKind waitKind = WaitKind::kNone;
        std::uint64_t waitFrame = 0;  // the frame it was armed in: it lasts at least one frame
        double waitUntil = 0.0;
        MotionEvents* waitMotion = nullptr;
        // The frame its timed wait is due in (or, with `dueBound`, not before), counted for
        // the clock's run of equal frames `dueRun` (0: not counted since it was armed).
        std::uint64_t dueRun = 0;
        std::uint64_t dueFrame = 0;
        bool dueBound = false;
    };

    static Task::Handle Leaf(Task::Handle root);
    // Arms the innermost wait of `entry`'s step and keeps a copy of it in the entry.
    void Arm(Entry& entry);
    bool IsDue(const Entry& entry) const;
    // Whether the condition a task waits on (WaitUntil) holds now.
    static bool ConditionHolds(const Entry& entry);
    // Resumes the due step of entries_[index] and arms its next wait or lets it go.
    void Resume(size_t index);
    void MakeCall(size_t index);
    void End(Entry& entry);
    // FramesUntilDue for one timed wait not yet counted in clock run `run`, at most `best`.
    int FramesUntilTimed(Entry& entry, double realDelta, int best, std::uint64_t run);
    Entry* Find(TaskId id);
    void Cancel(Entry& entry);
    void Compact();

    const FrameTime& time_;
    std::vector<Entry> entries_;
    size_t live_ = 0;
    TaskId nextId_ = 1;
    TaskId running_ = 0;
    bool compactPending_ = false;
};

}  // namespace korvallo
