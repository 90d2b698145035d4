#include "platform/widgets/selectable.h"

#include "platform/node.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"

namespace korvallo {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetNode());
}

void Selectable::SetTargetImage(Image& image) {
    targetNode_ = NodeRef(image.GetNode());
    hasTarget_ = true;
}

Image* Selectable::TargetImage() const {
    if (!hasTarget_) {
        return GetNode().GetComponent<Image>();
    }
    // The picture's node may have been destroyed before this control.
    Node* node = targetNode_.Get();
    return node == nullptr ? nullptr : node->GetComponent<Image>();
}

void Selectable::ApplyTint() {
    if (Image* image = TargetImage()) {
        if (!IsInteractable()) {
            image->SetStateTint(disabledColor_);
        } else if (pressed_) {
            image->SetStateTint(pressedColor_);
        } else {
            image->SetStateTint({});
        }
    }
}

void Selectable::PrepareDraw(DrawContext&) {
    // Worked out while drawing so a canvas group switched off elsewhere greys it too.
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Image* image = TargetImage()) {
        image->SetStateTint({});
    }
}

}  // namespace korvallo
