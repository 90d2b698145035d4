#pragma once
// Sound through SDL_mixer: "sounds/x" plays <assets>/sounds/x.wav (or .ogg, .mp3, or the file
// of the name it is an alias of). The radio's samples take the music's place through the
// mixer's music hook. Without an audio device or the mixer library it stays silent instead of
// failing, as do missing files.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/asset_files.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace korvallo {

struct MixerLibrary;

class SdlAudioOutput final : public AudioOutput {
  public:
    // Never null: when no device opens, the output plays nothing and says so once.
    static std::unique_ptr<SdlAudioOutput> Create(const std::filesystem::path& assetDir, Log& log);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void PlayEffect(const std::string& clip) override;
    // Decodes a clip ahead of its first cue (compressed clips decode whole when loaded);
    // false when there is no device or no such clip.
    bool PreloadEffect(const std::string& clip);
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;

    bool OpenStream(int rate, int channels) override;
    void QueueStream(const std::int16_t* samples, size_t count) override;
    double StreamBacklogSeconds() const override;
    void CloseStream() override;

    bool HasDevice() const { return open_; }
    // Effects sounding right now (tests check overlap with the dummy driver).
    int PlayingEffects() const;
    bool MusicPlaying() const;

    struct Clips;
    struct Stream;

  private:
    SdlAudioOutput(const std::filesystem::path& assetDir, Log& log);
    std::filesystem::path Find(const std::string& clip) const;
    void ReportMissing(const std::string& clip);

    AssetFiles assets_;
    Log& log_;
    const MixerLibrary* mixer_ = nullptr;  // set while the output is open
    bool open_ = false;
    std::unique_ptr<Clips> clips_;
    std::unique_ptr<Stream> stream_;
    std::string musicClip_;
    std::set<std::string> reported_;
};

}  // namespace korvallo
