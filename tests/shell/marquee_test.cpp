// The marquee: its repeated line, a step a frame, the wait at the end and the start over,
// and the rest exactly at the end.
#include "shell/marquee.h"

#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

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

}  // namespace
}  // namespace korvallo
