#include "platform/sdl/sdl_audio_output.h"

#include <cstring>
#include <system_error>

#include "platform/sdl/sdl_handles.h"

namespace korvallo {

namespace {

constexpr int kEffectChannels = 16;
// Sound files beyond this are not ours; refusing them keeps a stray file from eating memory.
constexpr std::uintmax_t kMaxSoundBytes = 32u * 1024u * 1024u;

}  // namespace

struct SdlAudioOutput::Clips {
    std::map<std::string, ChunkPtr> effects;  // null when missing, so it is looked up once
    MusicPtr music;
};

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Create(const std::filesystem::path& assetDir,
                                                       Log& log) {
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(assetDir, log));
}

SdlAudioOutput::SdlAudioOutput(const std::filesystem::path& assetDir, Log& log)
    : assets_(assetDir), log_(log), clips_(std::make_unique<Clips>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Write(std::string("Sound is off: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // A device nobody hears (tests, headless runs) gets short buffers: closing it waits for
    // its thread to finish sleeping out one buffer, which at 1024 samples is 23-46 ms of
    // every headless run's exit.
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool silent = driver != nullptr &&
                        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, silent ? 256 : 1024) != 0) {
        log_.Write(std::string("Sound is off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    clips_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudioOutput::Find(const std::string& clip) const {
    const auto path = assets_.Find(clip, {".wav", ".ogg", ".mp3"});
    std::error_code ec;
    if (path.empty() || std::filesystem::file_size(path, ec) > kMaxSoundBytes || ec)
        return {};
    return path;
}

void SdlAudioOutput::ReportMissing(const std::string& clip) {
    if (reported_.insert(clip).second)
        log_.Write("Missing sound: " + clip);
}

void SdlAudioOutput::PlayEffect(const std::string& clip) {
    if (!open_)
        return;
    auto [it, inserted] = clips_->effects.try_emplace(clip);
    if (inserted) {
        const auto path = Find(clip);
        if (!path.empty())
            it->second.reset(Mix_LoadWAV(path.string().c_str()));
    }
    if (!it->second) {
        ReportMissing(clip);
        return;
    }
    // With every channel busy the newest effect is the one dropped; cues are short.
    Mix_PlayChannel(-1, it->second.get(), 0);
}

void SdlAudioOutput::PlayMusic(const std::string& clip) {
    if (!open_)
        return;
    if (clip == musicClip_ && clips_->music && Mix_PlayingMusic())
        return;  // asking again for the track already playing does not restart it
    StopMusic();
    const auto path = Find(clip);
    if (!path.empty())
        clips_->music.reset(Mix_LoadMUS(path.string().c_str()));
    if (!clips_->music) {
        ReportMissing(clip);
        return;
    }
    musicClip_ = clip;
    Mix_PlayMusic(clips_->music.get(), -1);
}

void SdlAudioOutput::StopMusic() {
    if (!open_)
        return;
    Mix_HaltMusic();
    clips_->music.reset();
    musicClip_.clear();
}

int SdlAudioOutput::PlayingEffects() const {
    return open_ ? Mix_Playing(-1) : 0;
}

bool SdlAudioOutput::MusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

}  // namespace korvallo
