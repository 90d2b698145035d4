// The marquee: its repeated line, a step a frame, the wait at the end and the start over,
// and the rest exactly at the end.
#include "shell/marquee.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"
#include "shell/bottom_tabs.h"

namespace korvallo {
namespace {

struct MarqueeScene {
    App app;
    Marquee* marquee = nullptr;
    Text* text = nullptr;

    MarqueeScene() {
        app.GetLog().SetEcho(false);
        app.Scenes().Register("Test", [this](Node& root) {
            Node& line = root.CreateChild("Line");
            text = &line.AddComponent<Text>();
            marquee = &line.AddComponent<Marquee>();
            marquee->text = text;
            marquee->speed = 0.1f;
            marquee->refreshdelay = 1.0;
        });
        app.Scenes().Load("Test");
        app.RunFrame();
    }
};

TEST(Marquee, ShowsThirteenPiecesStepsEachFrameAndStartsOverAfterItsDelay) {
    MarqueeScene scene;
    std::string expected;
    for (int i = 0; i < 13; ++i) {
        expected += " Coming Soon !!! ";
    }
    EXPECT_EQ(scene.text->GetText(), expected);
    scene.marquee->SetPosition(0.95f);
    scene.app.RunFrame();
    EXPECT_FLOAT_EQ(scene.marquee->Position(), 1.05f);
    // Past the end it waits its delay, then starts over once.
    scene.app.RunFor(0.5);
    EXPECT_FLOAT_EQ(scene.marquee->Position(), 1.05f);
    scene.app.RunFor(0.6);
    EXPECT_LT(scene.marquee->Position(), 1.0f);
}

TEST(Marquee, ExactlyAtTheEndItRests) {
    MarqueeScene scene;
    scene.marquee->SetPosition(1.0f);
    scene.app.RunFor(3.0);
    EXPECT_FLOAT_EQ(scene.marquee->Position(), 1.0f);
}

// On the menu's Events page the line runs along its strip, clipped to it, and stops moving
// when the page is left.
TEST(Marquee, RunsAlongTheEventsPageStrip) {
    testing::MenuScreen menu = testing::MenuScreen::SignedIn();
    menu.PassCover();
    menu.launcher->botSetter->SelectTab(1);
    menu.app.RunFrame();
    Node& view = *menu.Find("Marquee").Find("View");
    Node& line = *view.Find("Line");
    ASSERT_TRUE(line.ActiveInHierarchy());
    const Marquee& marquee = *view.GetComponent<Marquee>();
    EXPECT_GT(line.World().rect.w, 5.0f * view.World().rect.w) << "one line of every piece";
    const float start = line.World().rect.x;
    menu.app.RunFor(2.0);
    EXPECT_GT(marquee.Position(), 0.0f);
    EXPECT_LT(line.World().rect.x, start - 100.0f);
    menu.launcher->botSetter->SelectTab(2);
    const float left = marquee.Position();
    menu.app.RunFor(1.0);
    EXPECT_FLOAT_EQ(marquee.Position(), left);
}

}  // namespace
}  // namespace korvallo
