#pragma once
// The sound mixer's functions, loaded when the game first opens its sound: a run that plays
// none (headless, simulations, most tests) never loads the mixer nor the codec and
// synthesizer libraries it brings, whose symbols the loader would bind at every start.

#include <SDL_mixer.h>

#include <string>

namespace korvallo {

struct MixerLibrary {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_HookMusic) HookMusic = nullptr;
};

// The mixer, loaded at the first call of the process and kept; nullptr when it cannot be
// loaded, and then `why` (if given) says what was missing.
const MixerLibrary* Mixer(std::string* why = nullptr);

}  // namespace korvallo
