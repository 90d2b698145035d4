#pragma once
// Timed steps as C++20 coroutines: a Task runs at once to its first wait and is then
// resumed by the Scheduler when its wait is over. `co_await` another Task to run it
// as a sub-step.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/block_pool.h"

namespace korvallo {

enum class WaitKind { kNone, kGameTime, kRealTime, kNextFrame, kUntil, kChild };

// Motion that runs by itself between timed steps (tweens, particle bursts) and can tell when
// it next does more than change values: begins (reading its start values) or calls back.
class MotionEvents {
  public:
    // How many frames of `realDelta` can pass, 1 up to `maxFrames`, until the frame in which
    // that happens (an answer may be early, never late).
    virtual int FramesUntilEvent(double realDelta, int maxFrames) const = 0;
    // The frame that ends a jump of `frames` + 1 frames is about to begin: moves through the
    // frames before it, so whatever looks during that frame finds what single frames would
    // have left (values, ends without calls), and the frame itself moves the last one.
    virtual void CatchUp(int frames) = 0;

  protected:
    MotionEvents() = default;
    ~MotionEvents() = default;
    MotionEvents(const MotionEvents&) = default;
    MotionEvents& operator=(const MotionEvents&) = default;
};

struct WaitState {
    WaitKind kind = WaitKind::kNone;
    double duration = 0.0;    // as asked; turned into `until` by the Scheduler
    double until = 0.0;       // game or real time at which the wait is over
    std::uint64_t frame = 0;  // the frame the wait began in: it lasts at least one frame
    bool armed = false;
    std::function<bool()> predicate;
    // Set on a condition that only keeps frames coming while this motion moves: nothing runs
    // when it holds but the watch's own end.
    MotionEvents* motion = nullptr;
};

class Task {
  public:
    struct promise_type {
        // A match starts thousands of short steps (each delayed call is one) that end within
        // seconds: their frames come from the thread's kept blocks.
        static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            block_pool::Free(frame, size);
        }

        WaitState wait;
        std::coroutine_handle<promise_type> child;         // innermost step runs first
        std::coroutine_handle<promise_type> continuation;  // resumed when this one ends

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                if (next) {
                    next.promise().child = {};
                    next.promise().wait = {};
                    return next;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Task runs it as a sub-step of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        parent.promise().child = handle_;
        parent.promise().wait.kind = WaitKind::kChild;
    }
    void await_resume() noexcept {}

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// The awaitables. They only record what the step waits for; the Scheduler decides
// when it is over, so tests can drive time by hand.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Game seconds (stand still at time scale 0).
WaitAwaiter Wait(double seconds);
// Real seconds (go on while the game is paused).
WaitAwaiter WaitRealtime(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntilFunction(std::function<bool()> predicate);

// Checked once a frame, the first time on the next frame. The predicate holds nothing that
// owns memory (pointers, references, numbers): GCC 12 destroys the temporaries of a co_await
// expression twice, which dropped a captured shared_ptr's count twice and freed what it
// held while its owner still used it. Borrow from the step's own frame instead.
template <class Predicate>
WaitAwaiter WaitUntil(Predicate&& predicate) {
    static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "WaitUntil: capture pointers or references, not owners (see above)");
    return WaitUntilFunction(std::function<bool()>(std::forward<Predicate>(predicate)));
}

// Until `predicate` holds, standing for `motion`: where nothing is drawn the frame loop may
// jump to the motion's next event instead of running every frame in between. The predicate
// holds no owners, as for WaitUntil.
template <class Predicate>
WaitAwaiter WaitUntilStill(MotionEvents& motion, Predicate&& predicate) {
    WaitAwaiter wait = WaitUntil(std::forward<Predicate>(predicate));
    wait.state.motion = &motion;
    return wait;
}

}  // namespace korvallo
