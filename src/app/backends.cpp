/*
 * Builds the picture first and the sound after it, handing both to the App. Failing to make the
 * video ends the set-up with `error` passed on and the App untouched.
 */
#include "app/backends.h"

#include <cstdlib>

#include "app/options.h"
#include "platform/app.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_video.h"

namespace korvallo {

bool InstallBackends(App& app, const RunOptions& options, const std::filesystem::path& assetDir,
                     std::string& error) {
    VideoOptions video;
    video.headless = options.headless;
    video.width = options.width;
    video.height = options.height;
    video.assetDir = assetDir;
    std::unique_ptr<SdlVideo> backend = SdlVideo::Create(video, app.GetLog(), error);
    if (!backend) {
        return false;
    }
    app.SetVideo(std::move(backend));
    // Has to come before the audio output is created. The last argument 0 keeps a driver already
    // set in the environment.
    if (options.headless) {
        // Nobody listens to a headless run; the dummy device keeps timing and logs the same.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    app.GetAudio().SetOutput(SdlAudioOutput::Create(assetDir, app.GetLog()));
    return true;
}

}  // namespace korvallo
