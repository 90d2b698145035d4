/*
 * Shows one feature announcement at a time, chosen by an index kept in the settings store.
 * OnEnable fills the panel from that index, and either button moves the index on by one, so the
 * next opening shows the next entry. Once the index reaches the end of the list, the panel's
 * contents are left alone.
 */
#include "shell/feature_panel.h"

#include "core/counters.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace korvallo {

// The order matters: the stored index counts along this list and is also what openFeature
// receives, so inserting an entry shifts the meaning of later indexes.
std::vector<FeatureAnnouncement> MenuFeatureAnnouncements() {
    return {
        {"ui/glyph/profile", "Your Profile",
         "Your wins, your rank and your picture, all in one place."},
        {"ui/tile_lucky", "Lucky Seven",
         "Guess under, over or a lucky seven and win up to three times your stake."},
        {"ui/piggy", "Piggy Bank", "Every online win drops coins into your piggy bank."},
        {"ui/avatar_frame", "Pick Your Look",
         "Choose an avatar or your own photo for your profile."},
        {"ui/tile_snakes", "Snakes & Ladders",
         "Climb the ladders, dodge the snakes and race to 100."},
        {"ui/wheel", "Fortune Wheel", "Spin the wheel for a coin prize."},
        {"ui/gift", "Free Rewards", "Daily gifts, spins and more are waiting for you."},
        {"ui/dice", "New Dice", "Roll in style: new dice are in the shop."},
        {"ui/glyph/cart", "New Pawns", "Fresh pawn sets are in the shop."},
        {"ui/star", "New Boards", "Play on a new board from the shop."},
        {"ui/buttons/video", "Free Coins", "Watch a short video to earn free coins."},
    };
}

void FeaturePanelScript::OnEnable() {
    // A damaged index shows nothing new rather than reading past the list.
    const int f = ReadCount(Store(), keys::kCurrentFeature);
    // With the menu's eleven entries, index 10 is the last one shown and 11 stops here.
    if (f >= static_cast<int>(features.size())) {
        return;
    }
    const FeatureAnnouncement& feature = features[static_cast<size_t>(f)];
    if (picture != nullptr) {
        picture->SetSprite(feature.picture);
    }
    if (title != nullptr) {
        title->SetText(feature.title);
    }
    if (message != nullptr) {
        message->SetText(feature.message);
    }
}

void FeaturePanelScript::OnPanelClose() {
    AddToCount(Store(), keys::kCurrentFeature, 1);
}

void FeaturePanelScript::OnUIButtonClick() {
    SettingsStore& store = Store();
    const int f = ReadCount(store, keys::kCurrentFeature);
    if (f >= static_cast<int>(features.size())) {
        return;  // beyond the list: only the close button leaves
    }
    // Saved before anything opens, so the step counts even if this panel is unloaded. With 3
    // stored, 4 is written and announcement 3 opens.
    store.SetInt(keys::kCurrentFeature, f + 1);
    // Hidden before acting: opening a screen may unload this panel with it.
    GetNode().SetActive(false);
    if (openFeature) {
        // A local copy keeps the callable alive while it runs, even if the panel that owns the
        // member goes away.
        const std::function<void(int)> open = openFeature;
        open(f);
    }
}

}  // namespace korvallo
