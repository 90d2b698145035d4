#pragma once
// Sound output: named one-shot effects that may overlap, one looping music track, and a
// stream of decoded samples (the radio) that sounds in the music's place.
// The service keeps a log of what was played so tests read it instead of a speaker.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/line_record.h"

namespace korvallo {

// The device side (SDL_mixer in the app, nothing in tests).
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayEffect(const std::string& clip) = 0;  // "sounds/dice_roll"
    virtual void PlayMusic(const std::string& clip) = 0;   // loops until stopped
    virtual void StopMusic() = 0;

    // 16-bit interleaved samples at the stream's own rate; the output converts them.
    // False when there is nothing to play them on (then queued samples are dropped).
    virtual bool OpenStream(int /*rate*/, int /*channels*/) { return false; }
    virtual void QueueStream(const std::int16_t* /*samples*/, size_t /*count*/) {}
    // Seconds queued and not heard yet; negative when there is no device hearing them.
    virtual double StreamBacklogSeconds() const { return -1.0; }
    virtual void CloseStream() {}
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

    // A clip looked up once and played by number after: a match plays its few cues thousands
    // of times. Good for as long as this Audio.
    class Effect {
      public:
        bool Known() const { return clip_ != nullptr; }

      private:
        friend class Audio;
        const std::string* clip_ = nullptr;
        LineRecord::Id line_ = 0;
    };
    Effect FindEffect(const std::string& clip);

    void PlayEffect(const std::string& clip);
    void PlayEffect(const Effect& effect);
    void PlayMusic(const std::string& clip);
    void StopMusic();

    // The radio's samples ("stream open 44100 2" and "stream close" in the log).
    bool OpenStream(int rate, int channels);
    void QueueStream(const std::int16_t* samples, size_t count);
    double StreamBacklogSeconds() const;
    void CloseStream();
    bool StreamIsOpen() const { return streamOpen_; }

    const std::string& CurrentMusic() const { return music_; }
    // "effect sounds/click", "music sounds/menu_music", "stop music", in order.
    const std::vector<std::string>& Played() const { return played_.All(); }
    std::vector<std::string> TakeNew() { return played_.TakeNew(); }

  private:
    void Note(std::string_view line) { played_.Write(line); }
    void NoteEffect(const std::string& clip);

    std::unique_ptr<AudioOutput> output_;
    // A match plays the same few clips thousands of times: the log keeps each line once.
    LineRecord played_;
    std::unordered_map<std::string, LineRecord::Id> effectIds_;  // by clip
    std::string music_;
    bool streamOpen_ = false;
};

}  // namespace korvallo
