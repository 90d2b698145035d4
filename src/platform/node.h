#pragma once
// A screen object: name, active flag, a rectangle anchored to its parent, drawing
// order (children draw in order, later on top), and its components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/block_pool.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/node_host.h"

namespace korvallo {

class App;

// Where a node sits inside its parent, in reference pixels (y grows downwards).
// The anchors pick a point or stretch region of the parent; `position` moves the pivot
// from the anchors' reference point and `size` is added to the anchored region's size.
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100.0f, 100.0f};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, clockwise
};

// The node's place on screen after its parents' layout, scale and rotation.
struct WorldRect {
    RectF rect;              // axis-aligned before rotation
    Vec2 localSize;          // the node's own size before any scale
    Vec2 pivot;              // rotation point
    float rotation = 0.0f;   // accumulated degrees
    Vec2 scale{1.0f, 1.0f};  // accumulated
};

class Node {
  public:
    // A node's children and components, kept in blocks of the thread's block pool like the
    // nodes themselves: a screen is built from the blocks the last one gave back.
    using ChildList = std::vector<std::unique_ptr<Node>, PoolAllocator<std::unique_ptr<Node>>>;
    using ComponentList =
        std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    Node(NodeHost& host, std::string name, Node* parent);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* node, std::size_t size) noexcept {
        block_pool::Free(node, size);
    }

    NodeHost& Host() const { return host_; }
    App& GetApp() const { return host_.OwnerApp(); }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    std::string Path() const;  // names joined by '/' from the scene root

    // --- tree ---
    Node& CreateChild(std::string name);
    const ChildList& Children() const { return children_; }
    Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    size_t ChildCount() const { return children_.size(); }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this node under another parent, keeping its layout values.
    void SetParent(Node& newParent);
    // "Panel/PlayButton": a path of child names; the first match at each step.
    Node* Find(std::string_view path) const;
    // First node of that name in this subtree, in drawing order (this node included).
    Node* FindDeep(std::string_view name, bool activeOnly = false);
    // Destroyed at the end of the frame (at once when no frame is running).
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

    // --- activity ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Returns at once when the node already is as asked (most calls: a screen sets what it
    // shows without asking first).
    void SetActive(bool active) {
        if (activeSelf_ != active) {
            ChangeActive(active);
        }
    }

    // --- layout ---
    Layout& GetLayout() { return layout_; }
    const Layout& GetLayout() const { return layout_; }
    void SetLayout(const Layout& layout) { layout_ = layout; }
    // Convenience forms of the usual anchoring.
    Node& Stretch(float inset = 0.0f);                    // fill the parent
    Node& Place(Vec2 center, Vec2 size);                  // centre in parent-local px
    Node& Anchor(Vec2 anchor, Vec2 position, Vec2 size);  // at an anchor of the parent
    void SetPosition(Vec2 p) { layout_.position = p; }
    Vec2 Position() const { return layout_.position; }
    void SetScale(float s) { layout_.scale = {s, s}; }
    void SetRotation(float degrees) { layout_.rotation = degrees; }
    WorldRect World() const;
    // Centre in reference space (what a finger would touch).
    Vec2 WorldCenter() const;
    // Converts a reference-space point to this node's parent layout `position`.
    Vec2 WorldToParentPosition(Vec2 world) const;
    // Whether a reference-space point falls inside the node (rotation taken into account).
    bool HitTest(Vec2 point) const;
    static WorldRect ChildWorld(const WorldRect& parent, const Layout& layout);

    // --- input ---
    // A node that blocks input stops a touch from reaching what lies under it.
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }

    // --- components ---
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->exactType_ = component_type::Of<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        if constexpr (std::is_final_v<T>) {
            // A final type has no subclasses to find: comparing the exact type each component
            // was made as is enough, and far cheaper than a cast for the lookups made every
            // frame.
            const std::uint32_t type = component_type::Of<std::remove_cv_t<T>>();
            for (const auto& c : components_) {
                if (c->exactType_ == type) {
                    return static_cast<T*>(c.get());
                }
            }
        } else {
            for (const auto& c : components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) {
                continue;
            }
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) {
                child->GetComponentsInChildren<T>(out, includeInactive);
            }
        }
    }
    const ComponentList& Components() const { return components_; }

  private:
    friend class App;
    friend class SceneManager;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void ChangeActive(bool active);
    void PropagateActive(bool parentActive);
    void Activate();
    void Deactivate();
    void DestroyNow();  // runs OnDisable/OnDestroy of the subtree and frees it
    void RunDestroyCallbacks();
    void DetachFromParent(std::unique_ptr<Node>& out);

    NodeHost& host_;
    std::string name_;
    Node* parent_ = nullptr;
    ChildList children_;
    ComponentList components_;
    Layout layout_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool blocksInput_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

}  // namespace korvallo
