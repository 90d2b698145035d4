/*
 * Fills the name field from the store and takes an edited name back through profile::CleanName, so
 * both ways of saving keep the same rule. setname stores the cleaned name first, then updates the
 * field, tells onNameSet and swaps namePanel for modePanel. A refused name leaves the store and
 * both panels as they were.
 */
#include "profile/player_name_input.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/input_field.h"
#include "profile/profile_rules.h"
#include "services/ads_manager.h"

namespace korvallo {

void PlayerNameInputField::OnEnable() {
    const SettingsStore& store = Store();
    // With no stored name the field keeps the text it already has.
    if (field != nullptr && store.HasKey(keys::kPlayerName)) {
        field->SetTextWithoutNotify(store.GetString(keys::kPlayerName));
    }
}

void PlayerNameInputField::OnDisable() {
    HideCarriedBanners(GetApp());
}

bool PlayerNameInputField::SetPlayerName(const std::string& value) {
    const std::string name = profile::CleanName(value);
    if (name.empty()) {
        GetLog().Write("Player Name is null or empty");
        return false;
    }
    Store().SetString(keys::kPlayerName, name);
    return true;
}

void PlayerNameInputField::setname() {
    const std::string typed = field != nullptr ? field->GetText() : std::string();
    const std::string name = profile::CleanName(typed);
    if (name.empty()) {
        // Told whatever the vibration setting: the panel cannot be left without a name.
        GetVibration().Vibrate(VibrationPattern::kError);
        GetToasts().ShowPlatform(kEmptyName, true);
        return;
    }
    Store().SetString(keys::kPlayerName, name);
    // The typed text may hold characters that CleanName dropped, so the field is set to what was
    // stored.
    if (field != nullptr) {
        field->SetTextWithoutNotify(name);
    }
    if (onNameSet) {
        onNameSet(name);
    }
    if (namePanel != nullptr) {
        namePanel->SetActive(false);
    }
    if (modePanel != nullptr) {
        modePanel->SetActive(true);
    }
}

}  // namespace korvallo
