/*
 * Keeps a tree of screen objects in which each parent owns its children and components. Activity
 * is pushed down the tree as a cached flag, and the components' callbacks run where that flag
 * changes. Places on screen are not cached but worked out from the root at each request. Removal
 * goes through the host: Destroy only queues the node, and DestroyNow later hides it, runs the
 * destroy callbacks and frees it, in that order.
 */
#include "platform/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/input_router.h"
#include "platform/scheduler.h"

namespace korvallo {

namespace {
// With y growing downwards, 90 degrees takes a point one unit right of the pivot to one unit below
// it. Zero degrees returns the point exactly, with no rounding.
Vec2 Rotate(Vec2 p, float degrees, Vec2 pivot) {
    if (degrees == 0.0f) {
        return p;
    }
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const Vec2 d = p - pivot;
    // Clockwise on screen, where y grows downwards.
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}
}  // namespace

Node::Node(NodeHost& host, std::string name, Node* parent)
    : host_(host), name_(std::move(name)), parent_(parent) {}

Node::~Node() {
    // Freed without callbacks only when the whole app goes away; normal removal runs
    // DestroyNow first.
    for (auto& c : components_) {
        // Runs while the components are all still alive; the member lists are freed only after
        // this body.
        c->StopOwnedTasks();
    }
}

// The root adds nothing, so a PlayButton in a Panel under the root gives "Panel/PlayButton", the
// form Find takes when called on the root.
std::string Node::Path() const {
    if (parent_ == nullptr) {
        return {};
    }
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

Node& Node::CreateChild(std::string name) {
    host_.TreeChanged();
    children_.push_back(std::make_unique<Node>(host_, std::move(name), this));
    Node& child = *children_.back();
    // A new node has no components, so copying the flag is enough and no callbacks are due.
    child.activeInHierarchy_ = activeInHierarchy_ && child.activeSelf_;
    return child;
}

size_t Node::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& sib = parent_->children_;
    const size_t from = SiblingIndex();
    // Too large an index means the last place. The list holds at least this node, so the
    // subtraction cannot wrap.
    index = std::min(index, sib.size() - 1);
    if (from == index) {
        return;
    }
    // One pass over the siblings between the two places, instead of closing the gap and
    // opening another.
    const auto at = [&sib](size_t i) { return sib.begin() + static_cast<std::ptrdiff_t>(i); };
    if (from < index) {
        // Moving A from 0 to 2 in A B C D rotates the first three and gives B C A D.
        std::rotate(at(from), at(from + 1), at(index + 1));
    } else {
        // Moving D from 3 to 1 in A B C D rotates the last three and gives A D B C.
        std::rotate(at(index), at(from), at(from + 1));
    }
    host_.TreeChanged();
}

void Node::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->children_.size() - 1);
    }
}

// Needs a parent. Ownership passes to `out` before the erase, so the node lives on until the
// caller drops or rehomes it; `parent_` still names the old parent.
void Node::DetachFromParent(std::unique_ptr<Node>& out) {
    auto& sib = parent_->children_;
    const size_t from = SiblingIndex();
    out = std::move(sib[from]);
    sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(from));
}

void Node::SetParent(Node& newParent) {
    if (parent_ == nullptr || parent_ == &newParent) {
        return;
    }
    // The walk starts at the new parent itself, so moving a node under itself is refused too.
    for (const Node* p = &newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    std::unique_ptr<Node> self;
    DetachFromParent(self);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    host_.TreeChanged();
    // Callbacks run only if the move changes whether the node is active; between two active
    // parents there are none.
    PropagateActive(newParent.activeInHierarchy_);
}

// An empty path gives this node. The search never backtracks: if the first child called "Panel"
// lacks the rest of the path, a second "Panel" is not tried. Nodes merely waiting to be destroyed
// are still found.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDeep(std::string_view name, bool activeOnly) {
    // Cuts off the whole subtree, as nothing below an inactive node is active.
    if (activeOnly && !activeInHierarchy_) {
        return nullptr;
    }
    if (name_ == name && !destroyed_) {
        return this;
    }
    for (auto& c : children_) {
        if (Node* hit = c->FindDeep(name, activeOnly)) {
            return hit;
        }
    }
    return nullptr;
}

void Node::Destroy() {
    if (destroyPending_ || destroyed_) {
        return;
    }
    // Set before the call, because the host may free this node at once when no frame is running.
    destroyPending_ = true;
    host_.DeferDestroy(*this);
}

void Node::ChangeActive(bool active) {
    activeSelf_ = active;
    // A root has no parent to ask, so the host decides. Under an inactive parent only the node's
    // own flag changes, and no callbacks run.
    const bool parentActive =
        parent_ == nullptr ? host_.IsRootActive(*this) : parent_->activeInHierarchy_;
    PropagateActive(parentActive);
}

void Node::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // The subtree already agrees with an unchanged flag, so the walk can stop here.
    if (now == activeInHierarchy_) {
        return;
    }
    if (now) {
        Activate();
    } else {
        Deactivate();
    }
}

// The flag goes up before any callback, so a component attached from one is awakened by Attach at
// once, and a child created there starts active. Own components come before children.
void Node::Activate() {
    activeInHierarchy_ = true;
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            // Marked before the call, so hiding and showing the node from within Awake cannot run
            // it a second time.
            c->awoken_ = true;
            c->Awake();
        }
        if (!activeInHierarchy_) {
            return;  // a callback hid this node again
        }
        if (c->enabled_ && !c->enabledCalled_) {
            c->MarkEnabled(true);
            c->OnEnable();
        }
        if (!activeInHierarchy_) {
            return;
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i].get();
        // A child switched off by its own flag keeps its whole subtree inactive.
        if (child->activeSelf_ && !child->activeInHierarchy_) {
            child->Activate();
        }
        if (!activeInHierarchy_) {
            return;
        }
    }
}

void Node::Deactivate() {
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Tasks stop even for a disabled component, which gets no OnDisable.
        c->StopOwnedTasks();
        if (c->enabledCalled_) {
            c->MarkEnabled(false);
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i].get();
        if (child->activeInHierarchy_) {
            child->Deactivate();
        }
    }
}

// The component is linked and listed before Awake, so that callback can already reach its node and
// find its neighbours. On an inactive node Awake waits for the first Activate.
void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node_ = this;
    components_.push_back(std::move(component));
    host_.TreeChanged();
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        // Checked again because Awake may have hidden the node.
        if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_) {
            c->MarkEnabled(true);
            c->OnEnable();
        }
    }
}

void Node::RunDestroyCallbacks() {
    if (destroyed_) {
        return;
    }
    // Set first, so a callback that leads back here does nothing and Find no longer returns this
    // node. Children finish before their parent's components.
    destroyed_ = true;
    for (auto& child : children_) {
        child->RunDestroyCallbacks();
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        c->StopOwnedTasks();
        host_.Input().Forget(*c);
        if (!c->destroyed_) {
            c->destroyed_ = true;
            // A component that was never awakened gets no OnDestroy, so the two calls stay paired.
            if (c->awoken_) {
                c->OnDestroy();
            }
        }
    }
}

void Node::DestroyNow() {
    host_.TreeChanged();
    if (activeInHierarchy_) {
        Deactivate();
    }
    RunDestroyCallbacks();
    // A root is not freed here, since no parent list owns it.
    if (parent_ != nullptr) {
        std::unique_ptr<Node> self;
        DetachFromParent(self);
        // `self` frees this node here; nothing may touch `this` afterwards.
    }
}

// --- layout ---

Node& Node::Stretch(float inset) {
    layout_.anchorMin = {0.0f, 0.0f};
    layout_.anchorMax = {1.0f, 1.0f};
    layout_.pivot = {0.5f, 0.5f};
    layout_.position = {0.0f, 0.0f};
    // The size is added to the stretched region: an inset of 10 in a parent 400 wide adds -20,
    // leaving 380 centred, with 10 free on either side.
    layout_.size = {-2.0f * inset, -2.0f * inset};
    return *this;
}

Node& Node::Place(Vec2 center, Vec2 size) {
    // Both anchors sit at the parent's top left corner, so `position` counts from there.
    layout_.anchorMin = {0.0f, 0.0f};
    layout_.anchorMax = {0.0f, 0.0f};
    layout_.pivot = {0.5f, 0.5f};
    layout_.position = center;
    layout_.size = size;
    return *this;
}

Node& Node::Anchor(Vec2 anchor, Vec2 position, Vec2 size) {
    // Equal anchors span no region, so `size` is the node's full size.
    layout_.anchorMin = anchor;
    layout_.anchorMax = anchor;
    layout_.pivot = {0.5f, 0.5f};
    layout_.position = position;
    layout_.size = size;
    return *this;
}

// For a parent 400 wide at x 0 and scale 1, anchors and pivot at 0.5, position 30 and size 100 put
// the pivot at 230 and the left edge at 180.
WorldRect Node::ChildWorld(const WorldRect& parent, const Layout& l) {
    const Vec2 ps = parent.localSize;
    const float ax0 = ps.x * l.anchorMin.x;
    const float ay0 = ps.y * l.anchorMin.y;
    const float ax1 = ps.x * l.anchorMax.x;
    const float ay1 = ps.y * l.anchorMax.y;
    const Vec2 size{ax1 - ax0 + l.size.x, ay1 - ay0 + l.size.y};
    const Vec2 pivotLocal{ax0 + (ax1 - ax0) * l.pivot.x + l.position.x,
                          ay0 + (ay1 - ay0) * l.pivot.y + l.position.y};
    const Vec2 s = parent.scale;
    const Vec2 pivotWorld{parent.rect.x + pivotLocal.x * s.x, parent.rect.y + pivotLocal.y * s.y};
    const Vec2 total{s.x * l.scale.x, s.y * l.scale.y};

    WorldRect w;
    w.localSize = size;
    w.scale = total;
    // Scaling keeps the pivot in place: with a scale of 2, that node is 200 wide and starts at
    // 130.
    w.rect = {pivotWorld.x - size.x * l.pivot.x * total.x,
              pivotWorld.y - size.y * l.pivot.y * total.y, size.x * total.x, size.y * total.y};
    // Without a turn of its own, the node turns with its parent about the same pivot, so its
    // rectangle can stay as laid out before rotation.
    w.rotation = parent.rotation;
    w.pivot = parent.pivot;
    if (l.rotation != 0.0f) {
        // Rotating about the parent's pivot moves our pivot; our own turn is then about it.
        const Vec2 moved = Rotate(pivotWorld, parent.rotation, parent.pivot);
        w.rect.x += moved.x - pivotWorld.x;
        w.rect.y += moved.y - pivotWorld.y;
        w.pivot = moved;
        // Angles add up: 15 degrees inside a parent turned by 30 gives 45, about the moved pivot.
        w.rotation = parent.rotation + l.rotation;
    }
    return w;
}

// Climbs to the root on every call, so it reflects layout changes at once but costs more the
// deeper the node sits. The root's own layout is ignored.
WorldRect Node::World() const {
    if (parent_ == nullptr) {
        WorldRect root;
        root.rect = {0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
        root.localSize = {kReferenceWidth, kReferenceHeight};
        root.pivot = root.rect.Center();
        return root;
    }
    return ChildWorld(parent_->World(), layout_);
}

Vec2 Node::WorldCenter() const {
    const WorldRect w = World();
    return Rotate(w.rect.Center(), w.rotation, w.pivot);
}

bool Node::HitTest(Vec2 point) const {
    const WorldRect w = World();
    // Turns the point back instead of the rectangle, so a plain axis-aligned test is enough.
    return w.rect.Contains(Rotate(point, -w.rotation, w.pivot));
}

// Reverses ChildWorld's steps for the pivot: rotation first, then the parent's offset and scale,
// then the anchors.
Vec2 Node::WorldToParentPosition(Vec2 world) const {
    if (parent_ == nullptr) {
        return world;
    }
    const WorldRect p = parent_->World();
    const Vec2 unrotated = Rotate(world, -p.rotation, p.pivot);
    // A parent scaled to zero has no inverse; that axis gives 0 instead of a division by zero.
    const Vec2 local{p.scale.x != 0.0f ? (unrotated.x - p.rect.x) / p.scale.x : 0.0f,
                     p.scale.y != 0.0f ? (unrotated.y - p.rect.y) / p.scale.y : 0.0f};
    // Undo the anchoring so that `position` places the pivot on `world`.
    const Vec2 ps = p.localSize;
    const Layout& l = layout_;
    const float ax0 = ps.x * l.anchorMin.x;
    const float ay0 = ps.y * l.anchorMin.y;
    const float ax1 = ps.x * l.anchorMax.x;
    const float ay1 = ps.y * l.anchorMax.y;
    // In a parent 400 wide at x 0 and scale 1, with anchors at 0.5, a point at 230 becomes
    // position 30.
    return {local.x - (ax0 + (ax1 - ax0) * l.pivot.x), local.y - (ay0 + (ay1 - ay0) * l.pivot.y)};
}

}  // namespace korvallo
