#pragma once
// A weak handle on the owner of a stored callback: whoever keeps the callback (a service, a
// delayed answer) checks the token first and drops the callback, never calls it, once the
// owner is gone.

#include <memory>

namespace korvallo {

class Component;

class LivenessToken {
  public:
    // The token of nobody: never alive, so a callback stored without an owner never runs.
    LivenessToken() = default;
    // Alive while `owner` exists and neither its node nor an ancestor is being destroyed (a
    // panel destroyed this frame, a screen being unloaded).
    static LivenessToken Of(const Component& owner);
    // Alive while someone holds `owner` (for owners that are not components).
    static LivenessToken Of(const std::shared_ptr<const void>& owner);

    bool Alive() const;

  private:
    std::weak_ptr<const void> life_;
    const Component* component_ = nullptr;
};

}  // namespace korvallo
