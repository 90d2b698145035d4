/*
 * Keeps each settings picture in step with its stored key. OnEnable and Start paint the pictures
 * from the store; a tap then goes through Flip, which reads the current state from the picture,
 * writes the opposite to the store and repaints. A picture must therefore be painted before its
 * first tap, or the tap flips from the wrong state. Switching music or the re-roll also acts on
 * the screen at once, music on the main menu and the re-roll in a remote match. The painting
 * helpers skip null pictures, so a panel may lack rows.
 */
#include "core/setting_handler.h"

#include "core/display_settings.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

namespace {

constexpr const char* kMainMenu = "Launcher";

// An absent key takes the shared default; a stored value other than 1 counts as off.
bool SwitchOn(const SettingsStore& store, std::string_view key) {
    return store.GetInt(key, keys::kSwitchOnDefault) == 1;
}

}  // namespace

// The sprite name is the state, so `on` and `off` must differ. A null picture counts as off.
bool SettingHandler::Shows(const Image* image) const {
    return image != nullptr && image->Sprite() == on;
}

void SettingHandler::Put(Image* image, bool shownOn) {
    if (image != nullptr) {
        image->SetSprite(shownOn ? on : off);
    }
}

bool SettingHandler::OnMainMenu() const {
    return Scenes().ActiveName() == kMainMenu;
}

bool SettingHandler::InRemoteMatch() {
    return inRemoteMatch && inRemoteMatch();
}

// Keeps the player once found and searches again on each call while there is none.
AudioMangerOverall* SettingHandler::Music() {
    if (audiomanager == nullptr) {
        audiomanager = FindAudioMangerOverall(GetApp());
    }
    return audiomanager;
}

void SettingHandler::OnEnable() {
    const bool musicOn = SwitchOn(Store(), keys::kPlayerMusic);
    Put(musicImage, musicOn);
    // Another panel (the match's or the menu's) may have changed these since.
    Put(pawnMarksImage, display_settings::PawnMarksOn(Store()));
    Put(largerTextImage, display_settings::LargerTextOn(Store()));
    ShowSpeed(display_settings::StoredSpeed(display_settings::StoredPace(Store())));
    // Music() fills `audiomanager`, which is why the branches can use it directly. Away from the
    // main menu the search is not made at all.
    if (OnMainMenu() && Music() != nullptr) {
        // Opening the panel never starts the local track over a playing station.
        if (musicOn) {
            audiomanager->ResumeMusic();
        } else {
            audiomanager->StopAllMusic();
        }
    }
}

void SettingHandler::Start() {
    Put(soundImage, SwitchOn(Store(), keys::kPlayerSound));
    Put(vibrationImage, SwitchOn(Store(), keys::kPlayerVibration));
    Put(notificationImage, SwitchOn(Store(), keys::kPlayerNotification));
    if (undoImage != nullptr) {
        const bool undoOn = SwitchOn(Store(), keys::kUndoButton);
        Put(undoImage, undoOn);
        // The re-roll controls need both a remote match and the switch on; otherwise they are
        // hidden here.
        ShowReroll(InRemoteMatch() && undoOn);
    }
}

bool SettingHandler::Flip(Image* image, std::string_view key) {
    const bool nowOn = !Shows(image);
    Store().SetInt(key, nowOn ? 1 : 0);
    Put(image, nowOn);
    return nowOn;
}

void SettingHandler::ToggleSound() {
    Flip(soundImage, keys::kPlayerSound);
}

void SettingHandler::ToggleNotification() {
    Flip(notificationImage, keys::kPlayerNotification);
}

void SettingHandler::ToggleVibrate() {
    // Must be tested before Flip, which changes the picture this reads.
    if (!Shows(vibrationImage)) {
        // The confirmation buzz comes whatever the switch said a moment ago.
        GetVibration().Vibrate(VibrationPattern::kPop);
    }
    Flip(vibrationImage, keys::kPlayerVibration);
}

void SettingHandler::ToggleMusic() {
    const bool nowOn = Flip(musicImage, keys::kPlayerMusic);
    if (OnMainMenu() && Music() != nullptr) {
        // Off silences the station as well as the local track.
        if (nowOn) {
            audiomanager->ResumeMusic();
        } else {
            audiomanager->StopAllMusic();
        }
    }
}

void SettingHandler::ToggleUndo() {
    const bool nowOn = Flip(undoImage, keys::kUndoButton);
    if (InRemoteMatch()) {
        ShowReroll(nowOn);
    }
}

void SettingHandler::TogglePawnMarks() {
    Flip(pawnMarksImage, keys::kPawnMarks);
}

void SettingHandler::ToggleLargerText() {
    Flip(largerTextImage, keys::kLargerText);
}

void SettingHandler::SetAnimationSpeed(int choice) {
    // Refusing here keeps an out-of-range choice from reaching the store.
    if (choice < 0 || choice >= display_settings::kSpeedChoices) {
        return;
    }
    Store().SetInt(keys::kAnimationSpeed, choice);
    ShowSpeed(choice);
}

int SettingHandler::ShownSpeed() const {
    for (size_t i = 0; i < speedImages.size(); ++i) {
        if (speedImages[i] != nullptr && speedImages[i]->Sprite() == chosen) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Marks at most one picture: choice 1 sets slot 1 to `chosen` and slots 0 and 2 to `notChosen`. A
// choice matching no slot leaves them all unchosen, and ShownSpeed then gives -1.
void SettingHandler::ShowSpeed(int choice) {
    for (size_t i = 0; i < speedImages.size(); ++i) {
        if (speedImages[i] != nullptr) {
            speedImages[i]->SetSprite(static_cast<int>(i) == choice ? chosen : notChosen);
        }
    }
}

void SettingHandler::ShowReroll(bool shown) {
    for (Node* node : {rerollButton, gemCounter}) {
        if (node != nullptr) {
            node->SetActive(shown);
        }
    }
}

}  // namespace korvallo
