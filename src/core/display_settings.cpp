/*
 * Translates stored integers into display preferences and keeps the app's copy current. Follow
 * registers one watch for the pace key and one for the text key, and either one runs Apply, which
 * re-reads both values. Pawn marks take no part in that: PawnMarksOn reads the store at each call,
 * and MarkFor picks the picture.
 */
#include "core/display_settings.h"

#include <vector>

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/settings_store.h"

namespace korvallo::display_settings {

namespace {

// The watches that keep the app's preferences in step, held as long as the app.
struct Followers {
    std::vector<StoreWatch> watches;
};

void Apply(App& app) {
    const SettingsStore& store = app.Store();
    app.Display().motion = StoredPace(store);
    app.Display().textScale = TextScaleFromStored(store.GetInt(keys::kLargerText, 0));
}

struct ColourMark {
    std::string_view colour;
    std::string_view mark;
};
// One shape a colour, told apart without seeing the colour.
constexpr std::array<ColourMark, 4> kMarks{{
    {"yellow", "Pawns/marks/circle"},
    {"green", "Pawns/marks/square"},
    {"red", "Pawns/marks/triangle"},
    {"blue", "Pawns/marks/diamond"},
}};

}  // namespace

// Only exactly 1 is on, so 2 or -1 reads as off.
bool SwitchFromStored(int stored) {
    return stored == 1;
}

MotionPace PaceFromStored(int stored) {
    switch (stored) {
        case kFastSpeed:
            return MotionPace::kFast;
        case kReducedMotion:
            return MotionPace::kReduced;
        default:
            return MotionPace::kNormal;
    }
}

float TextScaleFromStored(int stored) {
    return SwitchFromStored(stored) ? kLargerTextScale : 1.0f;
}

int StoredSpeed(MotionPace pace) {
    switch (pace) {
        case MotionPace::kFast:
            return kFastSpeed;
        case MotionPace::kReduced:
            return kReducedMotion;
        // Leaves the switch for the shared return, so a value outside the enum is stored as the
        // normal pace too.
        case MotionPace::kNormal:
            break;
    }
    return kNormalSpeed;
}

bool PawnMarksOn(const SettingsStore& store) {
    return SwitchFromStored(store.GetInt(keys::kPawnMarks, 0));
}

MotionPace StoredPace(const SettingsStore& store) {
    return PaceFromStored(store.GetInt(keys::kAnimationSpeed, kNormalSpeed));
}

bool LargerTextOn(const SettingsStore& store) {
    return SwitchFromStored(store.GetInt(keys::kLargerText, 0));
}

void Follow(App& app) {
    Followers& followers = app.Process().Get<Followers>();
    // A repeated call replaces the earlier watches instead of adding a second set that would run
    // Apply twice for one change.
    followers.watches.clear();
    for (std::string_view key : {keys::kAnimationSpeed, keys::kLargerText}) {
        followers.watches.push_back(app.Store().Watch(key, [&app] { Apply(app); }));
    }
    Apply(app);
}

// Reduces a picture path to its colour in two cuts: "Snakes/token_red" becomes "token_red", then
// "red", which finds the triangle. "Pawns/3/blue" has no underscore left after the first cut and
// is looked up as "blue".
std::string_view MarkFor(std::string_view colourOrPicture) {
    const size_t slash = colourOrPicture.find_last_of('/');
    std::string_view name =
        slash == std::string_view::npos ? colourOrPicture : colourOrPicture.substr(slash + 1);
    if (const size_t underscore = name.find_last_of('_'); underscore != std::string_view::npos) {
        name = name.substr(underscore + 1);  // "token_red"
    }
    for (const ColourMark& entry : kMarks) {
        if (entry.colour == name) {
            return entry.mark;
        }
    }
    return {};
}

}  // namespace korvallo::display_settings
