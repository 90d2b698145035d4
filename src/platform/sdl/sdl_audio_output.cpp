#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/sdl/mixer_library.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

namespace {

constexpr int kEffectChannels = 16;
// Sound files beyond this are not ours; refusing them keeps a stray file from eating memory.
constexpr std::uintmax_t kMaxSoundBytes = 32u * 1024u * 1024u;

// Clips exist only once the mixer is loaded and go before the output closes it.
struct MixerDeleter {
    void operator()(Mix_Chunk* p) const { Mixer()->FreeChunk(p); }
    void operator()(Mix_Music* p) const { Mixer()->FreeMusic(p); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MixerDeleter>;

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
    std::string why;
    mixer_ = Mixer(&why);
    if (mixer_ == nullptr) {
        log_.Write("Sound is off: " + why);
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Write(std::string("Sound is off: ") + SDL_GetError());
        return;
    }
    mixer_->Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // A device nobody hears (tests, headless runs) gets short buffers: closing it waits for
    // its thread to finish sleeping out one buffer, which at 1024 samples is 23-46 ms of
    // every headless run's exit.
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool silent = driver != nullptr &&
                        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
    if (mixer_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, silent ? 256 : 1024) != 0) {
        log_.Write(std::string("Sound is off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_->AllocateChannels(kEffectChannels);
    open_ = true;
}

// The radio's samples, already in the device's format, shared with the audio thread: the
// frame loop appends, the mixer's music hook takes. This is the one lock of the sound path.
struct SdlAudioOutput::Stream {
    SDL_AudioStream* converter = nullptr;
    int bytesPerSecond = 0;
    std::mutex mutex;
    std::vector<Uint8> queued;
    size_t readAt = 0;
    std::vector<Uint8> scratch;

    ~Stream() {
        if (converter != nullptr)
            SDL_FreeAudioStream(converter);
    }

    static void Hook(void* user, Uint8* out, int length) {
        auto* self = static_cast<Stream*>(user);
        const std::lock_guard lock(self->mutex);
        const size_t wanted = static_cast<size_t>(std::max(length, 0));
        const size_t have = std::min(wanted, self->queued.size() - self->readAt);
        std::memcpy(out, self->queued.data() + self->readAt, have);
        // An empty queue (the station is slow) sounds as silence, never as old samples.
        std::memset(out + have, 0, wanted - have);
        self->readAt += have;
        if (self->readAt == self->queued.size()) {
            self->queued.clear();
            self->readAt = 0;
        }
    }
};

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_)
        return;
    CloseStream();
    mixer_->HaltChannel(-1);
    mixer_->HaltMusic();
    clips_.reset();
    mixer_->CloseAudio();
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

bool SdlAudioOutput::PreloadEffect(const std::string& clip) {
    if (!open_)
        return false;
    auto [it, inserted] = clips_->effects.try_emplace(clip);
    if (inserted) {
        const auto path = Find(clip);
        if (!path.empty())
            it->second.reset(mixer_->LoadWAV(path.string().c_str()));
    }
    if (!it->second) {
        ReportMissing(clip);
        return false;
    }
    return true;
}

void SdlAudioOutput::PlayEffect(const std::string& clip) {
    if (!PreloadEffect(clip))
        return;
    // With every channel busy the newest effect is the one dropped; cues are short.
    mixer_->PlayChannel(-1, clips_->effects.find(clip)->second.get(), 0);
}

void SdlAudioOutput::PlayMusic(const std::string& clip) {
    if (!open_)
        return;
    if (clip == musicClip_ && clips_->music && mixer_->PlayingMusic())
        return;  // asking again for the track already playing does not restart it
    StopMusic();
    const auto path = Find(clip);
    if (!path.empty())
        clips_->music.reset(mixer_->LoadMUS(path.string().c_str()));
    if (!clips_->music) {
        ReportMissing(clip);
        return;
    }
    musicClip_ = clip;
    mixer_->PlayMusic(clips_->music.get(), -1);
}

void SdlAudioOutput::StopMusic() {
    if (!open_)
        return;
    mixer_->HaltMusic();
    clips_->music.reset();
    musicClip_.clear();
}

bool SdlAudioOutput::OpenStream(int rate, int channels) {
    CloseStream();
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    if (!open_ || rate <= 0 || channels <= 0 ||
        mixer_->QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0)
        return false;
    auto stream = std::make_unique<Stream>();
    stream->converter =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, deviceFormat,
                           static_cast<Uint8>(deviceChannels), deviceRate);
    if (stream->converter == nullptr) {
        log_.Write(std::string("Radio sound is off: ") + SDL_GetError());
        return false;
    }
    stream->bytesPerSecond =
        deviceRate * deviceChannels * static_cast<int>(SDL_AUDIO_BITSIZE(deviceFormat) / 8);
    // The hook takes the music's place; the local track is already stopped by then.
    mixer_->HaltMusic();
    stream_ = std::move(stream);
    mixer_->HookMusic(&Stream::Hook, stream_.get());
    return true;
}

void SdlAudioOutput::QueueStream(const std::int16_t* samples, size_t count) {
    if (!stream_ || count == 0)
        return;
    Stream& stream = *stream_;
    if (SDL_AudioStreamPut(stream.converter, samples, static_cast<int>(count * 2)) != 0)
        return;
    const int ready = SDL_AudioStreamAvailable(stream.converter);
    if (ready <= 0)
        return;
    stream.scratch.resize(static_cast<size_t>(ready));
    const int got = SDL_AudioStreamGet(stream.converter, stream.scratch.data(), ready);
    if (got <= 0)
        return;
    const std::lock_guard lock(stream.mutex);
    stream.queued.insert(stream.queued.end(), stream.scratch.begin(), stream.scratch.begin() + got);
}

double SdlAudioOutput::StreamBacklogSeconds() const {
    if (!stream_ || stream_->bytesPerSecond <= 0)
        return -1.0;
    const std::lock_guard lock(stream_->mutex);
    return static_cast<double>(stream_->queued.size() - stream_->readAt) /
           static_cast<double>(stream_->bytesPerSecond);
}

void SdlAudioOutput::CloseStream() {
    if (!stream_)
        return;
    // Unhooking waits for a running hook to return, so the queue can go after it.
    mixer_->HookMusic(nullptr, nullptr);
    stream_.reset();
}

int SdlAudioOutput::PlayingEffects() const {
    return open_ ? mixer_->Playing(-1) : 0;
}

bool SdlAudioOutput::MusicPlaying() const {
    return open_ && mixer_->PlayingMusic() != 0;
}

}  // namespace korvallo
