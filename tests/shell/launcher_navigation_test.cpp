// The menu's navigation: the back key over every panel, log-out, the outward links, the
// player's picture and the network banner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/widgets/input_field.h"
#include "shell/bottom_tabs.h"

namespace korvallo::testing {
namespace {

// Works the menu through clicks, the back key and direct launcher calls, then reads which panels
// show and what reached the store, the log, the toasts and the vibration. A MenuScreen can be
// given a function that prepares the app, for example its stored values or its network state. It
// starts under the loading cover, where the back key has no effect, so tests that navigate call
// PassCover() first. Offline variants check that a refused action gives its feedback and leaves no
// other trace.
TEST(BackKey, EachPanelClosesToWhereItCameFrom) {
    const struct {
        const char* open;
        int tab;                   // -1: a panel over the home tab
        const char* hiddenBefore;  // the page the panel's button hid, or null
        std::vector<const char*> shownAfter;
        std::vector<const char*> hiddenAfter;
    } cases[] = {
        {"shoppanel", 3, nullptr, {"midPanel"}, {"shoppanel"}},
        {"rewardPanel", 0, nullptr, {"midPanel"}, {"rewardPanel"}},
        {"eventPanel", 1, nullptr, {"midPanel"}, {"eventPanel"}},
        {"shopDPB", 3, nullptr, {"midPanel"}, {"shopDPB", "shoppanel"}},
        {"watchVideoPanel", 0, "rewardPanel", {"rewardPanel"}, {"watchVideoPanel"}},
        {"PlayerSelectorpanel", -1, nullptr, {"Modeselectpanel"}, {"PlayerSelectorpanel"}},
        {"computerpanel", -1, nullptr, {"Modeselectpanel"}, {"computerpanel"}},
        {"piggyBankPanel", -1, nullptr, {"Modeselectpanel"}, {"piggyBankPanel"}},
        {"OnlinePlaceBetPanel", -1, nullptr, {"Modeselectpanel"}, {"OnlinePlaceBetPanel"}},
        {"settingpanel", -1, nullptr, {"Modeselectpanel"}, {"settingpanel"}},
        {"TournamentSelectionPanel",
         -1,
         nullptr,
         {"Modeselectpanel"},
         {"TournamentSelectionPanel"}},
        {"TournamentUsersPanel",
         -1,
         nullptr,
         {"TournamentSelectionPanel"},
         {"TournamentUsersPanel"}},
    };
    for (const auto& c : cases) {
        // A new menu for each case keeps panels opened by one case from deciding where the back
        // key leads in the next.
        MenuScreen menu = MenuScreen::SignedIn();
        menu.PassCover();
        if (c.tab >= 0) {
            menu.launcher->botSetter->SelectTab(c.tab);
        }
        // Several cases expect Modeselectpanel to be shown afterwards. Were it not hidden first, a
        // back key that did nothing would pass that check.
        menu.launcher->Modeselectpanel->SetActive(false);
        if (c.hiddenBefore != nullptr) {
            menu.Find(c.hiddenBefore).SetActive(false);
        }
        menu.Find(c.open).SetActive(true);
        menu.PressBack();
        for (const char* name : c.shownAfter) {
            EXPECT_TRUE(menu.Shown(name)) << c.open << ": " << name;
        }
        for (const char* name : c.hiddenAfter) {
            EXPECT_FALSE(menu.Shown(name)) << c.open << ": " << name;
        }
        // The video panel goes back to rewardPanel, one step inside its own tab, so the home tab
        // is not expected there. The std::string makes the comparison look at the text and not at
        // pointer values.
        if (c.tab >= 0 && std::string(c.open) != "watchVideoPanel") {
            EXPECT_EQ(menu.launcher->botSetter->Selected(), BottomTabs::kHomeTab) << c.open;
        }
    }
}

TEST(BackKey, HomeOffersToLeaveAndTheColourPanelFallsThrough) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    menu.PressBack();
    EXPECT_FALSE(menu.Shown("Modeselectpanel"));
    EXPECT_TRUE(menu.Shown("LogoutPanel"));

    MenuScreen colour = MenuScreen::SignedIn();
    colour.PassCover();
    colour.launcher->Modeselectpanel->SetActive(false);
    colour.launcher->computerpanel->SetActive(true);
    // With the colour panel lying over computerpanel, the back key closes neither of them. It must
    // not reach the log-out offer either, which belongs to the home area alone.
    colour.launcher->SelectColorPanel->SetActive(true);
    colour.PressBack();
    EXPECT_TRUE(colour.Shown("computerpanel"));
    EXPECT_TRUE(colour.Shown("SelectColorPanel"));
    EXPECT_FALSE(colour.Shown("LogoutPanel"));
}

TEST(BackKey, ANoticeOverTheHomeAreaKeepsTheLogOutPanelClosed) {
    for (const char* button : {"WheelButton", "DailyButton"}) {
        MenuScreen menu = MenuScreen::SignedIn();
        menu.PassCover();
        // On the bare home area the same back press hides the modes and offers to log out. After
        // this click it must do neither.
        menu.Find(button).GetComponent<Button>()->Click();
        menu.PressBack();
        EXPECT_FALSE(menu.Shown("LogoutPanel")) << button;
        EXPECT_TRUE(menu.Shown("Modeselectpanel")) << button;
    }
}

TEST(BackKey, NothingDuringTheCover) {
    MenuScreen menu = MenuScreen::SignedIn();
    // PassCover() has not been called, so the cover is still up. The key must neither lift it nor
    // open a panel underneath.
    menu.PressBack();
    EXPECT_TRUE(menu.Shown("splashscreen"));
    EXPECT_FALSE(menu.Shown("LogoutPanel"));
}

TEST(MenuButtons, ModeButtonsOpenTheirPanelsAndCloseButtonsReturn) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {
        {"ComputerButton", "computerpanel"},
        {"PassAndPlayButton", "PlayerSelectorpanel"},
        {"TournamentsButton", "TournamentSelectionPanel"},
    };
    // All cases share one menu, so each close button has to bring the modes back before the next
    // mode button is tried.
    for (const auto& c : cases) {
        menu.Find(c.button).GetComponent<Button>()->Click();
        EXPECT_TRUE(menu.Shown(c.panel)) << c.button;
        EXPECT_FALSE(menu.Shown("Modeselectpanel")) << c.button;
        // The search starts at the panel because Card/CloseButton is a path that several panels
        // have; from the root it could find the button of another one.
        menu.Find(c.panel).Find("Card/CloseButton")->GetComponent<Button>()->Click();
        EXPECT_FALSE(menu.Shown(c.panel)) << c.button;
        EXPECT_TRUE(menu.Shown("Modeselectpanel")) << c.button;
    }
}

TEST(MenuButtons, EveryBetTileLabelStaysClearOfItsCoin) {
    MenuScreen menu = MenuScreen::SignedIn();
    for (const char* label :
         {"500", "1K", "5K", "10K", "50K", "100K", "500K", "1M", "5M", "10M", "50M"}) {
        Node& tile = menu.Find(std::string("Bet") + label);
        const RectF coin = tile.Find("Coin")->World().rect;
        const RectF pot = tile.Find("Pot")->World().rect;
        // Only the horizontal fit is checked: the pot label may start no further left than the
        // right edge of the coin and end no further right than the edge of the tile. World() puts
        // all three rectangles in the same coordinates.
        EXPECT_GE(pot.x, coin.x + coin.w) << label;
        EXPECT_LE(pot.x + pot.w, tile.World().rect.x + tile.World().rect.w) << label;
    }
}

TEST(MenuButtons, PlayOnlineShowsTheBetsBehindTheCover) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.PassCover();
    menu.launcher->OnlinePlaybtnpressed();
    EXPECT_FALSE(menu.Shown("Modeselectpanel"));
    EXPECT_TRUE(menu.Shown("splashscreen"));
    // The modes vanish at once, but the bets can be counted on only after the cover has lifted,
    // which 2.1 s is enough for.
    menu.app.RunFor(2.1);
    EXPECT_FALSE(menu.Shown("splashscreen"));
    EXPECT_TRUE(menu.Shown("OnlinePlaceBetPanel"));
    EXPECT_EQ(menu.TextOf("Bettext"), "500");
    // 500 is the smallest of the bets on the tiles, so there is no step down and the minus button
    // has to be disabled.
    EXPECT_FALSE(menu.launcher->BetMinusbtn->Interactable());
}

TEST(MenuButtons, PlayOnlineWithoutInternet) {
    MenuScreen menu =
        MenuScreen::SignedIn([](App& app) { app.Store().SetInt("PlayerVibration", 0); });
    menu.PassCover();
    menu.app.Net().Set(false);
    // Drops toasts shown while the menu was starting, so the comparison sees only the one from
    // this press.
    menu.app.GetToasts().TakeShown();
    menu.launcher->OnlinePlaybtnpressed();
    EXPECT_EQ(menu.app.GetToasts().TakeShown(),
              std::vector<std::string>{"Connect to the Internet :("});
    EXPECT_EQ(menu.app.GetVibration().TakeGiven().size(), 1u);
    EXPECT_TRUE(menu.Shown("internetnotconnectedImage"));
    EXPECT_TRUE(menu.Shown("Modeselectpanel"));
    // Longer than the 2.1 s in which an online start brings up its bets, so a start that was
    // merely delayed would be noticed.
    menu.app.RunFor(2.5);
    EXPECT_FALSE(menu.Shown("OnlinePlaceBetPanel"));
}

TEST(MenuButtons, TournamentShareIsRecorded) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.launcher->OpenTournamentScreen(40'000);
    // 40,000 goes in and 30,000 is recorded: the store and the log both carry the share, not the
    // amount passed.
    EXPECT_EQ(menu.app.Store().GetInt("TournamentAmount", 0), 30'000);
    EXPECT_TRUE(menu.app.GetLog().Contains("price of tournament is : 30000"));
}

TEST(NetworkBanner, ShownUntilReachableThenGone) {
    // The network is cut in the setup function so that the menu already starts offline. Cutting it
    // later would not raise the banner, as the last step shows.
    MenuScreen menu([](App& app) { app.Net().Set(false); });
    menu.app.RunFrames(3);
    EXPECT_TRUE(menu.Shown("internetnotconnectedImage"));
    menu.app.Net().Set(true);
    menu.app.RunFrames(2);
    EXPECT_FALSE(menu.Shown("internetnotconnectedImage"));
    menu.app.Net().Set(false);  // a later loss is not shown by the menu
    menu.app.RunFrames(3);
    EXPECT_FALSE(menu.Shown("internetnotconnectedImage"));
}

// Gives each test a data directory of its own. The process id and the test name in its path keep
// runs side by side from sharing one, and it is emptied both before and after the test.
class MenuWithDataDir : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvallo-menu-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The content does not matter, because the tests look only at whether the file exists and at
    // the path a slot was given.
    void WritePhoto() { std::ofstream(dir_ / "Profilepic.jpg") << "not really a picture"; }
    std::filesystem::path dir_;
};

TEST_F(MenuWithDataDir, LogOutRemovesTheIdentityOnly) {
    WritePhoto();
    MenuScreen menu([this](App& app) {
        app.SetDataDir(dir_);
        app.Store().SetString("PlayerName", "Ada");
        app.Store().SetInt("AppliedAvatar", 4);
        app.Store().SetInt("FirstTime", 1);
        app.Store().SetInt("Coins", 1'234);
        app.Store().SetInt("Gems", 5);
        app.Store().SetInt("GamesWon", 3);
    });
    menu.PassCover();
    menu.launcher->LogOut();
    menu.app.RunFrame();
    // Logging out loads the Launcher scene again, so the fixture has to be bound to the new screen
    // before its panels are read.
    menu.Bind();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Profilepic.jpg"));
    EXPECT_FALSE(menu.app.Store().HasKey("PlayerName"));
    // The avatar is reset to -1 rather than removed. The picture rule treats -1 like an absent
    // value and shows the default user image.
    EXPECT_EQ(menu.app.Store().GetInt("AppliedAvatar", 0), -1);
    EXPECT_EQ(menu.Coins(), 1'234);
    EXPECT_EQ(menu.app.Store().GetInt("Gems", 0), 5);
    EXPECT_EQ(menu.app.Store().GetInt("GamesWon", 0), 3);
    EXPECT_EQ(menu.Scene(), "Launcher");
    EXPECT_TRUE(menu.Shown("splashscreen"));
    menu.PassCover();
    EXPECT_TRUE(menu.Shown("LoginPanel"));
}

TEST_F(MenuWithDataDir, PictureInAllFourSlotsByThePictureRule) {
    const struct {
        const char* what;
        bool photo;
        int avatar;  // -2: absent
        std::string expected;
    } cases[] = {
        {"nothing chosen", false, -2, "Profile_images/user"},
        {"no avatar", false, -1, "Profile_images/user"},
        {"avatar 3", false, 3, "Avatars/3"},
        {"an avatar outside the list keeps the slot", false, 99, "Profile_images/user"},
        {"a stored photo wins", true, 3, "file:"},
    };
    for (const auto& c : cases) {
        // The cases share one directory, and a stored photo beats any avatar, so one left behind
        // would spoil the cases after it.
        std::filesystem::remove(dir_ / "Profilepic.jpg");
        if (c.photo) {
            WritePhoto();
        }
        MenuScreen menu([this, &c](App& app) {
            app.SetDataDir(dir_);
            if (c.avatar != -2) {
                app.Store().SetInt("AppliedAvatar", c.avatar);
            }
        });
        menu.app.RunFor(2.7);
        // The directory is known only at run time, so the table holds just the "file:" prefix and
        // the full path is put together here.
        const std::string expected =
            c.photo ? "file:" + (dir_ / "Profilepic.jpg").string() : c.expected;
        for (Image* slot : {menu.launcher->MenuprofilePic, menu.launcher->userprofilepic,
                            menu.launcher->playerfinderpic}) {
            ASSERT_NE(slot, nullptr) << c.what;
            EXPECT_EQ(slot->Sprite(), expected) << c.what;
        }
    }
}

struct Links : ::testing::Test {
    // Replaces the device's launcher with one that notes the last argument of the command, where
    // the address stands, and reports success without opening anything. The callback keeps a
    // pointer to the fixture, which outlives the menu because the menu is local to the test.
    void Open(MenuScreen& menu) {
        menu.app.Device().SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.empty() ? "" : argv.back());
            return true;
        });
    }
    std::vector<std::string> opened;
};

TEST_F(Links, EachLinkOpensItsAddressWhenOnline) {
    MenuScreen menu = MenuScreen::SignedIn();
    Open(menu);
    const std::string listing = "https://play.google.com/store/apps/details?id=com.korvallo.ludo";
    menu.launcher->Rateus();
    menu.launcher->Rateussimple();
    menu.launcher->ZentaroOpen();
    menu.launcher->PrivcyPolicy();
    menu.launcher->MoreGames();
    // The first three calls all lead to the same store listing; only the last two take their
    // addresses from the launcher's links.
    EXPECT_EQ(opened, (std::vector<std::string>{listing, listing, listing,
                                                menu.launcher->links.privacyPolicy,
                                                menu.launcher->links.developerPage}));
    EXPECT_EQ(menu.app.Store().GetInt("Reviewdone", 0), 1);
}

TEST_F(Links, OfflineLinksVibrateAndOpenNothing) {
    MenuScreen menu =
        MenuScreen::SignedIn([](App& app) { app.Store().SetInt("PlayerVibration", 0); });
    Open(menu);
    menu.app.Net().Set(false);
    menu.app.GetToasts().TakeShown();
    menu.app.GetVibration().TakeGiven();
    menu.launcher->Rateus();
    menu.launcher->MoreGames();
    EXPECT_TRUE(opened.empty());
    // An attempt that opened nothing must not count as a review: the key, which is 1 after the
    // online calls, is not even created.
    EXPECT_FALSE(menu.app.Store().HasKey("Reviewdone"));
    EXPECT_EQ(menu.app.GetToasts().TakeShown(),
              (std::vector<std::string>{"Sorry! Check Internet Connection",
                                        "Sorry! Check Internet Connection"}));
    EXPECT_EQ(menu.app.GetVibration().TakeGiven().size(), 2u);
}

TEST_F(Links, ShareNeedsNoInternet) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.app.Net().Set(false);
    // Unlike the links, sharing does not ask for a connection, so with the network off its text
    // must still reach the log.
    menu.launcher->ShareUs();
    EXPECT_TRUE(menu.app.GetLog().Contains(
        "Share | I am Playing Korvallo, Availabe on Android: "
        "https://play.google.com/store/apps/details?id=com.korvallo.ludo"));
}

}  // namespace
}  // namespace korvallo::testing

namespace korvallo::testing {
namespace {

TEST(SignIn, GuestGoesToTheModesAndTheNameButtonToTheNamePanel) {
    MenuScreen menu;
    menu.PassCover();
    menu.Find("NameButton").GetComponent<Button>()->Click();
    EXPECT_TRUE(menu.Shown("namePanel"));
    EXPECT_FALSE(menu.Shown("LoginPanel"));
    // Closing the name panel without a name has to return to the sign-in choice, or the guest
    // button tried next would be out of reach.
    menu.Find("namePanel").Find("Card/CloseButton")->GetComponent<Button>()->Click();
    EXPECT_TRUE(menu.Shown("LoginPanel"));
    menu.Find("GuestButton").GetComponent<Button>()->Click();
    EXPECT_FALSE(menu.Shown("LoginPanel"));
    EXPECT_TRUE(menu.Shown("Modeselectpanel"));
    // Playing as a guest stores no name; only confirming one in the name panel creates the key.
    EXPECT_FALSE(menu.app.Store().HasKey("PlayerName"));
}

TEST(SignIn, ATypedNameSignsInAndAnEmptyOneIsRefused) {
    MenuScreen menu;
    menu.PassCover();
    menu.Find("NameButton").GetComponent<Button>()->Click();
    menu.app.GetToasts().TakeShown();
    menu.app.GetVibration().TakeGiven();
    Button& ok = *menu.Find("namePanel").Find("Card/OkButton")->GetComponent<Button>();
    // The input field is still empty. The refusal gives a toast and one vibration, stores nothing
    // and keeps the panel open, so the same button can be used again below.
    ok.Click();
    EXPECT_EQ(menu.app.GetToasts().TakeShown(), std::vector<std::string>{"Please Write Your Name"});
    EXPECT_EQ(menu.app.GetVibration().TakeGiven().size(), 1u);
    EXPECT_FALSE(menu.app.Store().HasKey("PlayerName"));
    EXPECT_TRUE(menu.Shown("namePanel"));

    menu.Find("PlayerNameInputField").GetComponent<InputField>()->SetText(" Ada Lovelace");
    ok.Click();
    // The leading space is kept: the name is stored and displayed exactly as typed, without
    // trimming.
    EXPECT_EQ(menu.app.Store().GetString("PlayerName", ""), " Ada Lovelace");
    EXPECT_EQ(menu.TextOf("playerName"), " Ada Lovelace");
    EXPECT_FALSE(menu.Shown("namePanel"));
    EXPECT_TRUE(menu.Shown("Modeselectpanel"));
}

TEST(Profile, NameAndPictureRefreshWhenAskedTo) {
    MenuScreen menu = MenuScreen::SignedIn();
    menu.app.Store().SetString("PlayerName", "Grace");
    // Writing to the store does not by itself refresh the label, so the launcher has to be told to
    // read the name again.
    menu.launcher->SetPlayerNameText();
    EXPECT_EQ(menu.TextOf("playerName"), "Grace");
    menu.launcher->AvatarPanel->SetActive(true);
    menu.app.Store().SetInt("AppliedAvatar", 5);
    // This one call does three things: it closes the avatar panel, opens the user's profile and
    // reads the stored avatar again, so that 5 becomes the sprite Avatars/5.
    menu.launcher->profileUploaded();
    EXPECT_FALSE(menu.Shown("AvatarPanel"));
    EXPECT_TRUE(menu.Shown("UserProfilePanel"));
    EXPECT_EQ(menu.launcher->MenuprofilePic->Sprite(), "Avatars/5");
}

TEST(MenuButtons, GetCoinsGoesToTheShopAndHomeStillOffersThePlayButtons) {
    MenuScreen menu = MenuScreen::SignedIn([](App& app) {
        app.Store().SetInt("FirstTime", 1);
        // 100 coins are too few for a game against the computer, so asking for one opens the panel
        // about missing coins.
        app.Store().SetInt("Coins", 100);
    });
    menu.PassCover();
    menu.Find("ComputerButton").GetComponent<Button>()->Click();
    menu.launcher->PlayerSelectorComputer();
    ASSERT_TRUE(menu.Shown("NotenoughcoinsPanel"));
    menu.Find("NotenoughcoinsPanel").Find("Card/ShopButton")->GetComponent<Button>()->Click();
    EXPECT_TRUE(menu.Shown("shoppanel"));
    EXPECT_FALSE(menu.Shown("computerpanel"));
    EXPECT_FALSE(menu.Shown("NotenoughcoinsPanel"));
    // The modes were hidden when computerpanel opened, and the shop was reached from there. Going
    // back must show them again, otherwise the home tab would offer no play buttons.
    menu.PressBack();
    EXPECT_FALSE(menu.Shown("shoppanel"));
    EXPECT_TRUE(menu.Shown("Modeselectpanel"));
}

}  // namespace
}  // namespace korvallo::testing
