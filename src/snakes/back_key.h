#pragma once
// The device back key on a screen without its own handling: one action, checked every frame.

#include <functional>

#include "platform/component.h"

namespace korvallo::snakes {

class BackKey : public Component {
  public:
    std::function<void()> action;
    const char* TypeName() const override { return "BackKey"; }

  protected:
    void Update(float deltaTime) override;
};

}  // namespace korvallo::snakes
