/*
 * Plays generated tones, the asset pack's sounds and names that lead to no usable file through the
 * SDL output, then asks what is playing and what was logged. The driver is picked through an
 * environment variable, which has to be set before Create opens the device. The dummy driver gives
 * a working device without hardware, and an unknown driver name brings out the silent fallback.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/asset_files.h"
#include "platform_sdl/temp_folder.h"

namespace korvallo {
namespace {

// A mono 16-bit PCM tone of `seconds`.
std::vector<std::uint8_t> Tone(float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
    std::vector<std::uint8_t> b;
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the head
    // of the data chunk.
    b.reserve(44 + samples * 2);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<std::uint8_t>(s[i]));
        }
    };
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's own order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44: 2 seconds give
    // 44100 samples, 88200 data bytes and 88236 here.
    u32(36 + samples * 2);
    text("WAVE");
    text("fmt ");
    // The format chunk holds 16 bytes: PCM, one channel, sample rate, bytes per second, 2 bytes
    // per sample and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(static_cast<float>(i) * 0.05f))));
    return b;
}

class SdlAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.SetEcho(false);
        folder.WriteBytes("sounds/click.wav", Tone(2.0f));
        folder.WriteBytes("sounds/menu_music.wav", Tone(1.0f));
        folder.WriteBytes("sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
        audio = SdlAudioOutput::Create(folder.Path(), log);
        ASSERT_TRUE(audio->HasDevice()) << "the dummy driver should open";
    }
    int LogLines(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.All())
            n += l == line;
        return n;
    }
    TempFolder folder;
    Log log;
    std::unique_ptr<SdlAudioOutput> audio;
};

TEST_F(SdlAudio, EffectsOverlapOnFreeChannels) {
    // The tone lasts 2 seconds, far longer than the three calls take, so the first is still
    // sounding when they are counted.
    audio->PlayEffect("sounds/click");
    audio->PlayEffect("sounds/click");
    audio->PlayEffect("sounds/click");
    EXPECT_EQ(audio->PlayingEffects(), 3);
}

TEST_F(SdlAudio, MusicLoopsUntilStoppedAndIsNotRestartedByTheSameRequest) {
    audio->PlayMusic("sounds/menu_music");
    EXPECT_TRUE(audio->MusicPlaying());
    audio->PlayMusic("sounds/menu_music");
    EXPECT_TRUE(audio->MusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
}

TEST_F(SdlAudio, MissingAndBrokenFilesAreSilentAndReportedOnce) {
    // The broken file exists but cannot be decoded, and is logged in the same words as an absent
    // one; three rounds show that repeats add no lines.
    for (int i = 0; i < 3; ++i) {
        audio->PlayEffect("sounds/absent");
        audio->PlayEffect("sounds/broken");
        audio->PlayMusic("sounds/no_music");
        audio->PlayEffect("../escape");
    }
    EXPECT_EQ(audio->PlayingEffects(), 0);
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_EQ(LogLines("Missing sound: sounds/absent"), 1);
    EXPECT_EQ(LogLines("Missing sound: sounds/broken"), 1);
    EXPECT_EQ(LogLines("Missing sound: sounds/no_music"), 1);
    EXPECT_EQ(LogLines("Missing sound: ../escape"), 1);
}

TEST_F(SdlAudio, AliasesPlayTheFileTheyName) {
    const std::string aliases = "sounds/button_click sounds/click\n";
    folder.WriteBytes(kAssetAliasFile, std::vector<std::uint8_t>(aliases.begin(), aliases.end()));
    // The alias file was not there when SetUp created the output, so a new one is made. Resetting
    // first ends the old output before the new one opens; plain assignment would have both alive
    // at once.
    audio.reset();
    audio = SdlAudioOutput::Create(folder.Path(), log);
    audio->PlayEffect("sounds/button_click");
    EXPECT_EQ(audio->PlayingEffects(), 1);
    EXPECT_EQ(LogLines("Missing sound: sounds/button_click"), 0);
}

// The drawn pack stores its longer sounds as Ogg Vorbis; the mixer must take them as effects
// and as music, aliases included.
TEST(SdlAudioPack, TheGeneratedSoundsPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudioOutput::Create(KORVALLO_ASSET_DIR, log);
    ASSERT_TRUE(audio->HasDevice());
    const char* const clips[] = {"sounds/click", "sounds/win", "sounds/game_win",
                                 "sounds/dice_roll"};
    // Decoded first, so the 60 ms click is still sounding when the last cue starts even on a
    // loaded machine, where decoding the compressed clips can outlast it.
    for (const char* clip : clips)
        EXPECT_TRUE(audio->PreloadEffect(clip)) << clip;
    for (const char* clip : clips)
        audio->PlayEffect(clip);
    EXPECT_EQ(audio->PlayingEffects(), 4);
    audio->PlayMusic("sounds/menu_music");
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_FALSE(log.Contains("Missing sound"));
}

TEST(SdlAudioWithoutDevice, FallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log;
    log.SetEcho(false);
    auto audio = SdlAudioOutput::Create("/nonexistent", log);
    EXPECT_FALSE(audio->HasDevice());
    audio->PlayEffect("sounds/click");
    audio->PlayMusic("sounds/menu_music");
    audio->StopMusic();
    EXPECT_TRUE(log.Contains("Sound is off"));
    // The variable belongs to the whole process, so it is put back for tests that run later. With
    // no ASSERT above, this line is reached even after a failed check.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace korvallo
