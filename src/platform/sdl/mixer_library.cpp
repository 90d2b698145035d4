#include "platform/sdl/mixer_library.h"

#include <SDL.h>

namespace korvallo {

namespace {

#if defined(_WIN32)
constexpr const char* kMixerFiles[] = {"SDL2_mixer.dll"};
#elif defined(__APPLE__)
constexpr const char* kMixerFiles[] = {"libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib"};
#else
constexpr const char* kMixerFiles[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
#endif

struct Loaded {
    MixerLibrary functions;
    bool complete = false;
    std::string why;
};

template <typename Function>
bool Take(void* object, const char* name, Function& out, std::string& why) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(object, name));
    if (out == nullptr && why.empty()) {
        why = std::string("the sound mixer has no ") + name;
    }
    return out != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* object = nullptr;
    for (const char* file : kMixerFiles) {
        object = SDL_LoadObject(file);
        if (object != nullptr) {
            break;
        }
    }
    if (object == nullptr) {
        loaded.why = std::string("the sound mixer could not be loaded (") + SDL_GetError() + ")";
        return loaded;
    }
    // Kept loaded for the rest of the process: its audio thread may run until the exit.
    MixerLibrary& m = loaded.functions;
    std::string& why = loaded.why;
    bool complete = true;
    complete = Take(object, "Mix_Init", m.Init, why) && complete;
    complete = Take(object, "Mix_OpenAudio", m.OpenAudio, why) && complete;
    complete = Take(object, "Mix_CloseAudio", m.CloseAudio, why) && complete;
    complete = Take(object, "Mix_QuerySpec", m.QuerySpec, why) && complete;
    complete = Take(object, "Mix_AllocateChannels", m.AllocateChannels, why) && complete;
    complete = Take(object, "Mix_LoadWAV", m.LoadWAV, why) && complete;
    complete = Take(object, "Mix_FreeChunk", m.FreeChunk, why) && complete;
    complete = Take(object, "Mix_PlayChannel", m.PlayChannel, why) && complete;
    complete = Take(object, "Mix_HaltChannel", m.HaltChannel, why) && complete;
    complete = Take(object, "Mix_Playing", m.Playing, why) && complete;
    complete = Take(object, "Mix_LoadMUS", m.LoadMUS, why) && complete;
    complete = Take(object, "Mix_FreeMusic", m.FreeMusic, why) && complete;
    complete = Take(object, "Mix_PlayMusic", m.PlayMusic, why) && complete;
    complete = Take(object, "Mix_HaltMusic", m.HaltMusic, why) && complete;
    complete = Take(object, "Mix_PlayingMusic", m.PlayingMusic, why) && complete;
    complete = Take(object, "Mix_HookMusic", m.HookMusic, why) && complete;
    loaded.complete = complete;
    return loaded;
}

}  // namespace

const MixerLibrary* Mixer(std::string* why) {
    static const Loaded loaded = Load();
    if (!loaded.complete && why != nullptr) {
        *why = loaded.why;
    }
    return loaded.complete ? &loaded.functions : nullptr;
}

}  // namespace korvallo
