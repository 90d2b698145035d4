#pragma once
// The menus' sound player: button clicks, coins and the wheel spin on an effects source, and
// the background music, which starts only when the music switch was turned on.

#include <string>

#include "platform/component.h"

namespace korvallo {

class AudioMangerOverall : public Component {
  public:
    static constexpr const char* kMusicClip = "sounds/menu_music";

    void ButtonSoundPlay() { PlayEffect("sounds/click"); }
    void CoinSoundPlay() { PlayEffect("sounds/coin"); }
    void SpinSoundPlay() { PlayEffect("sounds/spin"); }

    // The settings panel and the radio switch the music source.
    void PlayMusic();
    void PauseMusic();

    const char* TypeName() const override { return "AudioMangerOverall"; }

  protected:
    void Start() override;

  private:
    void PlayEffect(const char* clip);
};

AudioMangerOverall* FindAudioMangerOverall(class App& app);

}  // namespace korvallo
