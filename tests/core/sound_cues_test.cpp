/*
 * Checks which clips the match and menu sound players send to the audio layer, and that they obey
 * the PlayerSound and PlayerMusic settings. A scene is registered and loaded on an App, cue
 * methods are called on the component it created, and TakeNew hands over the clips played so far
 * and empties the list. The log is read the same way where a cue has no clip.
 */
#include <gtest/gtest.h>

#include "core/sound/audio_manager.h"
#include "core/sound/audio_manger_overall.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {
namespace {

// Loading the scene runs the builder, which sets the player pointer before the constructor
// returns. The scene owns the component, so the pointer is good only while that scene is loaded.
// The builder captures this, so the object must stay where it was built.
struct MatchSound {
    App app;
    AudioManager* player = nullptr;
    MatchSound() {
        app.Scenes().Register("Match", [this](Node& root) {
            player = &AudioManager::AddWithMatchClips(root.CreateChild("AudioManager"));
        });
        app.Scenes().Load("Match");
    }
};

struct CueCase {
    const char* name;
    // A pointer to member lets one loop call each cue through the same player.
    void (AudioManager::*cue)();
    const char* played;
};

// Every cue of the match sound player, the match result included.
const CueCase kEveryCue[] = {
    {"ButtonclickSound", &AudioManager::ButtonclickSound, "effect sounds/click"},
    {"DiceRoll", &AudioManager::DiceRoll, "effect sounds/dice_roll"},
    {"TurnChange", &AudioManager::TurnChange, "effect sounds/turn"},
    {"TokenMove", &AudioManager::TokenMove, "effect sounds/pawn_step"},
    {"WinSoundPlay", &AudioManager::WinSoundPlay, "effect sounds/pawn_home"},
    {"KillSoundPlay", &AudioManager::KillSoundPlay, "effect sounds/pawn_kill"},
    {"CoinSoundPlay", &AudioManager::CoinSoundPlay, "effect sounds/coin"},
    {"GameWinSoundPlay", &AudioManager::GameWinSoundPlay, "effect sounds/game_win"},
    {"GameLoseSoundPlay", &AudioManager::GameLoseSoundPlay, "effect sounds/game_lose"},
    {"MessageSendplay", &AudioManager::MessageSendplay, "effect sounds/message_send"},
    {"otherMessageSendplay", &AudioManager::otherMessageSendplay, "effect sounds/message_receive"},
};

TEST(SoundCuesTest, EveryCuePlaysItsClipOnlyWhileSoundIsOn) {
    for (const CueCase& c : kEveryCue) {
        // A new App for each cue, because the loop ends by switching PlayerSound off in the store.
        MatchSound s;
        (s.player->*c.cue)();
        // PlayerSound has not been stored yet, so for effects an absent setting counts as on; for
        // menu music it counts as off.
        EXPECT_EQ(s.app.GetAudio().TakeNew(), std::vector<std::string>{c.played}) << c.name;
        EXPECT_FALSE(s.app.GetLog().Contains("Null Audio Clip")) << c.name;
        // The switch is read at the moment of playing, not when the screen opened.
        s.app.Store().SetInt("PlayerSound", 0);
        (s.player->*c.cue)();
        EXPECT_TRUE(s.app.GetAudio().TakeNew().empty()) << c.name;
    }
}

TEST(SoundCuesTest, MatchResultCuesWithoutAClipLogInsteadOfPlaying) {
    MatchSound s;
    s.player->SetClip(MatchCue::kGameWin, std::nullopt);
    s.player->SetClip(MatchCue::kGameLose, std::nullopt);
    s.player->GameWinSoundPlay();
    s.player->GameLoseSoundPlay();
    EXPECT_TRUE(s.app.GetAudio().TakeNew().empty());
    EXPECT_TRUE(s.app.GetLog().Contains("Null Audio Clip"));

    // Drops the lines logged above, so the last check sees only what the silenced cue would add.
    s.app.GetLog().TakeNew();
    s.app.Store().SetInt("PlayerSound", 0);
    s.player->GameWinSoundPlay();
    EXPECT_TRUE(s.app.GetLog().TakeNew().empty()) << "a silenced cue says nothing either";
}

TEST(SoundCuesTest, TwoCuesInOneFrameBothPlay) {
    MatchSound s;
    s.player->TokenMove();
    s.player->KillSoundPlay();
    EXPECT_EQ(s.app.GetAudio().TakeNew().size(), 2u);
}

// Seven plays are asked for and six are listed: the last TokenMove comes after its clip was
// cleared and adds nothing. Clips played by name are recorded with "effect " in front, just like
// cues, so one list shows the order of both.
TEST(SoundCuesTest, RepeatedCuesKeepTheirOrderAmongClipsPlayedByNameAndFollowANewClip) {
    MatchSound s;
    Audio& audio = s.app.GetAudio();
    s.player->TokenMove();
    audio.PlayEffect("sounds/pawn_step");
    audio.PlayEffect("sounds/coin");
    s.player->TokenMove();
    s.player->CoinSoundPlay();
    // A clip changed after the cue was first played is the one the cue plays from then on.
    s.player->SetClip(MatchCue::kTokenMove, std::string("sounds/pawn_home"));
    s.player->TokenMove();
    s.player->SetClip(MatchCue::kTokenMove, std::nullopt);
    s.player->TokenMove();
    EXPECT_EQ(audio.TakeNew(),
              (std::vector<std::string>{"effect sounds/pawn_step", "effect sounds/pawn_step",
                                        "effect sounds/coin", "effect sounds/pawn_step",
                                        "effect sounds/coin", "effect sounds/pawn_home"}));
}

TEST(SoundCuesTest, MenuMusicStartsOnlyWhenSwitchedOnAndAbsentCountsAsOff) {
    struct Case {
        std::optional<int> music;
        bool plays;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}}) {
        App app;
        if (c.music) {
            app.Store().SetInt("PlayerMusic", *c.music);
        }
        app.Scenes().Register("Menu", [](Node& root) {
            root.CreateChild("Sound").AddComponent<AudioMangerOverall>();
        });
        app.Scenes().Load("Menu");
        // One frame is run before the music is checked, so the component has had its chance to
        // start it.
        app.RunFrame();
        EXPECT_EQ(app.GetAudio().CurrentMusic() == AudioMangerOverall::kMusicClip, c.plays);
    }
}

TEST(SoundCuesTest, MenuEffectsFollowTheSoundSwitch) {
    App app;
    AudioMangerOverall* menu = nullptr;
    // The builder fills the captured pointer during Load, so menu is null until then.
    app.Scenes().Register("Menu", [&](Node& root) {
        menu = &root.CreateChild("Sound").AddComponent<AudioMangerOverall>();
    });
    app.Scenes().Load("Menu");
    menu->ButtonSoundPlay();
    menu->SpinSoundPlay();
    EXPECT_EQ(app.GetAudio().TakeNew(),
              (std::vector<std::string>{"effect sounds/click", "effect sounds/spin"}));
    app.Store().SetInt("PlayerSound", 0);
    menu->CoinSoundPlay();
    EXPECT_TRUE(app.GetAudio().TakeNew().empty());
}

}  // namespace
}  // namespace korvallo
