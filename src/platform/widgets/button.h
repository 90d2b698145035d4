#pragma once
// A pressable control: its action runs when a finger lifts over the same button it
// pressed, and it records the handler name automation lists and presses.

#include <functional>
#include <string>

#include "platform/widgets/selectable.h"

namespace korvallo {

class Button : public Selectable {
  public:
    Button() = default;

    // Replaces the action; `handlerName` is how automation names it ("RollDice(0)"), and
    // `owner` the component it belongs to, for picking one where two share a name.
    void SetHandler(std::string handlerName, std::function<void()> action, std::string owner = {});
    bool HasAction() const { return static_cast<bool>(action_); }

    // Runs the action when the button is interactable and shown. Automation's `press` checks
    // first that nothing covers it; this does not.
    void Click();

    void OnPointerClick(const PointerEventData& data) override;
    const char* TypeName() const override { return "Button"; }

  private:
    std::function<void()> action_;
};

}  // namespace korvallo
