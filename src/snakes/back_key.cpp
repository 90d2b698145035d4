/*
 * Runs the action on a back press; an empty one, which would throw when called, is skipped.
 */
#include "snakes/back_key.h"

#include "platform/app.h"

namespace korvallo::snakes {

void BackKey::Update(float /*deltaTime*/) {
    if (action && Input().BackPressed()) {
        action();
    }
}

}  // namespace korvallo::snakes
