/*
 * Drives the menu's spinning disk and its radio button, which share a sound player, the
 * process-wide station list and the stored music switch. The disk picks between radio and local
 * track: Awake starts the local track or holds it back, and Start then tunes the station if one is
 * reachable. The button polls in Update and redraws through Refresh when the radio's change count
 * or the connection differs from what it last drew. Button actions that reach the sound player
 * also end in Refresh, so text and icon follow at once.
 */
#include "shell/radio_controls.h"

#include "core/sound/audio_manger_overall.h"
#include "core/sound/radio_stations.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/radio/radio_player.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr const char* kPlayingLocal = "Playing Local Music";
constexpr const char* kTurnOnMusic = "Turn on Music from Settings :)";
constexpr const char* kNoInternet = "Internet Not Connected";
constexpr const char* kNoStation = "No radio station set";
constexpr double kToastSeconds = 2.0;

// An absent key counts as kSwitchOnDefault here but as off in MusicChosen, so the two can disagree
// until a value is stored.
bool MusicSwitchOn(const SettingsStore& store) {
    return store.GetInt(keys::kPlayerMusic, keys::kSwitchOnDefault) == 1;
}

// The menu starts music by itself only when the player turned it on: like the menu music,
// an absent key is off here, so a fresh install opens quietly.
bool MusicChosen(const SettingsStore& store) {
    return store.GetInt(keys::kPlayerMusic, 0) == 1;
}

const RadioStation* Station(ProcessValues& values) {
    return values.Get<RadioStations>().Current();
}

}  // namespace

// A missing station is answered before the radio's state is looked at. Only the stopped state
// falls through to the last line, where the connection decides the wording.
std::string RadioStatusText(App& app) {
    const RadioStation* station = Station(app.Process());
    if (station == nullptr) {
        return kNoStation;
    }
    const RadioPlayer& radio = app.Radio();
    switch (radio.State()) {
        case RadioState::kConnecting:
            return "Tuning in...";
        case RadioState::kPlaying:
            return "On air";
        case RadioState::kError:
            return "Station not answering";
        case RadioState::kStopped:
            break;
    }
    return app.Net().IsReachable() ? "Radio off" : "Radio needs the internet";
}

// --- the disk ---

bool RadioDiskManger::Spinning() const {
    return audiomanager != nullptr && audiomanager->Source() != MenuMusicSource::kNone;
}

// Frames are needed only while the disk both turns and is visible in the hierarchy.
bool RadioDiskManger::NeedsEveryFrame() const {
    return Spinning() && disk != nullptr && disk->ActiveInHierarchy();
}

// Start relies on this step having run: with music chosen and a station reachable, the local track
// is held back here so that it does not sound under the radio.
void RadioDiskManger::Awake() {
    if (audiomanager == nullptr) {
        return;
    }
    if (audiomanager->RadioReachable() && MusicChosen(Store())) {
        audiomanager->PauseMusic();  // the station takes over once the menu has started
    } else if (MusicChosen(Store())) {
        audiomanager->PlayMusic();
    }
}

void RadioDiskManger::Start() {
    if (audiomanager == nullptr) {
        return;
    }
    // Only a reachable station with the music on is tuned; without one the local track
    // the wake step started stays alone.
    if (audiomanager->RadioReachable()) {
        if (MusicChosen(Store())) {
            audiomanager->PlayRadio();
        } else {
            audiomanager->StopRadio();
        }
    }
}

void RadioDiskManger::Update(float /*deltaTime*/) {
    if (disk != nullptr && Spinning()) {
        // The step is per call and ignores the elapsed time, so a full turn takes 180 updates,
        // whatever the frame rate.
        disk->SetRotation(disk->GetLayout().rotation - kDegreesPerFrame);
    }
}

// With a station reachable, what sounds now decides the direction: silence turns the music on,
// while any source, even the local track, turns it off. The choice is stored so the next menu
// start follows it.
void RadioDiskManger::ToggleMusic() {
    if (audiomanager == nullptr) {
        return;
    }
    if (audiomanager->RadioReachable()) {
        if (!Spinning()) {
            Store().SetInt(keys::kPlayerMusic, 1);
            audiomanager->PlayRadio();
        } else {
            Store().SetInt(keys::kPlayerMusic, 0);
            audiomanager->StopRadio();
        }
        // Runs for both directions, so the local track is silent whether the radio was just
        // started or stopped.
        audiomanager->PauseMusic();
        return;
    }
    if (MusicSwitchOn(Store())) {
        if (audiomanager->LocalPlaying()) {
            Store().SetInt(keys::kPlayerMusic, 0);
            audiomanager->PauseMusic();
        } else {
            GetToasts().ShowInApp(kPlayingLocal, kToastSeconds, ToastPosition::kBottomCenter);
            audiomanager->PlayMusic();  // stops the radio first
        }
    } else {
        GetToasts().ShowInApp(kTurnOnMusic, kToastSeconds, ToastPosition::kBottomCenter);
        audiomanager->PauseMusic();
    }
}

// --- the radio button ---

int RadioPlayerManager::status() const {
    return GetApp().Radio().Active() ? 1 : 0;
}

void RadioPlayerManager::Start() {
    if (!Net().IsReachable()) {
        StopRadio();
    }
    Refresh();
}

// The station choice is not watched here; Step has to call Refresh itself.
void RadioPlayerManager::Update(float /*deltaTime*/) {
    App& app = GetApp();
    const bool reachable = app.Net().IsReachable();
    if (app.Radio().Changes() != seenChanges_ || reachable != seenReachable_) {
        Refresh();
    }
}

void RadioPlayerManager::Refresh() {
    App& app = GetApp();
    // Both values are recorded before drawing, so Update stays idle until one of them moves again.
    seenChanges_ = app.Radio().Changes();
    seenReachable_ = app.Net().IsReachable();
    const RadioStation* station = Station(app.Process());
    if (stationText != nullptr) {
        stationText->SetText(station != nullptr ? station->name : "Radio");
    }
    if (statusText != nullptr) {
        statusText->SetText(RadioStatusText(app));
    }
    if (buttonIcon != nullptr) {
        buttonIcon->SetSprite(status() == 1 ? stopIcon : playIcon);
    }
}

void RadioPlayerManager::RadioButtonPressed() {
    if (!Net().IsReachable()) {
        GetToasts().ShowPlatform(kNoInternet, true);
        return;
    }
    if (status() == 1) {
        StopRadio();
    } else {
        Playradio();
    }
}

void RadioPlayerManager::StopRadio() {
    if (audiomanager != nullptr) {
        audiomanager->StopRadio();
    }
    Refresh();
}

// The checks run in order and only the first failure is reported: connection, then station, then
// music switch. With no connection and no station, the player hears only about the connection.
void RadioPlayerManager::Playradio() {
    if (audiomanager == nullptr) {
        return;
    }
    if (!Net().IsReachable()) {
        GetToasts().ShowPlatform(kNoInternet, true);
    } else if (Station(Process()) == nullptr) {
        GetToasts().ShowInApp(kNoStation, kToastSeconds, ToastPosition::kBottomCenter);
    } else if (!MusicSwitchOn(Store())) {
        // The radio is music: with the music switch off it stays silent.
        GetToasts().ShowInApp(kTurnOnMusic, kToastSeconds, ToastPosition::kBottomCenter);
    } else {
        audiomanager->PlayRadio();
    }
    Refresh();
}

// The selection moves even when the radio is off, and then only the label changes.
void RadioPlayerManager::Step(int by) {
    Process().Get<RadioStations>().Step(by);
    if (audiomanager != nullptr && audiomanager->RadioActive()) {
        audiomanager->PlayRadio();  // the next station at once
    }
    Refresh();
}

void RadioPlayerManager::NextRadio() {
    Step(1);
}

void RadioPlayerManager::PreviousRadio() {
    Step(-1);
}

}  // namespace korvallo
