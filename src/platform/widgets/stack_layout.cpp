/*
 * Places a node's active children in order behind a running cursor that starts at the padding and
 * grows by each child's scaled length, then gives the node that total length if asked to.
 */
#include "platform/widgets/stack_layout.h"

#include "platform/node.h"

namespace korvallo {

void StackLayout::Apply() {
    Node& node = GetNode();
    const bool vertical = direction_ == StackDirection::kVertical;
    float cursor = padding_;
    bool any = false;
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyPending()) {
            continue;
        }
        // The gap is added before every placed child but the first, so hidden ones leave none:
        // padding 10, spacing 5 and lengths 40 and 60 give positions 10 and 55 and a total of 125.
        if (any) {
            cursor += spacing_;
        }
        any = true;
        Layout& l = child->GetLayout();
        if (vertical) {
            l.anchorMin.y = l.anchorMax.y = 0.0f;
            l.pivot.y = 0.0f;
            l.position.y = cursor;
            cursor += l.size.y * l.scale.y;
        } else {
            l.anchorMin.x = l.anchorMax.x = 0.0f;
            l.pivot.x = 0.0f;
            l.position.x = cursor;
            cursor += l.size.x * l.scale.x;
        }
    }
    cursor += padding_;
    if (!fitContent_) {
        return;
    }
    Layout& own = node.GetLayout();
    // A node stretched along the axis gets its length from its parent, so it is left alone.
    if (vertical && own.anchorMin.y == own.anchorMax.y) {
        own.size.y = cursor;
    } else if (!vertical && own.anchorMin.x == own.anchorMax.x) {
        own.size.x = cursor;
    }
}

}  // namespace korvallo
