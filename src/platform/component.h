#pragma once
// Behaviour attached to a Node: lifecycle calls, per-frame update, drawing and owned
// timed steps.

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "platform/block_pool.h"
#include "platform/scheduler.h"
#include "platform/task.h"

namespace korvallo {

class App;
class FrameTime;
class InputRouter;
class Log;
class Node;
class ProcessValues;
class Random;
class Reachability;
class SceneManager;
class SettingsStore;
class Toasts;
class Vibration;
struct DrawContext;
struct HitContext;

namespace component_type {
// A number for each component type, handed out as a type is first made.
std::uint32_t Next();
template <typename T>
std::uint32_t Of() {
    static const std::uint32_t type = Next();
    return type;
}
}  // namespace component_type

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // A screen makes and drops its components by the thousand: they live in blocks of the
    // thread's block pool (freed through the virtual destructor, with the whole object's size).
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* component, std::size_t size) noexcept {
        block_pool::Free(component, size);
    }
    // A component that asks for more alignment than the heap's usual gets it from the heap.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* component, std::size_t /*size*/,
                                std::align_val_t align) noexcept {
        ::operator delete(component, align);
    }

    Node& GetNode() const { return *node_; }
    // The services most components use, each on its own; GetApp reaches the rest.
    FrameTime& Clock() const;
    SettingsStore& Store() const;
    SceneManager& Scenes() const;
    InputRouter& Input() const;
    Log& GetLog() const;
    Random& Rand() const;
    Toasts& GetToasts() const;
    Vibration& GetVibration() const;
    // Whether the device is online.
    Reachability& Net() const;
    // The values that outlive a screen change (set-up choices, requests to the next screen).
    ProcessValues& Process() const;
    App& GetApp() const;

    // Enabled components of active nodes get Update and draw; disabling one calls OnDisable.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Timed steps owned by this component; they end when its node is hidden or destroyed.
    TaskId StartTask(Task task, TaskTag tag = {});
    void StopAllTasks();
    void StopTask(TaskId id);
    // This component's own steps of a tag, and whether one of them (or a given step) runs.
    void StopTasksTagged(TaskTag tag);
    bool HasTaskTagged(TaskTag tag) const;
    bool TaskRunning(TaskId id) const;
    // A delayed call, ended like any task. Invoking a name again adds a second call.
    // The callable is kept as it is given, in place for a few plain words (see DelayedCall).
    void Invoke(TaskTag name, double seconds, DelayedCall call) {
        StartCall(name, seconds, false, std::move(call));
    }
    void InvokeRealtime(TaskTag name, double seconds, DelayedCall call) {
        StartCall(name, seconds, true, std::move(call));
    }
    void CancelInvoke(TaskTag name);
    bool IsInvoking(TaskTag name) const;

    // Called for every component of a node before any of them draws, so group alpha and
    // clipping apply to the node's own pictures and to its children.
    virtual void PrepareDraw(DrawContext& /*context*/) {}
    // Adds this component's drawing for the frame (widgets override it).
    virtual void Draw(DrawContext& /*context*/) {}
    virtual void PrepareHit(HitContext& /*context*/) {}
    // Whether a touch on this node stops here (pictures, buttons).
    virtual bool IsRaycastTarget() const { return false; }
    // Whether the frame loop calls Start, Update and LateUpdate at all. Pictures, labels and
    // controls say no, so a screen of hundreds of them costs nothing per frame; a subclass
    // that adds per-frame work must say yes again.
    virtual bool HasFrameCalls() const { return true; }
    // Whether this component's frame calls depend, right now, on frames passing one by one
    // (a walk a step per frame, a spin, a glide). A headless run jumps the clock over idle
    // frames only while no shown component says yes; timed steps need no such say, the
    // scheduler knows when they are due.
    virtual bool NeedsEveryFrame() const {
        everyFrameUnused_ = true;
        return false;
    }
    // Sleeping components cost the frame loop nothing: no Update, no LateUpdate, no question
    // whether they need every frame, until Wake. A component sleeps when it has nothing to
    // do, and whatever changes what it shows wakes it (a change signal, a new tween, a store
    // watch). Woken during a frame's pass, it still gets that pass's call if its turn in the
    // tree order has not come yet, so its calls fall on the frames they always did. Showing
    // or enabling a component wakes it; Start always runs, asleep or not.
    void Wake();
    bool Asleep() const { return asleep_; }
    // Name used by automation to pick one component's handler ("OfflineGameController").
    virtual const char* TypeName() const { return "Component"; }

    // Expires when this component is freed; LivenessToken::Of(component) is built on it.
    std::weak_ptr<const void> Lifetime() const;
    // Destroyed, or its node or an ancestor is waiting to be destroyed at the end of the frame.
    bool BeingDestroyed() const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty ones note that they are: the frame loop calls neither again, and a component
    // with both empty that never needs every frame sleeps for good once it has started (it
    // lives on its steps and callbacks). An override must not call these, nor the base
    // NeedsEveryFrame.
    virtual void Update(float /*deltaTime*/) { updateUnused_ = true; }
    virtual void LateUpdate(float /*deltaTime*/) { lateUnused_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Nothing to do per frame until Wake (see Wake).
    void Sleep();

  private:
    friend class Node;
    friend class App;
    // OnEnable is about to run (true) or OnDisable (false): the frame loop's list follows.
    // Inline, as showing and hiding a node does this for each of its components.
    void MarkEnabled(bool enabled) {
        enabledCalled_ = enabled;
        if (enabled) {
            asleep_ = false;  // shown again: it looks for itself whether it has work
        }
        FrameStateChanged();
    }
    // Tells the frame loop that whether it calls this component may have changed. One the
    // loop never listed is on none of its lists, whatever its state: most components shown
    // and hidden are pictures and labels, which never are.
    void FrameStateChanged() {
        if (frameKey_ != 0) {
            TellFrameLoop();
        }
    }
    void TellFrameLoop();
    // Ends this component's timed steps (as its node hides or goes); nothing to look for when
    // it never started one since it last did this.
    void StopOwnedTasks() {
        if (ownsTasks_) {
            StopStartedTasks();
        }
    }
    void StopStartedTasks();
    void StartCall(TaskTag name, double seconds, bool realtime, DelayedCall&& call);
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool asleep_ = false;
    bool updateUnused_ = false;              // its Update is the empty one
    bool lateUnused_ = false;                // its LateUpdate is the empty one
    mutable bool everyFrameUnused_ = false;  // its NeedsEveryFrame is the base one
    bool onRoster_ = false;                  // on the app's list of components called this frame
    bool ownsTasks_ = false;                 // started a timed step that may still be waiting
    // The exact type it was made as (component_type::Of), so looking for a final type
    // compares one number instead of the types' names.
    std::uint32_t exactType_ = 0;
    // Its place in tree order among those with frame calls; 0 while the frame loop never
    // listed it (a picture, a label), which leaves nothing of it on the loop's lists.
    std::uint64_t frameKey_ = 0;
    mutable std::shared_ptr<const int> lifetime_;  // made on the first Lifetime()
};

}  // namespace korvallo
