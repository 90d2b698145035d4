#include "platform/liveness.h"

#include "platform/component.h"

namespace korvallo {

LivenessToken LivenessToken::Of(const Component& owner) {
    LivenessToken token;
    token.life_ = owner.Lifetime();
    token.component_ = &owner;
    return token;
}

LivenessToken LivenessToken::Of(const std::shared_ptr<const void>& owner) {
    LivenessToken token;
    token.life_ = owner;
    return token;
}

bool LivenessToken::Alive() const {
    if (life_.expired()) {
        return false;
    }
    // The weak pointer keeps `component_` valid: it expires when the component is freed.
    return component_ == nullptr || !component_->BeingDestroyed();
}

}  // namespace korvallo
