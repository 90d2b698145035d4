#include "core/sound/audio_manager.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

AudioManager& AudioManager::AddWithMatchClips(Node& node) {
    AudioManager& player = node.AddComponent<AudioManager>();
    player.SetClip(MatchCue::kButtonClick, "sounds/click");
    player.SetClip(MatchCue::kDiceRoll, "sounds/dice_roll");
    player.SetClip(MatchCue::kTurnChange, "sounds/turn");
    player.SetClip(MatchCue::kTokenMove, "sounds/pawn_step");
    player.SetClip(MatchCue::kWin, "sounds/pawn_home");
    player.SetClip(MatchCue::kKill, "sounds/pawn_kill");
    player.SetClip(MatchCue::kCoin, "sounds/coin");
    player.SetClip(MatchCue::kMessageSent, "sounds/message_send");
    player.SetClip(MatchCue::kOtherMessage, "sounds/message_receive");
    return player;
}

void AudioManager::SetClip(MatchCue cue, std::optional<std::string> clip) {
    if (clip) {
        clips_[cue] = std::move(*clip);
    } else {
        clips_.erase(cue);
    }
}

bool AudioManager::SoundOn() const {
    return GetApp().Store().GetInt(keys::kPlayerSound, 1) == 1;
}

void AudioManager::Play(MatchCue cue) {
    if (!SoundOn()) {
        return;
    }
    auto it = clips_.find(cue);
    if (it != clips_.end()) {
        GetApp().GetAudio().PlayEffect(it->second);
    }
}

void AudioManager::PlayResult(MatchCue cue) {
    if (!SoundOn()) {
        return;
    }
    auto it = clips_.find(cue);
    if (it == clips_.end()) {
        GetApp().GetLog().Write("Null Audio Clip");
        return;
    }
    GetApp().GetAudio().PlayEffect(it->second);
}

AudioManager* FindAudioManager(App& app) {
    Node* root = app.Scenes().ActiveRoot();
    return root != nullptr ? root->GetComponentInChildren<AudioManager>(true) : nullptr;
}

}  // namespace korvallo
