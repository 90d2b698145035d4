#include "platform/wake_signal.h"

#include <algorithm>

#include "platform/component.h"

namespace korvallo {

void WakeSignal::Listen(Component& listener) {
    // Gone ones first: a new component may sit where a freed one was.
    std::erase_if(listeners_, [](const Listener& l) { return l.life.expired(); });
    const bool known = std::any_of(listeners_.begin(), listeners_.end(),
                                   [&](const Listener& l) { return l.component == &listener; });
    if (!known) {
        listeners_.push_back({&listener, listener.Lifetime()});
    }
}

void WakeSignal::Notify() {
    std::erase_if(listeners_, [](const Listener& l) { return l.life.expired(); });
    for (const Listener& l : listeners_) {
        l.component->Wake();
    }
}

}  // namespace korvallo
