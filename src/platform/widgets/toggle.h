#pragma once
// An on/off switch: a tap flips it, an optional check-mark node shows while it is on, and
// toggles sharing a ToggleGroup keep at most one on.

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/node_ref.h"
#include "platform/widgets/selectable.h"

namespace korvallo {

class ToggleGroup;

class Toggle : public Selectable {
  public:
    Toggle() = default;
    explicit Toggle(bool isOn) : isOn_(isOn) {}
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    // Setting the same value again does nothing; `notify` false changes it silently.
    void SetIsOn(bool on, bool notify = true);

    // The named action run with the new value, as a button's handler.
    void SetHandler(std::string handlerName, std::function<void(bool)> action,
                    std::string owner = {});
    // A second, unnamed listener run after the handler.
    void SetOnValueChanged(std::function<void(bool)> listener) { listener_ = std::move(listener); }

    // Shown while on, hidden while off.
    void SetGraphic(Node& graphic);
    // Joins a group (null leaves it). Joining while on switches the group's others off.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    // A tap: flips it when interactable and shown; in a group that must keep one on,
    // tapping the one that is on leaves it on.
    void Click();

    void OnPointerClick(const PointerEventData& data) override;
    const char* TypeName() const override { return "Toggle"; }

  protected:
    void OnEnable() override;

  private:
    friend class ToggleGroup;
    void RefreshGraphic();

    bool isOn_ = false;
    std::function<void(bool)> action_;
    std::function<void(bool)> listener_;
    NodeRef graphic_;
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
  public:
    explicit ToggleGroup(bool allowSwitchOff = false) : allowSwitchOff_(allowSwitchOff) {}
    ~ToggleGroup() override;

    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    // The member that is on, or null.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Members() const { return members_; }

    const char* TypeName() const override { return "ToggleGroup"; }

  private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnOthersOff(Toggle& keep, bool notify);

    std::vector<Toggle*> members_;
    bool allowSwitchOff_ = false;
};

}  // namespace korvallo
