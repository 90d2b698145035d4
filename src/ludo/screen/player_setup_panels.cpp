/*
 * Prepares a local match from two set-up panels: one for player count and names, one for the
 * computer's persona. Names go straight to the store, where the match screen later reads them,
 * while the persona goes into the shared game context. The player count has to be set before the
 * names panel is enabled, because only OnEnable reads it.
 */
#include "ludo/screen/player_setup_panels.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

// Hides every button and field first, so nothing remains from an earlier, larger count.
void LudoPlayerName::OnEnable() {
    for (Node* node : playButtons) {
        if (node != nullptr) {
            node->SetActive(false);
        }
    }
    for (Node* node : inputFields) {
        if (node != nullptr) {
            node->SetActive(false);
        }
    }
    // Three players give index 1 and three name fields. A count outside the button list shows no
    // start button.
    const int button = totalPlayers - kMinPlayers;
    if (button >= 0 && button < static_cast<int>(playButtons.size()) &&
        playButtons[button] != nullptr) {
        playButtons[button]->SetActive(true);
    }
    for (int i = 0; i < totalPlayers && i < static_cast<int>(inputFields.size()); ++i) {
        if (inputFields[i] != nullptr) {
            inputFields[i]->SetActive(true);
        }
    }
    SettingsStore& store = Store();
    const std::string profileName = store.GetString(keys::kPlayerName, "");
    if (player1Name != nullptr) {
        player1Name->SetText(profileName);
    }
    // All four names are reset whatever the count, so names typed for an earlier match do not
    // return.
    store.SetString(keys::kLudoPlayerOneName, profileName);
    store.SetString(keys::kLudoPlayerTwoName, "Player 2");
    store.SetString(keys::kLudoPlayerThreeName, "Player 3");
    store.SetString(keys::kLudoPlayerFourName, "Player 4");
}

void LudoPlayerName::SetPlayerOneName(const std::string& s) {
    Store().SetString(keys::kLudoPlayerOneName, s);
}

void LudoPlayerName::SetPlayerTwoName(const std::string& s) {
    Store().SetString(keys::kLudoPlayerTwoName, s);
}

void LudoPlayerName::SetPlayerThreeName(const std::string& s) {
    Store().SetString(keys::kLudoPlayerThreeName, s);
}

void LudoPlayerName::SetPlayerFourName(const std::string& s) {
    Store().SetString(keys::kLudoPlayerFourName, s);
}

// Values outside 1 to 3 change neither the colours nor the stored choice.
void ComputerPlayPanel::ChangeBotSprite(int val) {
    if (val < 1 || val > 3) {
        return;
    }
    constexpr Color kChosen{0, 255, 0, 255};
    constexpr Color kOther{255, 0, 0, 255};
    Text* texts[3] = {TextEasy, TextHard, TextPro};
    for (int i = 0; i < 3; ++i) {
        if (texts[i] != nullptr) {
            texts[i]->SetColor(i + 1 == val ? kChosen : kOther);
        }
    }
    EnsureAdsManager(GetApp()).Context().botSelectedNum = val;
}

}  // namespace korvallo
