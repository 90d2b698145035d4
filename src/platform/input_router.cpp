/*
 * Hit-tests each pointer event against the persistent root and the active scene, then climbs from
 * the node hit to find who handles it. A press records its click target and drag target on the way
 * down, and later moves and the release act on that record, kept per pointer id, instead of
 * searching afresh. Keys go two ways: into per-frame state that components poll, and straight to
 * the focused text receiver. BeginFrame has to run before a frame's events reach Handle, or it
 * wipes the keys they recorded.
 */
#include "platform/input_router.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/node_host.h"
#include "platform/scene_walk.h"

namespace korvallo {

namespace {

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The nearest enabled handler on the node or its ancestors, as touches bubble up.
PointerTarget* HandlerFrom(Node* node, const Component** owner) {
    for (Node* n = node; n != nullptr; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (!c->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* target = dynamic_cast<PointerTarget*>(c.get())) {
                if (owner != nullptr) {
                    *owner = c.get();
                }
                return target;
            }
        }
        if (n->BlocksInput() && n != node) {
            break;
        }
    }
    return nullptr;
}

// Null counts as not live, which is what ForgetHeld leaves in a stored press.
bool StillLive(const Component* c) {
    return c != nullptr && c->IsActiveAndEnabled();
}

}  // namespace

void InputRouter::BeginFrame() {
    backPressed_ = false;
    keys_.clear();
}

bool InputRouter::KeyPressed(const std::string& name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

Node* InputRouter::TopmostAt(Vec2 point) {
    Node* hit = nullptr;
    // The persistent root draws on top of the screen, so it is asked first.
    if (Node* persistent = host_.PersistentRootNode()) {
        hit = HitTopmost(*persistent, point);
    }
    // A hit on the persistent root hides the scene even if no handler is found there; the touch
    // does not fall through.
    if (hit == nullptr && host_.ActiveSceneRoot() != nullptr) {
        hit = HitTopmost(*host_.ActiveSceneRoot(), point);
    }
    return hit;
}

// `owner` receives the node that was hit, not the one holding the handler, so it can be set while
// the result is null.
PointerTarget* InputRouter::TargetAt(Vec2 point, Node** owner) {
    Node* hit = TopmostAt(point);
    if (owner != nullptr) {
        *owner = hit;
    }
    return hit == nullptr ? nullptr : HandlerFrom(hit, nullptr);
}

// Climbs to the root without stopping at BlocksInput, unlike HandlerFrom. A null `from` gives
// null, which the wheel case relies on.
PointerTarget* InputRouter::DragTargetFor(Node* from) {
    for (Node* n = from; n != nullptr; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (!c->IsActiveAndEnabled()) {
                continue;
            }
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (target != nullptr && target->WantsDrag()) {
                return target;
            }
        }
    }
    return nullptr;
}

void InputRouter::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::kPointerDown: {
            Node* hit = TopmostAt(event.position);
            Press press;
            press.start = event.position;
            press.last = event.position;
            press.target = hit == nullptr ? nullptr : HandlerFrom(hit, &press.component);
            press.dragTarget = hit == nullptr ? nullptr : DragTargetFor(hit);
            presses_[event.pointerId] = press;
            // Runs before OnPointerDown, so a newly pressed field can take the focus there without
            // losing it again. A press on the focused field itself keeps the focus.
            if (focus_ != nullptr && dynamic_cast<TextReceiver*>(press.target) != focus_) {
                SetFocus(nullptr);
            }
            if (press.target != nullptr) {
                PointerEventData data{event.pointerId, event.position, event.position, {}};
                press.target->OnPointerDown(data);
            }
            break;
        }
        case InputKind::kPointerMove: {
            auto it = presses_.find(event.pointerId);
            if (it == presses_.end()) {
                break;
            }
            Press& press = it->second;
            const Vec2 delta{event.position.x - press.last.x, event.position.y - press.last.y};
            press.last = event.position;
            // Exactly 24 units is still a click. With a start at x = 0 and moves to 20 and then
            // 30, the second move begins the drag and hands over a delta of 10, not 30. Without a
            // drag target a press never becomes a drag, however far it moves.
            if (!press.dragging && press.dragTarget != nullptr &&
                Distance(event.position, press.start) > kDragThreshold) {
                press.dragging = true;
                if (press.target != nullptr && press.target != press.dragTarget &&
                    StillLive(press.component)) {
                    // The button under the finger lets go; the scroll view takes over.
                    press.target->OnPointerUp({event.pointerId, event.position, press.start, {}});
                }
            }
            // Checked again because the OnPointerUp above may lead to ForgetHeld, which clears
            // this field in place.
            if (press.dragging && press.dragTarget != nullptr) {
                press.dragTarget->OnDrag({event.pointerId, event.position, press.start, delta});
            }
            break;
        }
        case InputKind::kPointerUp: {
            auto it = presses_.find(event.pointerId);
            if (it == presses_.end()) {
                break;
            }
            Press press = it->second;
            // Erased before the callbacks, so AnyPointerDown no longer counts this finger while
            // they run.
            presses_.erase(it);
            PointerEventData data{event.pointerId, event.position, press.start, {}};
            // A drag never ends in a click, even if the finger returns to where it started.
            if (press.dragging) {
                if (press.dragTarget != nullptr) {
                    press.dragTarget->OnPointerUp(data);
                }
                break;
            }
            if (press.target == nullptr || !StillLive(press.component)) {
                break;
            }
            press.target->OnPointerUp(data);
            // A click fires only when the finger lifts over the same target it pressed.
            if (StillLive(press.component) && TargetAt(event.position) == press.target) {
                press.target->OnPointerClick(data);
            }
            break;
        }
        case InputKind::kWheel: {
            Node* hit = TopmostAt(event.position);
            if (PointerTarget* target = DragTargetFor(hit)) {
                target->OnScroll(event.delta);
            }
            break;
        }
        case InputKind::kBack:
            backPressed_ = true;
            keysPressed_.Notify();
            break;
        case InputKind::kKey:
            keys_.push_back(event.text);
            keysPressed_.Notify();
            if (focus_ != nullptr) {
                focus_->OnKey(event.text);
            }
            break;
        case InputKind::kTextInput:
            if (focus_ != nullptr) {
                focus_->OnTextInput(event.text);
            }
            break;
        default:
            break;
    }
}

void InputRouter::SetFocus(TextReceiver* receiver) {
    if (focus_ == receiver) {
        return;
    }
    TextReceiver* old = focus_;
    // Set before the callbacks, so Focus() already gives the new receiver while the old one hears
    // of its loss.
    focus_ = receiver;
    if (old != nullptr) {
        old->OnFocusChanged(false);
    }
    if (receiver != nullptr) {
        receiver->OnFocusChanged(true);
        host_.StartTextInput();
    } else {
        host_.StopTextInput();
    }
}

// Entries are emptied but not erased: the finger is still down, and the move case may hold a
// reference to one. Call it while the component is whole, since the casts no longer find its
// derived types once those are destroyed.
void InputRouter::ForgetHeld(const Component& component) {
    for (auto it = presses_.begin(); it != presses_.end();) {
        Press& press = it->second;
        if (press.component == &component) {
            press.target = nullptr;
            press.component = nullptr;
        }
        if (dynamic_cast<const PointerTarget*>(&component) == press.dragTarget) {
            press.dragTarget = nullptr;
        }
        ++it;
    }
    if (focus_ != nullptr && dynamic_cast<const TextReceiver*>(&component) == focus_) {
        // Cleared directly instead of through SetFocus, so the departing component gets no
        // OnFocusChanged call.
        focus_ = nullptr;
        host_.StopTextInput();
    }
}

}  // namespace korvallo
