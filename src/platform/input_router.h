#pragma once
// Turns raw pointer, key and text events into what the screen's components see: presses,
// clicks on release inside the same target, drags handed to scroll views, wheel scrolls,
// the device back key and typed text.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw_context.h"
#include "platform/input_event.h"
#include "platform/wake_signal.h"

namespace korvallo {

class InputHost;
class Component;
class Node;

// Something that takes typed text while it has the focus (input fields).
class TextReceiver {
  public:
    virtual ~TextReceiver() = default;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnKey(const std::string& key) = 0;  // "Return", "BackSpace"
    virtual void OnFocusChanged(bool focused) = 0;
};

class InputRouter {
  public:
    // A press that moves further than this is a drag, not a click.
    static constexpr float kDragThreshold = 24.0f;

    explicit InputRouter(InputHost& host) : host_(host) {}

    void BeginFrame();
    void Handle(const InputEvent& event);

    // The back key was pressed during this frame (components poll it in Update).
    bool BackPressed() const { return backPressed_; }
    bool KeyPressed(const std::string& name) const;
    // Wakes `listener` in every frame a key or the back key is pressed, before its Update:
    // a component that only polls keys sleeps in between.
    void WakeOnKeys(Component& listener) { keysPressed_.Listen(listener); }
    bool AnyPointerDown() const { return !presses_.empty(); }

    // The topmost node under a point that takes touches, as a finger would reach it.
    Node* TopmostAt(Vec2 point);
    // The component that would receive a touch at that point (nearest handler upwards).
    PointerTarget* TargetAt(Vec2 point, Node** owner = nullptr);

    void SetFocus(TextReceiver* receiver);
    TextReceiver* Focus() const { return focus_; }
    // A node is going away: forget presses and focus that point into it.
    void Forget(const Component& component) {
        // Nothing held (no finger down, no text entry): most components going hold nothing.
        if (!presses_.empty() || focus_ != nullptr) {
            ForgetHeld(component);
        }
    }

  private:
    WakeSignal keysPressed_;
    struct Press {
        PointerTarget* target = nullptr;
        const Component* component = nullptr;
        PointerTarget* dragTarget = nullptr;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };
    PointerTarget* DragTargetFor(Node* from);

    InputHost& host_;
    void ForgetHeld(const Component& component);

    std::map<int, Press> presses_;
    TextReceiver* focus_ = nullptr;
    bool backPressed_ = false;
    std::vector<std::string> keys_;
};

}  // namespace korvallo
