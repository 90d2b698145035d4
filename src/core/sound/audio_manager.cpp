/*
 * Plays a match's sounds by cue. Each cue has a slot holding its clip name and the effect found
 * for it; SetClip fills the name, and the first play looks the effect up and keeps it. Play and
 * PlayResult both check the sound switch first and differ only for a cue without a clip: Play
 * stays silent, PlayResult logs it.
 */
#include "core/sound/audio_manager.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

const char* AudioManager::MatchClip(MatchCue cue) {
    switch (cue) {
        case MatchCue::kButtonClick:
            return "sounds/click";
        case MatchCue::kDiceRoll:
            return "sounds/dice_roll";
        case MatchCue::kTurnChange:
            return "sounds/turn";
        case MatchCue::kTokenMove:
            return "sounds/pawn_step";
        case MatchCue::kWin:
            return "sounds/pawn_home";
        case MatchCue::kKill:
            return "sounds/pawn_kill";
        case MatchCue::kCoin:
            return "sounds/coin";
        case MatchCue::kGameWin:
            return "sounds/game_win";
        case MatchCue::kGameLose:
            return "sounds/game_lose";
        case MatchCue::kMessageSent:
            return "sounds/message_send";
        case MatchCue::kOtherMessage:
            return "sounds/message_receive";
    }
    return "";
}

AudioManager& AudioManager::AddWithMatchClips(Node& node) {
    AudioManager& player = node.AddComponent<AudioManager>();
    // Relies on the cues counting up from 0 with kOtherMessage last. A cue added after that one
    // would fall outside kMatchCues and the slots.
    for (int i = 0; i < kMatchCues; ++i) {
        const auto cue = static_cast<MatchCue>(i);
        player.SetClip(cue, MatchClip(cue));
    }
    return player;
}

void AudioManager::SetClip(MatchCue cue, std::optional<std::string> clip) {
    Cue& slot = cues_[static_cast<std::size_t>(cue)];
    slot.clip = std::move(clip);
    // Drops the effect found for the former clip; otherwise the next play would still use it.
    slot.effect = {};
}

const Audio::Effect* AudioManager::CueEffect(MatchCue cue) {
    Cue& slot = cues_[static_cast<std::size_t>(cue)];
    if (!slot.clip) {
        return nullptr;
    }
    // A lookup that finds nothing is tried again at the next play. The pointer returned is into
    // the slot, so a later SetClip changes what it points to.
    if (!slot.effect.Known()) {
        slot.effect = GetApp().GetAudio().FindEffect(*slot.clip);
    }
    return &slot.effect;
}

bool AudioManager::SoundOn() const {
    // The first call reads the switch and starts the watch, which reruns the same read when the
    // key changes. Reading before watching makes the first answer right without waiting for a
    // change; an absent key counts as on.
    if (!soundSwitch_.Watching()) {
        auto read = [this] { soundOn_ = Store().GetInt(keys::kPlayerSound, 1) == 1; };
        read();
        soundSwitch_ = Store().Watch(keys::kPlayerSound, read);
    }
    return soundOn_;
}

void AudioManager::Play(MatchCue cue) {
    if (!SoundOn()) {
        return;
    }
    if (const Audio::Effect* effect = CueEffect(cue)) {
        GetApp().GetAudio().PlayEffect(*effect);
    }
}

void AudioManager::PlayResult(MatchCue cue) {
    if (!SoundOn()) {
        return;
    }
    const Audio::Effect* effect = CueEffect(cue);
    if (effect == nullptr) {
        GetLog().Write("Null Audio Clip");
        return;
    }
    GetApp().GetAudio().PlayEffect(*effect);
}

AudioManager* FindAudioManager(App& app) {
    Node* root = app.Scenes().ActiveRoot();
    return root != nullptr ? root->GetComponentInChildren<AudioManager>(true) : nullptr;
}

}  // namespace korvallo
