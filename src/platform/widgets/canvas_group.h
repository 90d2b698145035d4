#pragma once
// Fades a node and everything under it, and can switch off its touches or its controls.

#include "platform/component.h"

namespace korvallo {

class Node;

class CanvasGroup : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    CanvasGroup() = default;
    explicit CanvasGroup(float alpha) { SetAlpha(alpha); }

    void SetAlpha(float alpha);  // clamped to 0..1
    float Alpha() const { return alpha_; }
    // Controls under a non-interactable group still swallow touches but do nothing.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool Interactable() const { return interactable_; }
    // When off, touches pass through the group to whatever lies under it.
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }

    // Whether every enabled group on the node and its ancestors lets controls work.
    static bool AllowsInteraction(const Node& node);

    void PrepareDraw(DrawContext& context) override;
    void PrepareHit(HitContext& context) override;
    const char* TypeName() const override { return "CanvasGroup"; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace korvallo
