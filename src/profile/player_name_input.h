#pragma once
// The name panel's field: a typed name signs the player in; an empty one is refused.

#include <functional>
#include <string>

#include "platform/component.h"

namespace korvallo {

class InputField;
class Node;

class PlayerNameInputField : public Component {
  public:
    static constexpr const char* kEmptyName = "Please Write Your Name";

    InputField* field = nullptr;
    Node* namePanel = nullptr;
    Node* modePanel = nullptr;  // shown once a name is accepted
    // The menu shows the accepted name (it is stored already).
    std::function<void(const std::string&)> onNameSet;

    // The OK button: stores the field's text as "PlayerName" once it is made plain text of
    // at most the field's length; nothing left of it is refused with a toast.
    void setname();
    // Stores `value` the same way; false (and a log line) when nothing is left of it.
    bool SetPlayerName(const std::string& value);

    const char* TypeName() const override { return "PlayerNameInputField"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    // The field starts with the stored name, so the panel edits it.
    void OnEnable() override;
    // Closing the name panel takes the banners shown with it.
    void OnDisable() override;
};

}  // namespace korvallo
