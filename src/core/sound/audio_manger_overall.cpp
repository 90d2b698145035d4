/*
 * Moves the menus between the local track, the radio and silence. What plays is not stored here:
 * Source asks the app's radio and audio, radio first. PlayMusic stops the radio before starting
 * the track, and PlayRadio stops the track before tuning, which keeps the two apart. While a
 * station is on, the WatchRadio task waits for it to end and brings the local track back after an
 * error.
 */
#include "core/sound/audio_manger_overall.h"

#include "core/sound/radio_stations.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/radio/radio_player.h"

namespace korvallo {

namespace {

constexpr const char* kRadioWatch = "WatchRadio";

}  // namespace

void AudioMangerOverall::Start() {
    // Unlike every other switch, an absent music key counts as off: a fresh install is quiet.
    if (Store().GetInt(keys::kPlayerMusic, 0) == 1) {
        ResumeMusic();
    }
}

void AudioMangerOverall::OnDestroy() {
    // The radio belongs to the menu that tuned it: leaving the menu silences it.
    if (startedRadio_) {
        GetApp().Radio().Stop();
    }
}

void AudioMangerOverall::OnApplicationPause(bool paused) {
    if (paused) {
        // Must be read before StopAllMusic, after which there would be nothing left to remember.
        beforeBackground_ = Source();
        StopAllMusic();
        return;
    }
    const MenuMusicSource played = beforeBackground_;
    beforeBackground_ = MenuMusicSource::kNone;
    if (played == MenuMusicSource::kNone ||
        Store().GetInt(keys::kPlayerMusic, keys::kSwitchOnDefault) != 1) {
        return;
    }
    // A remembered local track skips the radio; a remembered station is tried first, and the local
    // track plays only if PlayRadio returns false.
    if (played == MenuMusicSource::kLocal || !PlayRadio()) {
        PlayMusic();
    }
}

void AudioMangerOverall::PlayMusic() {
    StopRadio();
    // A track that is already current is left running.
    if (GetApp().GetAudio().CurrentMusic() != kMusicClip) {
        GetApp().GetAudio().PlayMusic(kMusicClip);
    }
}

void AudioMangerOverall::PauseMusic() {
    if (!GetApp().GetAudio().CurrentMusic().empty()) {
        GetApp().GetAudio().StopMusic();
    }
}

void AudioMangerOverall::ResumeMusic() {
    if (!RadioActive()) {
        PlayMusic();
    }
}

bool AudioMangerOverall::RadioReachable() {
    return Net().IsReachable() && !Process().Get<RadioStations>().Empty();
}

bool AudioMangerOverall::PlayRadio() {
    // Checked before anything is stopped, so a false return leaves the music as it was. It also
    // ensures there is a current station to dereference below.
    if (!RadioReachable()) {
        return false;
    }
    App& app = GetApp();
    PauseMusic();
    app.Radio().Play(app.Process().Get<RadioStations>().Current()->url);
    startedRadio_ = true;
    // Retuning replaces the old watch, so one at most is kept. The new one starts after Play
    // because it ends as soon as the radio is inactive.
    StopTask(watch_);
    watch_ = StartTask(WatchRadio(), kRadioWatch);
    return true;
}

void AudioMangerOverall::StopRadio() {
    // The watch goes first, so a deliberate stop does not wake its fallback.
    StopTask(watch_);
    watch_ = 0;
    if (GetApp().Radio().Active()) {
        GetApp().Radio().Stop();
    }
}

void AudioMangerOverall::StopAllMusic() {
    StopRadio();
    PauseMusic();
}

MenuMusicSource AudioMangerOverall::Source() const {
    if (RadioActive()) {
        return MenuMusicSource::kRadio;
    }
    return LocalPlaying() ? MenuMusicSource::kLocal : MenuMusicSource::kNone;
}

bool AudioMangerOverall::LocalPlaying() const {
    return GetApp().GetAudio().CurrentMusic() == kMusicClip;
}

bool AudioMangerOverall::RadioActive() const {
    return GetApp().Radio().Active();
}

Task AudioMangerOverall::WatchRadio() {
    co_await WaitUntil([this] { return !GetApp().Radio().Active(); });
    App& app = GetApp();
    // The switch is read again here because it may have changed since the station was tuned.
    if (app.Radio().State() == RadioState::kError &&
        app.Store().GetInt(keys::kPlayerMusic, keys::kSwitchOnDefault) == 1) {
        app.GetLog().Write("Radio failed; local music instead");
        PlayMusic();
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
