#include <gtest/gtest.h>

#include "app/asset_dir.h"
#include "core/sound/audio_manager.h"
#include "core/sound/audio_manger_overall.h"
#include "platform/asset_files.h"

namespace korvallo {
namespace {

// A cue whose clip name the art pack does not write is silent, with nothing in the log but
// a missing file: every clip the sound players name must be in the built pack.
TEST(SoundClipsTest, EveryClipTheSoundPlayersNameIsInThePack) {
    const AssetFiles pack(ResolveAssetDir());
    std::vector<std::string> clips;
    for (int i = 0; i <= static_cast<int>(MatchCue::kOtherMessage); ++i) {
        clips.push_back(AudioManager::MatchClip(static_cast<MatchCue>(i)));
    }
    for (const char* menu :
         {"sounds/click", "sounds/coin", "sounds/spin", AudioMangerOverall::kMusicClip}) {
        clips.push_back(menu);
    }
    for (const std::string& clip : clips) {
        EXPECT_FALSE(pack.Find(clip, {".wav", ".ogg", ".mp3"}).empty()) << clip;
    }
}

}  // namespace
}  // namespace korvallo
