/*
 * Takes the menu's setup panels through opening, choosing and reopening, and checks what this
 * leaves behind. PanelScene supplies a hidden panel; a test attaches a component, wires its marks
 * and texts, and only then activates the panel, because showing it is what triggers the
 * component's reset. Choices end up in values held per app, in the ads manager's context or in the
 * store, so the tests look there as well as at which marks are active.
 */
#include <gtest/gtest.h>

#include "ludo/match/setup_values.h"
#include "ludo/screen/colour_choice_panels.h"
#include "ludo/screen/menu_decor.h"
#include "ludo/screen/mode_panels.h"
#include "ludo/screen/player_setup_panels.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {
namespace {

// A panel in a fresh App's scene, built hidden so the test wires it before it shows.
struct PanelScene {
    App app;
    Node* root = nullptr;
    Node* panel = nullptr;

    PanelScene() {
        app.GetLog().SetEcho(false);
        app.Scenes().Register("Menu", [this](Node& r) {
            root = &r;
            panel = &r.CreateChild("Panel");
            panel->SetActive(false);
        });
        // Loading runs the builder above, which fills in root and panel; the tests use both
        // straight after construction, without running a frame.
        app.Scenes().Load("Menu");
    }
    // A second call in the same test reuses the names from Mark0 on, so the marks are told apart
    // by their pointers and not by name.
    std::vector<Node*> Marks(int count) {
        std::vector<Node*> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(&panel->CreateChild("Mark" + std::to_string(i)));
        }
        return out;
    }
    // Looks at each node's own flag and not at its parents, so the answer does not depend on
    // whether the panel itself is showing. Indices come out in ascending order: with nodes 0 and 2
    // on, the result is {0, 2}.
    static std::vector<int> Shown(const std::vector<Node*>& nodes) {
        std::vector<int> out;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i]->ActiveSelf()) {
                out.push_back(static_cast<int>(i));
            }
        }
        return out;
    }
    // Returns the app's own value by reference, so a test that assigns through it changes what the
    // panel works with.
    ColorSelectPanelValues& Corners() { return app.Process().Get<ColorSelectPanelValues>(); }
};

TEST(ColorSelectPanelTest, OpeningRestoresYellowAndEachColourSetsItsCorners) {
    PanelScene s;
    auto& colours = s.panel->AddComponent<ColorSelectPanel>();
    colours.ticks = s.Marks(4);
    // The corners are filled before the panel opens because opening resets them; filled
    // afterwards, they would overwrite the very values being checked.
    s.Corners() = {0, 3, 2, 1};
    s.panel->SetActive(true);
    EXPECT_EQ(PanelScene::Shown(colours.ticks), std::vector<int>{2});
    EXPECT_EQ(s.Corners().bottomLeft, 3);
    EXPECT_EQ(s.Corners().topLeft, 1);

    colours.selectColor(3);
    EXPECT_EQ(PanelScene::Shown(colours.ticks), std::vector<int>{3});
    EXPECT_EQ(s.Corners().topLeft, 3);
    EXPECT_EQ(s.Corners().topRight, 1);
    EXPECT_EQ(s.Corners().bottomLeft, 0);
    EXPECT_EQ(s.Corners().bottomRight, 2);
    // With four ticks, -1 and 4 are the nearest indices outside the range; a refused one leaves
    // both the tick and the corners of the last good choice.
    for (int bad : {-1, 4}) {
        colours.selectColor(bad);
        EXPECT_EQ(PanelScene::Shown(colours.ticks), std::vector<int>{3});
        EXPECT_EQ(s.Corners().bottomLeft, 0);
    }
}

TEST(ColorSelectPanelTest, ProcessValuesStartFreshInEveryApp) {
    {
        // This first app is destroyed at the end of the block, so a choice kept in a global would
        // show up in the second app, while one held by the app cannot.
        PanelScene s;
        s.Corners() = {0, 3, 2, 1};
        s.app.Process().Get<OnlineModeSelection>().mode = Mode::Quick;
    }
    PanelScene s;
    EXPECT_EQ(s.Corners().bottomLeft, 3);
    EXPECT_EQ(s.app.Process().Get<OnlineModeSelection>().mode, Mode::Classic);
    EXPECT_EQ(s.app.Process().Get<OfflinePinSelecterValues>().PinColorVariable, PinColor::Red);
}

TEST(OfflinePinSelecterTest, OpeningPutsTheChoiceInForceAndSelectsYellow) {
    PanelScene s;
    auto& selecter = s.panel->AddComponent<OfflinePinSelecter>();
    selecter.pins = s.Marks(4);
    s.panel->SetActive(true);
    EXPECT_EQ(s.app.Store().GetInt("OfflinePinSelection"), 1);
    EXPECT_EQ(PanelScene::Shown(selecter.pins), std::vector<int>{2});
    // Bound by reference, so the checks further down see each colour the selecter writes without
    // fetching the value again.
    auto& colour = s.app.Process().Get<OfflinePinSelecterValues>().PinColorVariable;
    EXPECT_EQ(colour, PinColor::Yellow);
    selecter.Blue(3);
    EXPECT_EQ(colour, PinColor::Blue);
    EXPECT_EQ(PanelScene::Shown(selecter.pins), std::vector<int>{3});
    EXPECT_TRUE(s.app.GetLog().Contains("Working"));
    selecter.Red(0);
    EXPECT_EQ(colour, PinColor::Red);
    selecter.CloseOfflineMode();
    EXPECT_EQ(s.app.Store().GetInt("OfflinePinSelection"), 0);
}

TEST(LudoPlayerNameTest, OpeningShowsTheCountsFieldsAndResetsEveryName) {
    PanelScene s;
    s.app.Store().SetString("PlayerName", "Ada");
    // A leftover name gives the reset something to replace. Player one is treated differently and
    // takes the stored PlayerName instead of a numbered default.
    s.app.Store().SetString("LudoPlayerThreeName", "Typed earlier");
    auto& names = s.panel->AddComponent<LudoPlayerName>();
    names.playButtons = s.Marks(3);
    names.inputFields = s.Marks(4);
    names.player1Name = &s.panel->CreateChild("One").AddComponent<Text>();
    // The count has to be set before the panel shows, since opening acts on it. Three players get
    // button 3 - 2 = 1 and fields 0 to 2.
    names.SetPlayerNumber(3);
    s.panel->SetActive(true);
    EXPECT_EQ(PanelScene::Shown(names.playButtons), std::vector<int>{1});
    EXPECT_EQ(PanelScene::Shown(names.inputFields), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(names.player1Name->GetText(), "Ada");
    EXPECT_EQ(s.app.Store().GetString("LudoPlayerOneName"), "Ada");
    EXPECT_EQ(s.app.Store().GetString("LudoPlayerThreeName"), "Player 3");
    names.SetPlayerFourName("Zed");
    EXPECT_EQ(s.app.Store().GetString("LudoPlayerFourName"), "Zed");

    // A count outside 2..4 has no start button; nothing is out of bounds.
    s.panel->SetActive(false);
    names.SetPlayerNumber(9);
    s.panel->SetActive(true);
    EXPECT_TRUE(PanelScene::Shown(names.playButtons).empty());
    // The fields are filled up to the count or the end of the list, so nine shows all four,
    // whereas a button needs its exact count.
    EXPECT_EQ(PanelScene::Shown(names.inputFields).size(), 4u);
}

TEST(ComputerPlayPanelTest, ThePersonaTurnsGreenAndOthersRed) {
    PanelScene s;
    auto& panel = s.panel->AddComponent<ComputerPlayPanel>();
    panel.TextEasy = &s.panel->CreateChild("Easy").AddComponent<Text>();
    panel.TextHard = &s.panel->CreateChild("Hard").AddComponent<Text>();
    panel.TextPro = &s.panel->CreateChild("Pro").AddComponent<Text>();
    GameContext& context = EnsureAdsManager(s.app).Context();
    // Starting from 3 makes the 1 expected after opening the work of the reset and not a value
    // that was there already.
    context.botSelectedNum = 3;
    s.panel->SetActive(true);
    EXPECT_EQ(context.botSelectedNum, 1);
    panel.ChangeBotSprite(3);
    EXPECT_EQ(context.botSelectedNum, 3);
    EXPECT_EQ(panel.TextPro->GetColor(), (Color{0, 255, 0, 255}));
    EXPECT_EQ(panel.TextEasy->GetColor(), (Color{255, 0, 0, 255}));
    // Personas run from 1 to 3, so 0 and 4 fall just outside and must leave persona 3 chosen.
    for (int bad : {0, 4}) {
        panel.ChangeBotSprite(bad);
        EXPECT_EQ(context.botSelectedNum, 3);
    }
}

TEST(OnlineModeSelectionTest, QuickHoldsUntilAnotherKindsPanelShows) {
    PanelScene s;
    auto& modes = s.panel->AddComponent<OnlineModeSelectionPanel>();
    auto marks = s.Marks(3);
    modes.quick = marks[0];
    modes.classic = marks[1];
    modes.master = marks[2];
    // One reference serves the whole test, so the later checks read what either panel wrote to the
    // shared mode.
    Mode& mode = s.app.Process().Get<OnlineModeSelection>().mode;
    mode = Mode::Quick;
    s.panel->SetActive(true);
    EXPECT_EQ(mode, Mode::Classic);
    EXPECT_EQ(PanelScene::Shown(marks), std::vector<int>{1});
    modes.OnQuickButtonClicked();
    EXPECT_EQ(PanelScene::Shown(marks), std::vector<int>{0});
    // Clears earlier toasts so that the check below sees only the one the master button raises.
    s.app.GetToasts().TakeShown();
    modes.OnMasterButtonClicked();
    // The master button does no more to the mode than leave it alone, so the earlier quick choice
    // stands.
    EXPECT_EQ(mode, Mode::Quick);
    EXPECT_EQ(s.app.GetToasts().TakeShown(), std::vector<std::string>{"Coming Soon"});

    Node& other = s.root->CreateChild("OtherPanel");
    // Hidden before its component is attached, so that the opening step runs at the activation
    // below, as it does for the first panel.
    other.SetActive(false);
    other.AddComponent<OfflineModeSetter>();
    other.SetActive(true);
    EXPECT_EQ(mode, Mode::Classic);
}

TEST(MenuDecorTest, TabBarShowsTheChosenTabAndReopensOnItsFirst) {
    PanelScene s;
    auto& bar = s.panel->AddComponent<BotPanelSelectionBar>();
    bar.selectionBar = s.Marks(3);
    bar.selectionPanels = s.Marks(3);
    // This is the tab to open on, not the one last chosen: after tab 2 is picked, hiding and
    // showing the panel brings back tab 1.
    bar.activeNumber = 1;
    s.panel->SetActive(true);
    EXPECT_EQ(PanelScene::Shown(bar.selectionPanels), std::vector<int>{1});
    bar.OnSelectedMenu(2);
    EXPECT_EQ(PanelScene::Shown(bar.selectionBar), std::vector<int>{2});
    s.panel->SetActive(false);
    s.panel->SetActive(true);
    EXPECT_EQ(PanelScene::Shown(bar.selectionPanels), std::vector<int>{1});
}

TEST(MenuDecorTest, SlideshowStartsOverWhenShownAndTheBulbStopsOnceHidden) {
    PanelScene s;
    auto& slides = s.panel->AddComponent<ImageSwipte>();
    slides.images = {"ui/gift", "ui/wheel"};
    slides.shopimage = &s.panel->CreateChild("Shop").AddComponent<Image>();
    auto& bulb = s.panel->AddComponent<ColorChanger>();
    bulb.bulbimage = &s.panel->CreateChild("Bulb").AddComponent<Image>();
    s.panel->SetActive(true);
    EXPECT_EQ(slides.shopimage->Sprite(), "ui/gift");
    // With two pictures a second change would wrap round to ui/gift, so this wait has to cover one
    // change but not two.
    s.app.RunFor(1.6);
    EXPECT_EQ(slides.shopimage->Sprite(), "ui/wheel");
    EXPECT_EQ(bulb.bulbimage->GetColor(), bulb.color1);
    s.panel->SetActive(false);
    s.panel->SetActive(true);
    EXPECT_EQ(slides.shopimage->Sprite(), "ui/gift");
    // A colour painted by the test acts as a marker: a bulb still cycling would paint over it
    // during the next three seconds. Unlike the slideshow, the bulb does not start again when the
    // panel is shown again.
    bulb.bulbimage->SetColor(Color{1, 2, 3, 255});
    s.app.RunFor(3.0);
    EXPECT_EQ(bulb.bulbimage->GetColor(), (Color{1, 2, 3, 255}));
}

}  // namespace
}  // namespace korvallo
