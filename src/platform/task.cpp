/*
 * Builds the waits that a coroutine awaits: each function fills only the WaitState fields its kind
 * needs, and WaitAwaiter moves that state into the awaiting task's promise when the task suspends.
 */
#include "platform/task.h"

namespace korvallo {

WaitAwaiter Wait(double seconds) {
    WaitState s;
    s.kind = WaitKind::kGameTime;
    s.duration = seconds;
    return {std::move(s)};
}

WaitAwaiter WaitRealtime(double seconds) {
    WaitState s;
    s.kind = WaitKind::kRealTime;
    s.duration = seconds;
    return {std::move(s)};
}

WaitAwaiter NextFrame() {
    WaitState s;
    s.kind = WaitKind::kNextFrame;
    return {std::move(s)};
}

WaitAwaiter WaitUntilFunction(std::function<bool()> predicate) {
    WaitState s;
    s.kind = WaitKind::kUntil;
    s.predicate = std::move(predicate);
    return {std::move(s)};
}

}  // namespace korvallo
