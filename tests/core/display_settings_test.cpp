// The accessibility settings as stored values: what each value does, garbage included, and
// the app following a change at once.
#include "core/display_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>

#include "core/store_keys.h"
#include "platform/app.h"

namespace korvallo {
namespace {

using namespace display_settings;

// What a key holds before the app reads it: nothing, a number or a text.
using Stored = std::variant<std::monostate, int, std::string>;

// An empty variant writes nothing and leaves the key absent, which is how the table below says
// fresh install. Numbers and texts are stored under their own types, so a text can sit where the
// app reads a number.
void Put(SettingsStore& store, std::string_view key, const Stored& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        store.SetString(key, *text);
    }
}

TEST(DisplaySettings, EachStoredValueHasItsEffectAndGarbageIsTheFirstChoice) {
    // Each row gives three stored values and the effects expected of them. Only the exact value 1
    // turns marks or larger text on: 2, -1 and 1 << 30 count as off. An unknown speed such as 3 or
    // -7 means normal pace, and so does any text.
    const struct {
        const char* what;
        Stored pawnMarks;
        Stored speed;
        Stored largerText;
        bool marks;
        MotionPace pace;
        float textScale;
    } cases[] = {
        {"fresh install", {}, {}, {}, false, MotionPace::kNormal, 1.0f},
        {"everything on", 1, kFastSpeed, 1, true, MotionPace::kFast, kLargerTextScale},
        {"reduced motion", 0, kReducedMotion, 0, false, MotionPace::kReduced, 1.0f},
        {"normal written back", 0, kNormalSpeed, 0, false, MotionPace::kNormal, 1.0f},
        {"numbers the game never writes", 2, 3, -1, false, MotionPace::kNormal, 1.0f},
        {"huge and negative", 1 << 30, -7, 1 << 30, false, MotionPace::kNormal, 1.0f},
        {"texts where numbers belong", std::string("1"), std::string("fast"), std::string("on"),
         false, MotionPace::kNormal, 1.0f},
    };
    for (const auto& c : cases) {
        App app;
        // The values are stored before Follow, so this covers what Follow picks up when it is
        // first called; later changes are the next test's subject.
        Put(app.Store(), keys::kPawnMarks, c.pawnMarks);
        Put(app.Store(), keys::kAnimationSpeed, c.speed);
        Put(app.Store(), keys::kLargerText, c.largerText);
        Follow(app);
        // Marks are read straight from the store, while pace and text scale are read from the
        // app's display state, which Follow keeps in step with the store.
        EXPECT_EQ(PawnMarksOn(app.Store()), c.marks) << c.what;
        EXPECT_EQ(app.Display().motion, c.pace) << c.what;
        EXPECT_FLOAT_EQ(app.Display().textScale, c.textScale) << c.what;
    }
}

TEST(DisplaySettings, TheAppFollowsEveryChangeAtOnceAndADeletedKeyGoesBackToTheDefault) {
    App app;
    Follow(app);
    // No frame runs between a write and its check, so the display state has to change within the
    // store call itself.
    app.Store().SetInt(keys::kAnimationSpeed, kReducedMotion);
    EXPECT_EQ(app.Display().motion, MotionPace::kReduced);
    app.Store().SetInt(keys::kLargerText, 1);
    EXPECT_FLOAT_EQ(app.Display().textScale, kLargerTextScale);
    // An unknown number has to replace the reduced pace with normal; keeping the last valid pace
    // would fail here.
    app.Store().SetInt(keys::kAnimationSpeed, 42);
    EXPECT_EQ(app.Display().motion, MotionPace::kNormal);
    app.Store().SetInt(keys::kAnimationSpeed, kFastSpeed);
    app.Store().DeleteKey(keys::kLargerText);
    EXPECT_FLOAT_EQ(app.Display().textScale, 1.0f);
    // Clearing the whole store must reach the display state just as deleting a single key does.
    // The pace was fast before, so a missed notification would show.
    app.Store().DeleteAll();
    EXPECT_EQ(app.Display().motion, MotionPace::kNormal);
    // A second Follow replaces the first rather than adding to it.
    Follow(app);
    app.Store().SetInt(keys::kAnimationSpeed, kFastSpeed);
    EXPECT_EQ(app.Display().motion, MotionPace::kFast);
}

TEST(DisplaySettings, EveryPaceIsWrittenAsTheValueThatReadsBackAsIt) {
    for (const MotionPace pace : {MotionPace::kNormal, MotionPace::kFast, MotionPace::kReduced}) {
        // Writing and reading a pace must be inverses; otherwise a chosen pace would turn into
        // another one when it is read back.
        EXPECT_EQ(PaceFromStored(StoredSpeed(pace)), pace);
    }
}

TEST(DisplaySettings, EachColourHasItsOwnMarkWhateverPictureShowsIt) {
    // The set holds views, so the text MarkFor returns has to outlive the call and must not point
    // into its argument.
    std::set<std::string_view> marks;
    for (const char* colour : {"yellow", "green", "red", "blue"}) {
        const std::string_view mark = MarkFor(colour);
        EXPECT_FALSE(mark.empty()) << colour;
        marks.insert(mark);
        // The colour is recognised at the end of a picture path, whether it follows a slash or an
        // underscore, and gives the same mark as the bare name.
        EXPECT_EQ(MarkFor("Pawns/7/" + std::string(colour)), mark) << colour;
        EXPECT_EQ(MarkFor("Snakes/token_" + std::string(colour)), mark) << colour;
    }
    // A set drops duplicates, so a size of 4 proves that no two colours share a mark.
    EXPECT_EQ(marks.size(), 4u);
    // A path that stops before the colour has no mark, and the match is case-sensitive: Red is not
    // red.
    for (const char* none : {"", "purple", "Pawns/7/", "ui/panel", "Red"}) {
        EXPECT_TRUE(MarkFor(none).empty()) << none;
    }
}

}  // namespace
}  // namespace korvallo
