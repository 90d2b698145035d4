#include "platform/scheduler.h"

#include <algorithm>
#include <cstdint>

namespace korvallo {

namespace {
// Frame times are sums of float deltas; a wait of exactly 27 frames must not slip a frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (e.handle) {
            e.handle.destroy();
        }
        e.call.Reset();
    }
}

Task::Handle Scheduler::Leaf(Task::Handle root) {
    Task::Handle h = root;
    while (h.promise().child) {
        h = h.promise().child;
    }
    return h;
}

void Scheduler::Arm(Entry& entry) {
    WaitState& w = Leaf(entry.handle).promise().wait;
    if (!w.armed) {
        w.armed = true;
        w.frame = time_.Frame();
        if (w.kind == WaitKind::kGameTime) {
            w.until = time_.GameTime() + w.duration;
        } else if (w.kind == WaitKind::kRealTime) {
            w.until = time_.RealTime() + w.duration;
        }
    }
    entry.waitKind = w.kind;
    entry.waitFrame = w.frame;
    entry.waitUntil = w.until;
    entry.waitMotion = w.motion;
    entry.dueRun = 0;  // a new wait: its frames are counted afresh
}

TaskId Scheduler::Start(const void* owner, Task task, TaskTag tag) {
    if (task.Done()) {
        return 0;
    }
    Entry& e = entries_.emplace_back();
    e.id = nextId_++;
    e.owner = owner;
    e.tag = tag;
    e.handle = task.Release();
    ++live_;
    Arm(e);
    return e.id;
}

TaskId Scheduler::StartCall(const void* owner, double seconds, bool realtime, DelayedCall&& call,
                            TaskTag tag) {
    Entry& e = entries_.emplace_back();
    e.id = nextId_++;
    e.owner = owner;
    e.tag = tag;
    e.call = std::move(call);
    ++live_;
    // Armed as Arm arms the wait of a task's first step.
    e.waitKind = realtime ? WaitKind::kRealTime : WaitKind::kGameTime;
    e.waitFrame = time_.Frame();
    e.waitUntil = (realtime ? time_.RealTime() : time_.GameTime()) + seconds;
    return e.id;
}

int Scheduler::FramesUntilDue(double realDelta, int maxFrames, bool motionMayJump) {
    int best = std::max(1, maxFrames);
    const std::uint64_t now = time_.Frame();
    // Counts kept from earlier asks hold while the frames run on unchanged.
    const std::uint64_t run = time_.ContinuesRun(realDelta) ? time_.Run() : 0;
    for (Entry& e : entries_) {
        if (best == 1) {
            break;
        }
        if (e.ended) {
            continue;
        }
        if (e.waitKind == WaitKind::kUntil && e.waitMotion != nullptr && motionMayJump) {
            best = std::min(best, std::max(1, e.waitMotion->FramesUntilEvent(realDelta, best)));
            continue;
        }
        if (e.waitKind != WaitKind::kGameTime && e.waitKind != WaitKind::kRealTime) {
            return 1;
        }
        if (run != 0 && e.dueRun == run) {
            const std::uint64_t left = e.dueFrame > now ? e.dueFrame - now : 1;
            if (!e.dueBound || left >= static_cast<std::uint64_t>(best)) {
                best = static_cast<int>(
                    std::min<std::uint64_t>(left, static_cast<std::uint64_t>(best)));
                continue;
            }
        }
        best = std::min(best, FramesUntilTimed(e, realDelta, best, run));
    }
    return best;
}

int Scheduler::FramesUntilTimed(Entry& e, double realDelta, int best, std::uint64_t run) {
    // The due frame depends only on the wait's end and the clock's run of equal frames, so a
    // count made now holds for as long as the run goes on (`run`, 0 when this ask breaks it).
    const bool game = e.waitKind == WaitKind::kGameTime;
    const double until = e.waitUntil;
    const std::uint64_t now = time_.Frame();
    double t = game ? time_.GameTime() : time_.RealTime();
    const double step = game ? realDelta * time_.TimeScale() : realDelta;
    auto remember = [&](std::uint64_t frame, bool bound) {
        if (run != 0) {
            e.dueRun = run;
            e.dueFrame = frame;
            e.dueBound = bound;
        }
    };
    if (!(step > 0.0) && t + kTimeEpsilon < until) {
        remember(UINT64_MAX, true);  // the clock stands still: never due in this run
        return best;
    }
    // Far off: a division tells it is not due within `best` frames, with room to spare for
    // the rounding of a long sum, and the exact count waits until it is near.
    const double estimate = step > 0.0 ? (until - kTimeEpsilon - t) / step : 0.0;
    const double surely = estimate - 2.0 - estimate * 1e-6;
    if (surely >= static_cast<double>(best)) {
        remember(now + static_cast<std::uint64_t>(std::min(surely, 1e18)), true);
        return best;
    }
    int frames = 0;
    bool due = false;
    while (frames < best && !due) {
        ++frames;
        t += step;
        due = t + kTimeEpsilon >= until;
    }
    remember(now + static_cast<std::uint64_t>(frames) + (due ? 0 : 1), !due);
    return frames;
}

void Scheduler::CatchUpMotion(int frames) {
    // Motion calls nothing back in these frames (they hold no event), so no entry changes.
    for (const Entry& e : entries_) {
        if (!e.ended && e.waitKind == WaitKind::kUntil && e.waitMotion != nullptr) {
            e.waitMotion->CatchUp(frames);
        }
    }
}

inline bool Scheduler::IsDue(const Entry& e) const {
    if (time_.Frame() <= e.waitFrame) {
        return false;
    }
    switch (e.waitKind) {
        case WaitKind::kGameTime:
            return time_.GameTime() + kTimeEpsilon >= e.waitUntil;
        case WaitKind::kRealTime:
            return time_.RealTime() + kTimeEpsilon >= e.waitUntil;
        case WaitKind::kUntil:
            return ConditionHolds(e);
        case WaitKind::kNextFrame:
        case WaitKind::kNone:
        case WaitKind::kChild:
            return true;
    }
    return true;
}

bool Scheduler::ConditionHolds(const Entry& e) {
    const WaitState& w = Leaf(e.handle).promise().wait;
    return !w.predicate || w.predicate();
}

Scheduler::Entry* Scheduler::Find(TaskId id) {
    // Entries stay in start order, and ids grow with it.
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& e, TaskId key) { return e.id < key; });
    return at != entries_.end() && at->id == id ? &*at : nullptr;
}

void Scheduler::End(Entry& e) {
    e.ended = true;
    --live_;
    compactPending_ = true;
}

void Scheduler::Cancel(Entry& e) {
    if (e.ended) {
        return;
    }
    End(e);
    // A task that stops itself (for example by hiding its own owner) is destroyed once
    // its resume has returned, never from inside its own frame.
    if (e.id != running_ && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    // What a stopped call holds goes now (a call being made was taken out already).
    e.call.Reset();
}

void Scheduler::Stop(TaskId id) {
    if (Entry* e = Find(id)) {
        Cancel(*e);
    }
}

void Scheduler::StopOwnedBy(const void* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) {
            Cancel(e);
        }
    }
}

void Scheduler::StopTagged(const void* owner, TaskTag tag) {
    for (Entry& e : entries_) {
        if (e.owner == owner && e.tag == tag) {
            Cancel(e);
        }
    }
}

bool Scheduler::HasTagged(const void* owner, TaskTag tag) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.ended && e.owner == owner && e.tag == tag;
    });
}

bool Scheduler::IsRunning(TaskId id) const {
    const Entry* e = const_cast<Scheduler*>(this)->Find(id);
    return e != nullptr && !e->ended;
}

size_t Scheduler::CountOwnedBy(const void* owner) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.ended && e.owner == owner;
    }));
}

void Scheduler::Tick() {
    // Tasks started during this tick already ran to their first wait; they wait for the
    // next frame at the earliest.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].ended && IsDue(entries_[i])) {
            Resume(i);
        }
    }
    Compact();
}

void Scheduler::Resume(size_t index) {
    if (entries_[index].call) {
        MakeCall(index);
        return;
    }
    Entry& before = entries_[index];
    Task::Handle leaf = Leaf(before.handle);
    leaf.promise().wait = {};
    before.waitKind = WaitKind::kNone;
    before.waitFrame = 0;
    before.waitMotion = nullptr;
    running_ = before.id;
    leaf.resume();
    running_ = 0;
    // `entries_` may have grown while the task ran; index again.
    Entry& e = entries_[index];
    if (e.ended) {  // it stopped itself: its frame goes now that it returned
        if (e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
        return;
    }
    if (e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        End(e);
    } else {
        Arm(e);
    }
}

void Scheduler::MakeCall(size_t index) {
    Entry& before = entries_[index];
    // Out of its entry before it runs: the call may start others, and entries_ may grow.
    DelayedCall call = std::move(before.call);
    before.waitKind = WaitKind::kNone;
    before.waitFrame = 0;
    running_ = before.id;
    call();
    running_ = 0;
    Entry& e = entries_[index];
    if (!e.ended) {
        End(e);
    }
}

void Scheduler::Compact() {
    // Ended entries go once there are about as many as live ones: most frames end a step or
    // two, and each pass over the entries passes an ended one by at a glance.
    constexpr size_t kEndedKept = 4;
    const size_t ended = entries_.size() - live_;
    if (!compactPending_ || running_ != 0 || ended < std::max(kEndedKept, live_)) {
        return;
    }
    compactPending_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.ended && !e.handle; });
}

}  // namespace korvallo
