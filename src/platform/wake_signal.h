#pragma once
// A change that sleeping components wait for: whoever owns what they show notifies it, and
// every listener still alive wakes (see Component::Wake). Listeners that went are dropped.

#include <memory>
#include <vector>

namespace korvallo {

class Component;

class WakeSignal {
  public:
    // Wakes `listener` on every Notify from now on, for as long as it lives.
    void Listen(Component& listener);
    void Notify();

  private:
    struct Listener {
        Component* component;
        std::weak_ptr<const void> life;
    };
    std::vector<Listener> listeners_;
};

}  // namespace korvallo
