// The match's settings from the pause menu: the re-roll switch hides and shows the re-roll
// button and the gem counter at once in a remote match, and only stores itself elsewhere; the
// accessibility choices change the match as they are made.
#include <gtest/gtest.h>

#include "core/display_settings.h"
#include "core/setting_handler.h"
#include "core/ui/pawn_mark.h"
#include "match_screen_fixture.h"

namespace korvallo::testing {
namespace {

// Each test pauses a running match, goes through the pause card into the settings panel and drives
// the SettingHandler found there, then reads the result back from the store, the display settings
// or the match's own nodes. OpenMatchSettings needs the match to be paused already, because it
// clicks a button inside the pause panel, and it runs one frame before checking that the settings
// panel has taken the pause panel's place. The reference it returns is to a component of the
// match, so it must not outlive that match.
SettingHandler& OpenMatchSettings(MatchScreen& match) {
    match.Find("PausePanel").Find("Card/SettingsButton")->GetComponent<Button>()->Click();
    match.app.RunFrame();
    EXPECT_TRUE(match.Find("MatchSettingsPanel").ActiveInHierarchy());
    EXPECT_FALSE(match.Find("PausePanel").ActiveInHierarchy());
    return *match.Find("MatchSettingsPanel").GetComponent<SettingHandler>();
}

TEST(MatchSettings, TheRerollSwitchFollowsAtOnceInARemoteMatch) {
    const struct {
        const char* name;
        Kind kind;
        int undoBefore;  // -1: absent
        bool shownBefore;
        bool shownAfter;
        int undoAfter;
    } cases[] = {
        {"remote, on to off", Kind::kRemote, -1, true, false, 0},
        {"remote, off to on", Kind::kRemote, 0, false, true, 1},
        {"computer match: stored only", Kind::kComputer, 1, false, false, 0},
    };
    for (const auto& c : cases) {
        MatchScreen match(c.kind, 2, [&](App& app) {
            if (c.undoBefore >= 0) {
                app.Store().SetInt("UndoButton", c.undoBefore);
            }
        });
        match.gui->Pause();
        SettingHandler& settings = OpenMatchSettings(match);
        // An absent key counts as on: -1 differs from 0, so the first row expects the switch's
        // picture to show, just as the stored 1 does in the third.
        EXPECT_EQ(settings.Shows(settings.undoImage), c.undoBefore != 0) << c.name;
        EXPECT_EQ(match.Find("GemCounter").ActiveSelf(), c.shownBefore) << c.name;
        settings.ToggleUndo();
        // The fallback of -1 tells a key that was never written from a stored 0, so the first row
        // passes only if the toggle really wrote its 0.
        EXPECT_EQ(match.app.Store().GetInt("UndoButton", -1), c.undoAfter) << c.name;
        EXPECT_EQ(match.Find("GemCounter").ActiveSelf(), c.shownAfter) << c.name;
        EXPECT_EQ(match.Find("RerollTimerButton").ActiveSelf(), c.shownAfter) << c.name;
    }
}

TEST(MatchSettings, TheAccessibilityChoicesApplyToTheMatchAtOnce) {
    MatchScreen match(Kind::kComputer, 2, [](App& app) { display_settings::Follow(app); });
    match.gui->Pause();
    SettingHandler& settings = OpenMatchSettings(match);
    // Seats count from 1 and positions from 0, so this is the first pawn of seat 1.
    PawnMark* mark = match.game->PawnAt(1, 0)->GetNode().GetComponentInChildren<PawnMark>();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->Shown());
    settings.TogglePawnMarks();
    EXPECT_TRUE(mark->Shown());
    settings.ToggleLargerText();
    EXPECT_FLOAT_EQ(match.app.Display().textScale, display_settings::kLargerTextScale);
    settings.SetAnimationSpeed(display_settings::kReducedMotion);
    EXPECT_EQ(match.app.Display().motion, MotionPace::kReduced);
    EXPECT_EQ(settings.ShownSpeed(), display_settings::kReducedMotion);
    EXPECT_EQ(match.app.Store().GetInt("PawnMarks", -1), 1);
    EXPECT_EQ(match.app.Store().GetInt("LargerText", -1), 1);
    // The speed is stored as a number, 2 for the reduced pace chosen above.
    EXPECT_EQ(match.app.Store().GetInt("AnimationSpeed", -1), 2);
}

TEST(MatchSettings, DoneGoesBackToThePauseMenu) {
    MatchScreen match(Kind::kComputer);
    match.gui->Pause();
    SettingHandler& settings = OpenMatchSettings(match);
    settings.ToggleSound();
    EXPECT_EQ(match.app.Store().GetInt("PlayerSound", -1), 0);
    match.Find("MatchSettingsPanel").Find("Card/DoneButton")->GetComponent<Button>()->Click();
    EXPECT_FALSE(match.Find("MatchSettingsPanel").ActiveInHierarchy());
    EXPECT_TRUE(match.Find("PausePanel").ActiveInHierarchy());
}

}  // namespace
}  // namespace korvallo::testing
