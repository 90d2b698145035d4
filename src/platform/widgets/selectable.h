#pragma once
// What buttons, toggles and input fields share: the interactable flag, the pressed and
// greyed tints of their picture, and the name of the handler automation lists and presses.

#include <string>

#include "platform/component.h"
#include "platform/draw_context.h"
#include "platform/geometry.h"
#include "platform/widgets/node_ref.h"

namespace korvallo {

class Image;

class Selectable : public Component, public PointerTarget {
  public:
    bool HasFrameCalls() const override { return false; }
    static constexpr Color kDefaultPressedColor{200, 200, 200, 255};
    static constexpr Color kDefaultDisabledColor{200, 200, 200, 128};

    // The control's own flag; see IsInteractable for what actually decides.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool Interactable() const { return interactable_; }
    // Its own flag and every enclosing canvas group allow it.
    bool IsInteractable() const;

    // The picture that shows the pressed and greyed states; by default the node's own Image.
    void SetTargetImage(Image& image);
    Image* TargetImage() const;
    void SetPressedColor(Color color) { pressedColor_ = color; }
    void SetDisabledColor(Color color) { disabledColor_ = color; }
    bool IsPressed() const { return pressed_; }

    // e.g. "RollDice(0)", "Show(SettingsPanel)".
    const std::string& HandlerName() const { return handlerName_; }
    // The component type the handler belongs to ("OfflineGameController"), or empty.
    std::string OwnerName() const { return ownerName_; }

    // A control takes the touch even when it cannot act on it, so nothing under it does.
    bool IsRaycastTarget() const override { return true; }
    void PrepareDraw(DrawContext& context) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

  protected:
    Selectable() = default;
    void SetHandlerName(std::string name, std::string owner) {
        handlerName_ = std::move(name);
        ownerName_ = std::move(owner);
    }
    void OnDisable() override;

  private:
    void ApplyTint();

    NodeRef targetNode_;
    bool hasTarget_ = false;
    Color pressedColor_ = kDefaultPressedColor;
    Color disabledColor_ = kDefaultDisabledColor;
    std::string handlerName_;
    std::string ownerName_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool tinted_ = false;  // its picture shows a state tint this control gave it
};

}  // namespace korvallo
