/*
 * Folds a group's alpha and touch blocking into the contexts handed to it, and decides by a walk
 * up the tree whether controls may act.
 */
#include "platform/widgets/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "platform/draw_context.h"
#include "platform/node.h"

namespace korvallo {

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would return NaN unchanged, and the multiplication in PrepareDraw would then
    // spread it into context.alpha.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group != nullptr && group->Enabled() && !group->interactable_) {
                return false;
            }
        }
    }
    return true;
}

void CanvasGroup::PrepareDraw(DrawContext& context) {
    context.alpha *= alpha_;
}

void CanvasGroup::PrepareHit(HitContext& context) {
    // The flag is only ever cleared here, so a blocking group cannot undo what another one
    // switched off.
    if (!blocksRaycasts_) {
        context.blocksRaycasts = false;
    }
}

}  // namespace korvallo
