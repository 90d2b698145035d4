#pragma once
// The match screen's sound player: the named cues the engine, the screen and the chat play.
// Every cue follows the sound switch as it stands when the cue plays, so switching sound off
// silences everything at once.

#include <array>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/store/store_watchers.h"

namespace korvallo {

enum class MatchCue {
    kButtonClick,
    kDiceRoll,
    kTurnChange,
    kTokenMove,
    kWin,
    kKill,
    kCoin,
    kGameWin,
    kGameLose,
    kMessageSent,
    kOtherMessage,
};
inline constexpr int kMatchCues = static_cast<int>(MatchCue::kOtherMessage) + 1;

class AudioManager : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    // Every cue with the clip a match screen plays for it.
    static AudioManager& AddWithMatchClips(class Node& node);
    // The clip the match screen configures for `cue`.
    static const char* MatchClip(MatchCue cue);

    void SetClip(MatchCue cue, std::optional<std::string> clip);

    void ButtonclickSound() { Play(MatchCue::kButtonClick); }
    void DiceRoll() { Play(MatchCue::kDiceRoll); }
    void TurnChange() { Play(MatchCue::kTurnChange); }
    void TokenMove() { Play(MatchCue::kTokenMove); }
    void WinSoundPlay() { Play(MatchCue::kWin); }
    void KillSoundPlay() { Play(MatchCue::kKill); }
    void CoinSoundPlay() { Play(MatchCue::kCoin); }
    void GameWinSoundPlay() { PlayResult(MatchCue::kGameWin); }
    void GameLoseSoundPlay() { PlayResult(MatchCue::kGameLose); }
    void MessageSendplay() { Play(MatchCue::kMessageSent); }
    void otherMessageSendplay() { Play(MatchCue::kOtherMessage); }

    const char* TypeName() const override { return "AudioManager"; }

  private:
    bool SoundOn() const;
    // The cue's clip ready to play, or null for a cue without one.
    const Audio::Effect* CueEffect(MatchCue cue);
    void Play(MatchCue cue);
    void PlayResult(MatchCue cue);

    struct Cue {
        std::optional<std::string> clip;
        // The clip as the app's audio knows it, found at the first play.
        Audio::Effect effect;
    };
    std::array<Cue, kMatchCues> cues_{};
    // The switch, read once and then kept by a watch of its key instead of looked up for
    // every cue (a match plays thousands).
    mutable StoreWatch soundSwitch_;
    mutable bool soundOn_ = true;
};

// Finds the match sound player of the shown screen, or null.
AudioManager* FindAudioManager(class App& app);

}  // namespace korvallo
