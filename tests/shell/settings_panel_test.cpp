// The settings panel's switches, the main-menu banner's choices and the feature
// announcements, each as a table of stored values before and what the menu does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/setting_handler.h"
#include "ludo/match/setup_values.h"
#include "menu_fixture.h"
#include "platform/log.h"
#include "shell/bottom_tabs.h"
#include "shell/feature_panel.h"

namespace korvallo::testing {
namespace {

// What the audio layer reports as the current music while the menu's local track plays; silence
// reads as an empty string.
constexpr const char* kMenuMusic = "sounds/menu_music";

SettingHandler& Settings(MenuScreen& menu) {
    return *menu.Find("settingpanel").GetComponent<SettingHandler>();
}

// Swaps the mode panel for the settings panel by activating nodes directly, then runs a frame so
// the panel's components can react to being shown. Call it after PassCover, as the tests here do.
void OpenSettings(MenuScreen& menu) {
    menu.launcher->Modeselectpanel->SetActive(false);
    menu.Find("settingpanel").SetActive(true);
    menu.app.RunFrame();
}

// A signed-in menu whose store holds `before` under `key` (-1: absent), past its cover with the
// settings panel open, handed to `check`.
void WithSettingsOpen(const char* key, int before,
                      const std::function<void(MenuScreen&, SettingHandler&)>& check) {
    // An absent key and a stored 0 are different cases for the panel, so -1 skips the write
    // instead of storing a default.
    MenuScreen menu = MenuScreen::SignedIn([&](App& app) {
        if (before >= 0) {
            app.Store().SetInt(key, before);
        }
    });
    menu.PassCover();
    OpenSettings(menu);
    // The menu is a local, so the references handed to the check are valid only during this call
    // and must not be kept.
    check(menu, Settings(menu));
}

TEST(SettingsPanel, EachSwitchFlipsItsKeyAndPicture) {
    // Pointers to members let a row name its handler and its picture. The member dot binds tighter
    // than .*, so settings.*c.picture means settings.*(c.picture); calling through c.toggle needs
    // the extra parentheses because a call binds tighter still.
    const struct {
        const char* name;
        void (SettingHandler::*toggle)();
        const char* key;
        int before;  // -1: absent, which counts as on
        int after;
        Image* SettingHandler::*picture;
        int pops;  // confirmation buzzes
    } cases[] = {
        {"sound on to off", &SettingHandler::ToggleSound, "PlayerSound", -1, 0,
         &SettingHandler::soundImage, 0},
        {"sound off to on", &SettingHandler::ToggleSound, "PlayerSound", 0, 1,
         &SettingHandler::soundImage, 0},
        {"vibration off gives no buzz", &SettingHandler::ToggleVibrate, "PlayerVibration", 1, 0,
         &SettingHandler::vibrationImage, 0},
        {"vibration on buzzes once", &SettingHandler::ToggleVibrate, "PlayerVibration", 0, 1,
         &SettingHandler::vibrationImage, 1},
        {"notifications", &SettingHandler::ToggleNotification, "PlayerNotification", -1, 0,
         &SettingHandler::notificationImage, 0},
        {"music on to off", &SettingHandler::ToggleMusic, "PlayerMusic", -1, 0,
         &SettingHandler::musicImage, 0},
        {"music off to on", &SettingHandler::ToggleMusic, "PlayerMusic", 0, 1,
         &SettingHandler::musicImage, 0},
        {"a damaged value shows as off and turns on", &SettingHandler::ToggleSound, "PlayerSound",
         7, 1, &SettingHandler::soundImage, 0},
    };
    for (const auto& c : cases) {
        WithSettingsOpen(c.key, c.before, [&](MenuScreen& menu, SettingHandler& settings) {
            // Drops buzzes from opening the menu, so the count below covers this one toggle.
            menu.app.GetVibration().TakeGiven();
            (settings.*c.toggle)();
            // The fallback of -1 is not a value a switch writes, so a toggle that stored nothing
            // fails here instead of passing as off.
            EXPECT_EQ(menu.app.Store().GetInt(c.key, -1), c.after) << c.name;
            // The picture must agree with the new stored value. In the damaged row the 7 counts as
            // off, so one toggle stores 1 and the picture shows on.
            EXPECT_EQ(settings.Shows(settings.*c.picture), c.after == 1) << c.name;
            EXPECT_EQ(static_cast<int>(menu.app.GetVibration().TakeGiven().size()), c.pops)
                << c.name;
        });
    }
}

TEST(SettingsPanel, AFreshInstallShowsEverySwitchOnAndIsQuietUntilThePanelOpens) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    // The panel draws the absent music key as on, yet the menu stays silent before the panel is
    // opened; opening it is what starts the track, as checked below.
    EXPECT_EQ(menu.app.GetAudio().CurrentMusic(), "");
    OpenSettings(menu);
    SettingHandler& settings = Settings(menu);
    for (const Image* picture : {settings.soundImage, settings.musicImage, settings.vibrationImage,
                                 settings.notificationImage}) {
        EXPECT_TRUE(settings.Shows(picture));
    }
    EXPECT_EQ(menu.app.GetAudio().CurrentMusic(), kMenuMusic);
    // Music off silences the menu at once; nothing was written for the other switches.
    settings.ToggleMusic();
    EXPECT_EQ(menu.app.GetAudio().CurrentMusic(), "");
    // Drawing a switch as on must not store that default: an untouched key stays absent.
    EXPECT_FALSE(menu.app.Store().HasKey("PlayerSound"));
}

TEST(SettingsPanel, TheSwitchesArePressedByTheirHandlers) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    OpenSettings(menu);
    for (const char* handler :
         {"SettingHandler.ToggleSound()", "SettingHandler.ToggleVibrate()",
          "SettingHandler.ToggleNotification()", "SettingHandler.ToggleMusic()"}) {
        // Finds the button through its handler name, so the test covers the wiring from button to
        // handler and not just the handler, which the table above calls directly.
        std::vector<Button*> buttons;
        menu.Find("settingpanel").GetComponentsInChildren<Button>(buttons);
        Button* button = nullptr;
        for (Button* candidate : buttons) {
            // Takes the first match in the tree. HandlerName leaves out the component's name, so
            // it is put in front before comparing.
            if (button == nullptr && "SettingHandler." + candidate->HandlerName() == handler) {
                button = candidate;
            }
        }
        // Stops before the click below, which would otherwise go through a null pointer.
        ASSERT_NE(button, nullptr) << handler;
        button->Click();
    }
    // The keys were absent, which counts as on, so one press of each must leave a stored 0.
    for (const char* key :
         {"PlayerSound", "PlayerVibration", "PlayerNotification", "PlayerMusic"}) {
        EXPECT_EQ(menu.app.Store().GetInt(key, -1), 0) << key;
    }
}

TEST(SettingsPanel, TheAccessibilityChoicesShowTheirStoredValueAndWriteTheirKeys) {
    // Unlike the switches above, pawn shapes and larger text count as off when absent, so the
    // first press stores 1. A stored value that is neither 0 nor 1 also shows as off: 5 becomes 1
    // after a press.
    const struct {
        const char* name;
        const char* key;
        int before;  // -1: absent
        // A callable instead of a member pointer, because the pace setter takes an argument and
        // one row presses nothing at all.
        std::function<void(SettingHandler&)> press;
        int after;
        // What the panel shows afterwards: the switch's picture, or the chosen pace.
        Image* SettingHandler::*picture;
        // Compared only in rows without a picture. A stored pace of 77 is shown as 0 but left in
        // the store, and asking for pace 3 leaves the earlier 2 both stored and shown.
        int shownSpeed;
    } cases[] = {
        {"pawn shapes start off and turn on", "PawnMarks", -1,
         [](SettingHandler& s) { s.TogglePawnMarks(); }, 1, &SettingHandler::pawnMarksImage, -1},
        {"pawn shapes turn off", "PawnMarks", 1, [](SettingHandler& s) { s.TogglePawnMarks(); }, 0,
         &SettingHandler::pawnMarksImage, -1},
        {"a damaged pawn-shapes value shows off", "PawnMarks", 5,
         [](SettingHandler& s) { s.TogglePawnMarks(); }, 1, &SettingHandler::pawnMarksImage, -1},
        {"larger text starts off and turns on", "LargerText", -1,
         [](SettingHandler& s) { s.ToggleLargerText(); }, 1, &SettingHandler::largerTextImage, -1},
        {"larger text turns off", "LargerText", 1, [](SettingHandler& s) { s.ToggleLargerText(); },
         0, &SettingHandler::largerTextImage, -1},
        {"fast", "AnimationSpeed", -1, [](SettingHandler& s) { s.SetAnimationSpeed(1); }, 1,
         nullptr, 1},
        {"reduced motion", "AnimationSpeed", 1, [](SettingHandler& s) { s.SetAnimationSpeed(2); },
         2, nullptr, 2},
        {"back to normal", "AnimationSpeed", 2, [](SettingHandler& s) { s.SetAnimationSpeed(0); },
         0, nullptr, 0},
        {"a damaged pace shows normal and stays", "AnimationSpeed", 77, [](SettingHandler&) {}, 77,
         nullptr, 0},
        {"a choice the panel does not have is refused", "AnimationSpeed", 2,
         [](SettingHandler& s) { s.SetAnimationSpeed(3); }, 2, nullptr, 2},
    };
    for (const auto& c : cases) {
        WithSettingsOpen(c.key, c.before, [&](MenuScreen& menu, SettingHandler& settings) {
            c.press(settings);
            EXPECT_EQ(menu.app.Store().GetInt(c.key, -1), c.after) << c.name;
            // A null picture marks a pace row, which has no switch to look at and is judged by the
            // speed the panel shows.
            if (c.picture != nullptr) {
                EXPECT_EQ(settings.Shows(settings.*c.picture), c.after == 1) << c.name;
            } else {
                EXPECT_EQ(settings.ShownSpeed(), c.shownSpeed) << c.name;
            }
        });
    }
}

TEST(SettingsPanel, TheAccessibilityChoicesArePressedByTheirHandlers) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    OpenSettings(menu);
    // Collected once and reused for every press, which relies on the panel keeping its buttons
    // while choices change.
    std::vector<Button*> buttons;
    menu.Find("settingpanel").GetComponentsInChildren<Button>(buttons);
    // Reports whether a button with that handler exists, so a missing one fails the expectation
    // instead of being skipped quietly.
    auto press = [&](const std::string& handler) {
        for (Button* candidate : buttons) {
            if (candidate->HandlerName() == handler) {
                candidate->Click();
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(press("TogglePawnMarks()"));
    EXPECT_TRUE(press("ToggleLargerText()"));
    EXPECT_EQ(menu.app.Store().GetInt("PawnMarks", -1), 1);
    EXPECT_EQ(menu.app.Store().GetInt("LargerText", -1), 1);
    // Each choice differs from the one before, so every press has to change the store. Ending on 0
    // shows that the normal pace is written as a value and not left to the default: a missing key
    // would read as -1.
    for (int choice : {2, 1, 0}) {
        EXPECT_TRUE(press("SetAnimationSpeed(" + std::to_string(choice) + ")"));
        EXPECT_EQ(menu.app.Store().GetInt("AnimationSpeed", -1), choice);
        EXPECT_EQ(Settings(menu).ShownSpeed(), choice);
    }
}

// --- the main-menu banner ---

bool LogHas(App& app, const std::string& line) {
    // Searches all lines logged since the app started and needs the whole line to match, not a
    // part of it.
    for (const std::string& written : app.GetLog().All()) {
        if (written == line) {
            return true;
        }
    }
    return false;
}

TEST(MainMenuBanner, GreetsAsksForAReviewOrOpensTheDailyReward) {
    // Each opening adds 1 to the counter, with an absent or negative one taken as 0: -9 becomes 1.
    // From a new value of 5 upwards the review is asked for, so 3 to 4 stays quiet and 4 to 5
    // asks. A greeting still due suppresses the request but not the counting, as 10 to 11 shows.
    const struct {
        const char* name;
        int welcomeShowed;  // -1: absent
        int reviewIndex;    // -1: absent
        bool gameplayOpen;
        int firstTimeReward;  // -1: absent
        bool greetingDue;     // the menu greets once its cover lifts
        bool review;
        bool daily;
        int reviewAfter;
    } cases[] = {
        {"first opening", -1, -1, false, -1, true, false, false, 1},
        {"the greeting comes before any review", 0, 10, false, -1, true, false, false, 11},
        {"fourth opening", 1, 3, false, 1, false, false, false, 4},
        {"fifth opening", 1, 4, false, 1, false, true, false, 5},
        {"every later opening", 1, 40, false, 1, false, true, false, 41},
        {"a damaged counter starts again", 1, -9, false, 1, false, false, false, 1},
        {"after a match, first reward never taken", 1, 1, true, -1, false, false, true, 2},
        {"no match played", 1, 1, false, 0, false, false, false, 2},
    };
    for (const auto& c : cases) {
        // Built without SignedIn, so each row controls the stored values itself; the player name
        // is still needed for a player who has signed in before.
        MenuScreen menu([&](App& app) {
            app.Store().SetString("PlayerName", "Ada");
            if (c.welcomeShowed >= 0) {
                app.Store().SetInt("WelcomeScreenShowed", c.welcomeShowed);
            }
            // Tests for -1 exactly, not for below zero, because the damaged row has to store its
            // -9.
            if (c.reviewIndex != -1) {
                app.Store().SetInt("reviewindex", c.reviewIndex);
            }
            if (c.firstTimeReward >= 0) {
                app.Store().SetInt("FirstTimeReward", c.firstTimeReward);
            }
            // Held in the process values and not in the store. It must be set before the menu
            // opens, since the banner makes its choice then.
            app.Process().Get<MenuBannerValues>().gameplayOpen = c.gameplayOpen;
        });
        // Far short of the 6-second cover, so a greeting that is due has not been given yet and
        // its key still reads 0 in the next check.
        menu.app.RunFrame();
        EXPECT_EQ(menu.app.Store().GetInt("WelcomeScreenShowed", 0) == 0, c.greetingDue) << c.name;
        EXPECT_EQ(LogHas(menu.app, "Review requested"), c.review) << c.name;
        EXPECT_EQ(menu.launcher->dailyrewards->Child(0)->ActiveSelf(), c.daily) << c.name;
        // The fallback of -100 is no possible result, so a counter that was not written cannot
        // pass.
        EXPECT_EQ(menu.app.Store().GetInt("reviewindex", -100), c.reviewAfter) << c.name;
        if (c.daily) {
            // Opening the daily reward uses the flag up; left set, it would open the reward again
            // on the next visit to the menu.
            EXPECT_FALSE(menu.app.Process().Get<MenuBannerValues>().gameplayOpen) << c.name;
        }
    }
}

// --- feature announcements ---

TEST(FeatureAnnouncements, EachOpensWhatItShowsOnceAndMovesOn) {
    // The stored index picks the announcement, and the button opens its target, then stores the
    // next index: 2 opens the piggy bank and leaves 3. The last one is 10, so 11 and above change
    // nothing and the panel stays, while a negative index is taken as 0 and leaves 1.
    const struct {
        const char* name;
        int current;
        const char* shown;  // a node shown afterwards, or null
        int tab;            // the selected bottom tab afterwards, -1 unchecked
        const char* scene;  // the screen loaded afterwards, or null
        int after;
        bool panelStays;
    } cases[] = {
        {"profile tab", 0, nullptr, 4, nullptr, 1, false},
        {"Lucky Seven", 1, nullptr, -1, "LuckyDiceRoll", 2, false},
        {"piggy bank", 2, "piggyBankPanel", -1, nullptr, 3, false},
        {"Snakes and Ladders", 4, nullptr, -1, "S&L MainMenu", 5, false},
        {"fortune wheel", 5, "FortuneWheelPanel", -1, nullptr, 6, false},
        {"shop", 8, "shoppanel", 3, nullptr, 9, false},
        {"rewarded videos", 10, "watchVideoPanel", 0, nullptr, 11, false},
        {"past the last", 11, nullptr, -1, nullptr, 11, true},
        {"far past the last", 500, nullptr, -1, nullptr, 500, true},
        {"a damaged index counts as the first", -4, nullptr, 4, nullptr, 1, false},
    };
    for (const auto& c : cases) {
        MenuScreen menu([&](App& app) {
            app.Store().SetString("PlayerName", "Ada");
            app.Store().SetInt("WelcomeScreenShowed", 1);
            app.Store().SetInt("CurrentFeature", c.current);
            app.Scenes().Register("LuckyDiceRoll", [](Node&) {});
            app.Scenes().Register("S&L MainMenu", [](Node&) {});
        });
        menu.PassCover();
        Node& panel = menu.Find("featurePanel");
        // Opened by hand, since the store holds no request for the panel to appear by itself.
        panel.SetActive(true);
        menu.app.RunFrame();
        panel.GetComponent<FeaturePanelScript>()->OnUIButtonClick();
        // Long enough for a screen change to finish before the scene name is read.
        menu.app.RunFor(3.0);
        EXPECT_EQ(menu.app.Store().GetInt("CurrentFeature", -100), c.after) << c.name;
        if (c.scene != nullptr) {
            EXPECT_EQ(menu.Scene(), c.scene) << c.name;
            // Find searches the active screen, which is now the empty one, so the menu's panels
            // and tabs could no longer be looked up.
            continue;
        }
        EXPECT_EQ(menu.Shown("featurePanel"), c.panelStays) << c.name;
        if (c.shown != nullptr) {
            EXPECT_TRUE(menu.Shown(c.shown)) << c.name;
        }
        if (c.tab >= 0) {
            EXPECT_EQ(menu.launcher->botSetter->Selected(), c.tab) << c.name;
        }
    }
}

TEST(FeatureAnnouncements, AMatchShowsTheNextOneWhichTheCloseButtonPassesBy) {
    MenuScreen menu = MenuScreen::SignedIn([](App& app) {
        app.Store().SetInt("WelcomeScreenShowed", 1);
        app.Store().SetInt("CurrentFeature", 2);
        // This is what makes the menu open the panel by itself once the cover lifts; the table
        // test above leaves it out and activates the node instead.
        app.Store().SetInt("CurrentFeaturePanel", 1);
    });
    menu.PassCover();
    ASSERT_TRUE(menu.Shown("featurePanel"));
    EXPECT_EQ(menu.TextOf("FeatureTitle"), MenuFeatureAnnouncements()[2].title);
    menu.Find("featurePanel").Find("Card/CloseButton")->GetComponent<Button>()->Click();
    // Closing counts as having seen the announcement: the index goes from 2 to 3, so the same one
    // is not shown again, and the menu returns to its mode panel.
    EXPECT_EQ(menu.app.Store().GetInt("CurrentFeature", 0), 3);
    EXPECT_FALSE(menu.Shown("featurePanel"));
    EXPECT_TRUE(menu.Shown("Modeselectpanel"));
}

}  // namespace
}  // namespace korvallo::testing
