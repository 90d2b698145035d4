/*
 * Connects a component to its surroundings through the node it sits on: services come from the
 * node's App or host, timed steps from the host's scheduler. Enabling, sleeping and waking update
 * flags here and tell the frame loop when its calls may change. Steps and delayed calls are
 * started with this component as owner, and ownsTasks_ remembers that there may be some to stop
 * when the node hides or goes.
 */
#include "platform/component.h"

#include <atomic>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/scheduler.h"

namespace korvallo {

std::uint32_t component_type::Next() {
    static std::atomic<std::uint32_t> made{0};
    // Numbers start at 1, so 0 is never a type's number. Relaxed order suffices because only
    // uniqueness matters.
    return made.fetch_add(1, std::memory_order_relaxed) + 1;
}

// node_ is not checked here, so the service getters cannot be used in a component's constructor,
// where it is still null.
App& Component::GetApp() const {
    return node_->GetApp();
}

FrameTime& Component::Clock() const {
    return GetApp().Time();
}

SettingsStore& Component::Store() const {
    return GetApp().Store();
}

SceneManager& Component::Scenes() const {
    return GetApp().Scenes();
}

InputRouter& Component::Input() const {
    return node_->Host().Input();
}

Log& Component::GetLog() const {
    return GetApp().GetLog();
}

Random& Component::Rand() const {
    return GetApp().Rand();
}

Toasts& Component::GetToasts() const {
    return GetApp().GetToasts();
}

Vibration& Component::GetVibration() const {
    return GetApp().GetVibration();
}

Reachability& Component::Net() const {
    return GetApp().Net();
}

ProcessValues& Component::Process() const {
    return GetApp().Process();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // On a hidden node only the flag changes; no lifecycle call runs from here.
    if (!node_->ActiveInHierarchy()) {
        return;
    }
    if (enabled && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Marking comes before OnEnable because it clears asleep_; the other way round, a Sleep()
        // made inside OnEnable would be undone.
        MarkEnabled(true);
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        // Nothing here ends the component's timed steps, so a step that must not outlast the
        // disabling has to be stopped in OnDisable.
        MarkEnabled(false);
        OnDisable();
    }
}

void Component::TellFrameLoop() {
    if (node_ != nullptr) {
        node_->Host().FrameStateChanged(*this);
    }
}

void Component::Sleep() {
    if (!asleep_) {
        asleep_ = true;
        FrameStateChanged();
    }
}

void Component::Wake() {
    if (asleep_) {
        asleep_ = false;
        FrameStateChanged();
    }
}

std::weak_ptr<const void> Component::Lifetime() const {
    if (!lifetime_) {
        // The value is never read; the component holds the sole owning pointer, so the weak one
        // expires with it.
        lifetime_ = std::make_shared<const int>(0);
    }
    return lifetime_;
}

bool Component::BeingDestroyed() const {
    if (destroyed_ || node_ == nullptr) {
        return true;
    }
    // The pending mark may sit on an ancestor only, so the whole chain up to the root is searched.
    for (const Node* n = node_; n != nullptr; n = n->Parent()) {
        if (n->IsDestroyPending()) {
            return true;
        }
    }
    return false;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ != nullptr && node_->ActiveInHierarchy();
}

TaskId Component::StartTask(Task task, TaskTag tag) {
    // A hidden object runs no timed steps, as if it had been hidden right after starting.
    if (!node_->ActiveInHierarchy() || destroyed_) {
        return 0;
    }
    const TaskId id = node_->Host().Tasks().Start(this, std::move(task), tag);
    // An id of 0 means nothing was started. The flag is only ever raised here, since earlier steps
    // may still be waiting.
    ownsTasks_ = ownsTasks_ || id != 0;
    return id;
}

void Component::StopAllTasks() {
    StopOwnedTasks();
}

void Component::StopStartedTasks() {
    ownsTasks_ = false;  // before: a step ended here may start another
    if (node_ != nullptr) {
        node_->Host().Tasks().StopOwnedBy(this);
    }
}

void Component::StopTask(TaskId id) {
    node_->Host().Tasks().Stop(id);
}

void Component::StopTasksTagged(TaskTag tag) {
    node_->Host().Tasks().StopTagged(this, tag);
}

bool Component::HasTaskTagged(TaskTag tag) const {
    return node_->Host().Tasks().HasTagged(this, tag);
}

bool Component::TaskRunning(TaskId id) const {
    return node_->Host().Tasks().IsRunning(id);
}

void Component::StartCall(TaskTag name, double seconds, bool realtime, DelayedCall&& call) {
    // As StartTask: a hidden object makes no delayed calls.
    if (!node_->ActiveInHierarchy() || destroyed_) {
        return;
    }
    node_->Host().Tasks().StartCall(this, seconds, realtime, std::move(call), name.AsCall());
    // Without this flag StopOwnedTasks would skip the scheduler, and the call could fire after the
    // node was hidden.
    ownsTasks_ = true;
}

void Component::CancelInvoke(TaskTag name) {
    // The name takes the same AsCall form that StartCall gave the scheduler; the bare tag is what
    // StartTask uses.
    StopTasksTagged(name.AsCall());
}

bool Component::IsInvoking(TaskTag name) const {
    return HasTaskTagged(name.AsCall());
}

}  // namespace korvallo
