/*
 * Plays an effect only if the sound setting reads exactly 1, so other stored numbers silence it
 * too.
 */
#include "snakes/sound_cue.h"

#include "core/store_keys.h"
#include "platform/app.h"

namespace korvallo::snakes {

void PlayCue(App& app, const char* clip) {
    if (app.Store().GetInt(keys::kPlayerSound, keys::kSwitchOnDefault) == 1) {
        app.GetAudio().PlayEffect(clip);
    }
}

}  // namespace korvallo::snakes
