#pragma once
// Sound output: named one-shot effects that may overlap and one looping music track.
// The service keeps a log of what was played so tests read it instead of a speaker.

#include <memory>
#include <string>
#include <vector>

namespace korvallo {

// The device side (SDL_mixer in the app, nothing in tests).
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayEffect(const std::string& clip) = 0;  // "sounds/dice_roll"
    virtual void PlayMusic(const std::string& clip) = 0;   // loops until stopped
    virtual void StopMusic() = 0;
};

class NullAudioOutput final : public AudioOutput {
  public:
    void PlayEffect(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void StopMusic() override {}
};

class Audio {
  public:
    Audio() : output_(std::make_unique<NullAudioOutput>()) {}
    void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

    void PlayEffect(const std::string& clip);
    void PlayMusic(const std::string& clip);
    void StopMusic();

    const std::string& CurrentMusic() const { return music_; }
    // "effect sounds/click", "music sounds/menu_music", "stop music", in order.
    const std::vector<std::string>& Played() const { return played_; }
    std::vector<std::string> TakeNew();

  private:
    std::unique_ptr<AudioOutput> output_;
    std::vector<std::string> played_;
    size_t taken_ = 0;
    std::string music_;
};

}  // namespace korvallo
