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
        const Color tint = !IsInteractable() ? disabledColor_ : pressed_ ? pressedColor_ : Color{};
        image->SetStateTint(tint);
        tinted_ = !(tint == Color{});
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
    // Only a tint this control gave is taken back: most controls hidden (a whole screen
    // going, a panel closing) were never drawn pressed or greyed, and need no look for their
    // picture.
    if (tinted_) {
        tinted_ = false;
        if (Image* image = TargetImage()) {
            image->SetStateTint({});
        }
    }
}

}  // namespace korvallo
