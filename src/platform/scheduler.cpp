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
    entry.waitUntil = w.until;
    entry.waitMotion = w.motion;
}

TaskId Scheduler::Start(const void* owner, Task task, std::string tag) {
    if (task.Done()) {
        return 0;
    }
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    e.tag = std::move(tag);
    e.handle = task.Release();
    Arm(e);
    entries_.push_back(std::move(e));
    return entries_.back().id;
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
        if (e.cancelled || !e.handle) {
            continue;
        }
        if (e.waitKind == WaitKind::kUntil && e.waitMotion != nullptr && motionMayJump) {
            best = std::min(best, std::max(1, e.waitMotion->FramesUntilEvent(realDelta, best)));
            continue;
        }
        const bool game = e.waitKind == WaitKind::kGameTime;
        if (!game && e.waitKind != WaitKind::kRealTime) {
            return 1;
        }
        if (run != 0 && e.dueRun == run && e.dueUntil == e.waitUntil && e.dueGame == game) {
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
            e.dueUntil = until;
            e.dueGame = game;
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
        if (!e.cancelled && e.handle && e.waitKind == WaitKind::kUntil && e.waitMotion != nullptr) {
            e.waitMotion->CatchUp(frames);
        }
    }
}

bool Scheduler::IsDue(const WaitState& w) const {
    if (time_.Frame() <= w.frame) {
        return false;
    }
    switch (w.kind) {
        case WaitKind::kGameTime:
            return time_.GameTime() + kTimeEpsilon >= w.until;
        case WaitKind::kRealTime:
            return time_.RealTime() + kTimeEpsilon >= w.until;
        case WaitKind::kUntil:
            return !w.predicate || w.predicate();
        case WaitKind::kNextFrame:
        case WaitKind::kNone:
        case WaitKind::kChild:
            return true;
    }
    return true;
}

void Scheduler::Cancel(Entry& e) {
    if (e.cancelled) {
        return;
    }
    e.cancelled = true;
    compactPending_ = true;
    // A task that stops itself (for example by hiding its own owner) is destroyed once
    // its resume has returned, never from inside its own frame.
    if (e.id != running_ && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scheduler::Stop(TaskId id) {
    for (auto& e : entries_) {
        if (e.id == id) {
            Cancel(e);
        }
    }
}

void Scheduler::StopOwnedBy(const void* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner) {
            Cancel(e);
        }
    }
}

void Scheduler::StopTagged(const void* owner, const std::string& tag) {
    for (auto& e : entries_) {
        if (e.owner == owner && e.tag == tag) {
            Cancel(e);
        }
    }
}

bool Scheduler::HasTagged(const void* owner, const std::string& tag) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.tag == tag;
    });
}

bool Scheduler::IsRunning(TaskId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.id == id; });
}

size_t Scheduler::CountOwnedBy(const void* owner) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner;
    }));
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.cancelled; }));
}

void Scheduler::Tick() {
    // Tasks started during this tick already ran to their first wait; they wait for the
    // next frame at the earliest.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled) {
            continue;
        }
        Task::Handle leaf = Leaf(entries_[i].handle);
        if (!IsDue(leaf.promise().wait)) {
            continue;
        }
        leaf.promise().wait = {};
        const TaskId id = entries_[i].id;
        running_ = id;
        leaf.resume();
        running_ = 0;
        // `entries_` may have grown while the task ran; index again.
        Entry& e = entries_[i];
        if (e.cancelled) {
            if (e.handle) {
                e.handle.destroy();
                e.handle = {};
            }
            continue;
        }
        if (e.handle.done()) {
            e.handle.destroy();
            e.handle = {};
            e.cancelled = true;
            compactPending_ = true;
        } else {
            Arm(e);
        }
    }
    Compact();
}

void Scheduler::Compact() {
    if (!compactPending_ || running_ != 0) {
        return;
    }
    compactPending_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled && !e.handle; }),
                   entries_.end());
}

}  // namespace korvallo
