/*
 * Flips an on/off value and passes it on to a check-mark node, a group and up to two callbacks. A
 * tap goes through Click, which applies the interactable and group rules, to SetIsOn, which makes
 * the change without asking them. Toggle and group hold raw pointers to each other, so each one's
 * destructor clears the other side.
 */
#include "platform/widgets/toggle.h"

#include <algorithm>

#include "platform/node.h"

namespace korvallo {

Toggle::~Toggle() {
    SetGroup(nullptr);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    isOn_ = on;
    RefreshGraphic();
    // The new value is already stored here. The others are set to off, which never enters this
    // branch, so the calls do not loop back; their callbacks run before this toggle's own.
    if (on && group_ != nullptr) {
        group_->TurnOthersOff(*this, notify);
    }
    if (!notify) {
        return;
    }
    // Copies: a callback may rebind this toggle while it runs.
    if (const auto action = action_) {
        action(on);
    }
    if (const auto listener = listener_) {
        listener(on);
    }
}

void Toggle::SetHandler(std::string handlerName, std::function<void(bool)> action,
                        std::string owner) {
    SetHandlerName(std::move(handlerName), std::move(owner));
    action_ = std::move(action);
}

void Toggle::SetGraphic(Node& graphic) {
    graphic_ = NodeRef(graphic);
    RefreshGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) {
        return;
    }
    if (group_ != nullptr) {
        group_->Remove(*this);
    }
    group_ = group;
    if (group_ != nullptr) {
        group_->Add(*this);
        if (isOn_) {
            // The newcomer wins, and the member that was on goes off without running its
            // callbacks.
            group_->TurnOthersOff(*this, false);
        }
    }
}

void Toggle::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (isOn_ && group_ != nullptr && !group_->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Click();
}

void Toggle::OnEnable() {
    RefreshGraphic();
}

void Toggle::RefreshGraphic() {
    if (Node* graphic = graphic_.Get()) {
        graphic->SetActive(isOn_);
    }
}

ToggleGroup::~ToggleGroup() {
    // Without this, a toggle outliving its group would call Remove on a dead object from its own
    // destructor.
    for (Toggle* t : members_) {
        t->group_ = nullptr;
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : members_) {
        if (t->IsOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(members_.begin(), members_.end(), &toggle) == members_.end()) {
        members_.push_back(&toggle);
    }
}

void ToggleGroup::Remove(Toggle& toggle) {
    members_.erase(std::remove(members_.begin(), members_.end(), &toggle), members_.end());
}

void ToggleGroup::TurnOthersOff(Toggle& keep, bool notify) {
    // A copy: a member's callback may leave the group.
    const std::vector<Toggle*> members = members_;
    for (Toggle* t : members) {
        if (t != &keep && t->IsOn() &&
            std::find(members_.begin(), members_.end(), t) != members_.end()) {
            t->SetIsOn(false, notify);
        }
    }
}

}  // namespace korvallo
