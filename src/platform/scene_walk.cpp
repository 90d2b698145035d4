/*
 * Walks a node tree depth first, parents before children, to draw it or to find the node under a
 * point. In both walks a node's enabled components first prepare its own copy of the context,
 * which then governs that node and is passed to its children, so those changes don't reach
 * siblings. Inactive and destroy-pending children are skipped with everything below them.
 */
#include "platform/scene_walk.h"

#include "platform/node.h"

namespace korvallo {

namespace {

void DrawNode(Node& node, const WorldRect& world, DrawContext context,
              std::vector<const Node*>* owners) {
    context.world = world;
    const auto& components = node.Components();
    // Preparing is a separate pass so that a later component's change to the context also affects
    // what an earlier one draws.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->Enabled()) {
            components[i]->PrepareDraw(context);
        }
    }
    if (context.alpha <= 0.0f) {
        return;  // a fully faded group draws nothing below it either
    }
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->Enabled()) {
            components[i]->Draw(context);
        }
    }
    if (owners != nullptr && context.list != nullptr) {
        // Tags the commands this node just added: with 5 tagged and 2 new, entries 5 and 6 get
        // this node. It must run before the children draw, or their commands would be credited
        // here.
        owners->resize(context.list->commands.size(), &node);
    }
    const auto& children = node.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        if (child.ActiveInHierarchy() && !child.IsDestroyPending()) {
            DrawNode(child, Node::ChildWorld(world, child.GetLayout()), context, owners);
        }
    }
}

void HitNode(Node& node, Vec2 point, HitContext context, Node*& topmost) {
    const auto& components = node.Components();
    bool target = node.BlocksInput();
    for (const auto& c : components) {
        if (c->Enabled()) {
            c->PrepareHit(context);
        }
    }
    if (context.blocksRaycasts) {
        for (const auto& c : components) {
            if (c->Enabled() && c->IsRaycastTarget()) {
                target = true;
            }
        }
        const bool insideClip = !context.clip || context.clip->Contains(point);
        if (target && insideClip && node.HitTest(point)) {
            topmost = &node;  // later in drawing order wins
        }
    }
    // Children are tried even when this node is missed, so one lying outside its parent's bounds
    // can still be hit.
    for (const auto& child : node.Children()) {
        if (child->ActiveInHierarchy() && !child->IsDestroyPending()) {
            HitNode(*child, point, context, topmost);
        }
    }
}

}  // namespace

void DrawTree(Node& root, const DrawContext& context) {
    if (root.ActiveInHierarchy()) {
        DrawNode(root, root.World(), context, nullptr);
    }
}

void DrawTreeTagged(Node& root, const DrawContext& context, std::vector<const Node*>& owners) {
    owners.clear();
    if (context.list != nullptr) {
        // Commands already in the list get null owners, which keeps owners and commands matching
        // by index.
        owners.resize(context.list->commands.size(), nullptr);
    }
    if (root.ActiveInHierarchy()) {
        DrawNode(root, root.World(), context, &owners);
    }
}

Node* HitTopmost(Node& root, Vec2 point) {
    Node* topmost = nullptr;
    if (root.ActiveInHierarchy()) {
        HitNode(root, point, HitContext{}, topmost);
    }
    return topmost;
}

}  // namespace korvallo
