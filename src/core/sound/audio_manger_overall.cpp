#include "core/sound/audio_manger_overall.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

void AudioMangerOverall::Start() {
    // Unlike every other switch, an absent music key counts as off: a fresh install is quiet.
    if (Store().GetInt(keys::kPlayerMusic, 0) == 1) {
        PlayMusic();
    }
}

void AudioMangerOverall::PlayMusic() {
    if (GetApp().GetAudio().CurrentMusic() != kMusicClip) {
        GetApp().GetAudio().PlayMusic(kMusicClip);
    }
}

void AudioMangerOverall::PauseMusic() {
    if (!GetApp().GetAudio().CurrentMusic().empty()) {
        GetApp().GetAudio().StopMusic();
    }
}

void AudioMangerOverall::PlayEffect(const char* clip) {
    if (Store().GetInt(keys::kPlayerSound, 1) == 1) {
        GetApp().GetAudio().PlayEffect(clip);
    }
}

AudioMangerOverall* FindAudioMangerOverall(App& app) {
    Node* root = app.Scenes().ActiveRoot();
    return root != nullptr ? root->GetComponentInChildren<AudioMangerOverall>(true) : nullptr;
}

}  // namespace korvallo
