#pragma once
// The menus' sound player: button clicks, coins and the wheel spin on an effects source, and
// the one place that knows which music plays, the local track or the radio. Every music
// switch of the menus goes through it, so the two never sound together and "off" silences
// both.

#include <string>

#include "platform/component.h"

namespace korvallo {

enum class MenuMusicSource { kNone, kLocal, kRadio };

class AudioMangerOverall : public Component {
  public:
    static constexpr const char* kMusicClip = "sounds/menu_music";

    void ButtonSoundPlay() { PlayEffect("sounds/click"); }
    void CoinSoundPlay() { PlayEffect("sounds/coin"); }
    void SpinSoundPlay() { PlayEffect("sounds/spin"); }

    // The local track; the radio stops first.
    void PlayMusic();
    // Pauses the local track only.
    void PauseMusic();
    // The music switch went on: whatever plays keeps playing, else the local track starts.
    void ResumeMusic();
    // The current station in place of the local track; false (nothing changes) when there is
    // no station or no connection.
    bool PlayRadio();
    void StopRadio();
    // The music switch went off: neither plays.
    void StopAllMusic();

    MenuMusicSource Source() const;
    bool LocalPlaying() const;
    // Connecting to or playing a station.
    bool RadioActive() const;
    // There is a station to tune to and a connection to reach it.
    bool RadioReachable();

    const char* TypeName() const override { return "AudioMangerOverall"; }

  protected:
    void Start() override;
    void OnDestroy() override;
    // In the background nothing plays: the station is let go (a live stream cannot wait) and
    // the local track stops. Back in front, what played comes back if the music switch is
    // still on, the local track standing in for a station that cannot be reached now.
    void OnApplicationPause(bool paused) override;

  private:
    void PlayEffect(const char* clip);
    // When the station fails, the local track takes over if the music switch is on.
    Task WatchRadio();

    bool startedRadio_ = false;
    TaskId watch_ = 0;
    MenuMusicSource beforeBackground_ = MenuMusicSource::kNone;
};

AudioMangerOverall* FindAudioMangerOverall(class App& app);

}  // namespace korvallo
