#pragma once
// Whether the screen must stay on (during a match); the window adapter listens and turns
// the screen saver off and on.

#include <functional>
#include <utility>

namespace korvallo {

class KeepAwake {
  public:
    void Set(bool on) {
        if (on == on_) {
            return;
        }
        on_ = on;
        if (listener_) {
            listener_(on_);
        }
    }
    bool IsOn() const { return on_; }
    // Hears every change from now on; the current state is passed at once.
    void Listen(std::function<void(bool)> listener) {
        listener_ = std::move(listener);
        if (listener_) {
            listener_(on_);
        }
    }

  private:
    bool on_ = false;
    std::function<void(bool)> listener_;
};

}  // namespace korvallo
