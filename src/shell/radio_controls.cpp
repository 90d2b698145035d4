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

bool MusicSwitchOn(App& app) {
    return app.Store().GetInt(keys::kPlayerMusic, keys::kSwitchOnDefault) == 1;
}

// The menu starts music by itself only when the player turned it on: like the menu music,
// an absent key is off here, so a fresh install opens quietly.
bool MusicChosen(App& app) {
    return app.Store().GetInt(keys::kPlayerMusic, 0) == 1;
}

const RadioStation* Station(App& app) {
    return app.Process().Get<RadioStations>().Current();
}

}  // namespace

std::string RadioStatusText(App& app) {
    const RadioStation* station = Station(app);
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

bool RadioDiskManger::NeedsEveryFrame() const {
    return Spinning() && disk != nullptr && disk->ActiveInHierarchy();
}

void RadioDiskManger::Awake() {
    if (audiomanager == nullptr) {
        return;
    }
    App& app = GetApp();
    if (audiomanager->RadioReachable() && MusicChosen(app)) {
        audiomanager->PauseMusic();  // the station takes over once the menu has started
    } else if (MusicChosen(app)) {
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
        if (MusicChosen(GetApp())) {
            audiomanager->PlayRadio();
        } else {
            audiomanager->StopRadio();
        }
    }
}

void RadioDiskManger::Update(float /*deltaTime*/) {
    if (disk != nullptr && Spinning()) {
        disk->SetRotation(disk->GetLayout().rotation - kDegreesPerFrame);
    }
}

void RadioDiskManger::ToggleMusic() {
    if (audiomanager == nullptr) {
        return;
    }
    App& app = GetApp();
    if (audiomanager->RadioReachable()) {
        if (!Spinning()) {
            app.Store().SetInt(keys::kPlayerMusic, 1);
            audiomanager->PlayRadio();
        } else {
            app.Store().SetInt(keys::kPlayerMusic, 0);
            audiomanager->StopRadio();
        }
        audiomanager->PauseMusic();
        return;
    }
    if (MusicSwitchOn(app)) {
        if (audiomanager->LocalPlaying()) {
            app.Store().SetInt(keys::kPlayerMusic, 0);
            audiomanager->PauseMusic();
        } else {
            app.GetToasts().ShowInApp(kPlayingLocal, kToastSeconds, ToastPosition::kBottomCenter);
            audiomanager->PlayMusic();  // stops the radio first
        }
    } else {
        app.GetToasts().ShowInApp(kTurnOnMusic, kToastSeconds, ToastPosition::kBottomCenter);
        audiomanager->PauseMusic();
    }
}

// --- the radio button ---

int RadioPlayerManager::status() const {
    return GetApp().Radio().Active() ? 1 : 0;
}

void RadioPlayerManager::Start() {
    if (!GetApp().Net().IsReachable()) {
        StopRadio();
    }
    Refresh();
}

void RadioPlayerManager::Update(float /*deltaTime*/) {
    App& app = GetApp();
    const bool reachable = app.Net().IsReachable();
    if (app.Radio().Changes() != seenChanges_ || reachable != seenReachable_) {
        Refresh();
    }
}

void RadioPlayerManager::Refresh() {
    App& app = GetApp();
    seenChanges_ = app.Radio().Changes();
    seenReachable_ = app.Net().IsReachable();
    const RadioStation* station = Station(app);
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
    if (!GetApp().Net().IsReachable()) {
        GetApp().GetToasts().ShowPlatform(kNoInternet, true);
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

void RadioPlayerManager::Playradio() {
    App& app = GetApp();
    if (audiomanager == nullptr) {
        return;
    }
    if (!app.Net().IsReachable()) {
        app.GetToasts().ShowPlatform(kNoInternet, true);
    } else if (Station(app) == nullptr) {
        app.GetToasts().ShowInApp(kNoStation, kToastSeconds, ToastPosition::kBottomCenter);
    } else if (!MusicSwitchOn(app)) {
        // The radio is music: with the music switch off it stays silent.
        app.GetToasts().ShowInApp(kTurnOnMusic, kToastSeconds, ToastPosition::kBottomCenter);
    } else {
        audiomanager->PlayRadio();
    }
    Refresh();
}

void RadioPlayerManager::Step(int by) {
    App& app = GetApp();
    app.Process().Get<RadioStations>().Step(by);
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
