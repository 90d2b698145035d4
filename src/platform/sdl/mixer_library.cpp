/*
 * Fills a table of mixer function pointers from the shared library on the first call and answers
 * later calls from that same result.
 */
#include "platform/sdl/mixer_library.h"

#include "platform/shared_library.h"

namespace korvallo {

#if defined(__APPLE__)
constexpr auto kMixerFiles = {"libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib"};
#else
// The versioned name belongs to the runtime library; the bare one usually comes with development
// packages.
constexpr auto kMixerFiles = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
#endif

const MixerLibrary* Mixer(std::string* why) {
    // A function-local static is initialised once, even when threads race to the first call. A
    // failed load is kept as well, so later calls do not try again.
    static const LibraryFunctions<MixerLibrary> loaded = LoadFunctions<MixerLibrary>(
        SharedLibrary("the sound mixer", kMixerFiles), [](SharedLibrary& library, MixerLibrary& m) {
            // The chain stops at the first function that cannot be taken, and the lambda then
            // returns false.
            return library.Take("Mix_Init", m.Init) && library.Take("Mix_OpenAudio", m.OpenAudio) &&
                   library.Take("Mix_CloseAudio", m.CloseAudio) &&
                   library.Take("Mix_QuerySpec", m.QuerySpec) &&
                   library.Take("Mix_AllocateChannels", m.AllocateChannels) &&
                   library.Take("Mix_LoadWAV", m.LoadWAV) &&
                   library.Take("Mix_FreeChunk", m.FreeChunk) &&
                   library.Take("Mix_PlayChannel", m.PlayChannel) &&
                   library.Take("Mix_HaltChannel", m.HaltChannel) &&
                   library.Take("Mix_Playing", m.Playing) &&
                   library.Take("Mix_LoadMUS", m.LoadMUS) &&
                   library.Take("Mix_FreeMusic", m.FreeMusic) &&
                   library.Take("Mix_PlayMusic", m.PlayMusic) &&
                   library.Take("Mix_HaltMusic", m.HaltMusic) &&
                   library.Take("Mix_PlayingMusic", m.PlayingMusic) &&
                   library.Take("Mix_HookMusic", m.HookMusic);
        });
    return loaded.Get(why);
}

}  // namespace korvallo
