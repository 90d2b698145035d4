#include "platform/widgets/button.h"

namespace korvallo {

void Button::SetHandler(std::string handlerName, std::function<void()> action, std::string owner) {
    SetHandlerName(std::move(handlerName), std::move(owner));
    action_ = std::move(action);
}

void Button::Click() {
    if (!action_ || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // The action may rebind this very button; run a copy so the one executing stays alive.
    const std::function<void()> action = action_;
    action();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace korvallo
