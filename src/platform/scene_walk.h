#pragma once
// Walks a node tree in drawing order: to draw it, and to find what a touch reaches.

#include <vector>

#include "platform/draw_context.h"

namespace korvallo {

class Node;

// Draws the active part of the tree under `root` (root included) into `context.list`.
void DrawTree(Node& root, const DrawContext& context);

// The same drawing, with `owners[i]` the node whose component wrote `context.list`'s
// command i (for checks that report what they find by node path).
void DrawTreeTagged(Node& root, const DrawContext& context, std::vector<const Node*>& owners);

// The topmost node under `point` that takes touches (a raycast target or a blocker), or
// null. Hidden nodes, groups that do not block raycasts and clipped areas are skipped.
Node* HitTopmost(Node& root, Vec2 point);

}  // namespace korvallo
