/*
 * Drives a scroll view through the app's input queue and reads the result from the content's world
 * rectangle. Presses, moves and wheel turns go in as events, one frame each, and come out as a
 * shift of the content, a click on the button inside, or a glide after release. World y grows
 * downwards, so scrolling to the end takes the content's top from 560 to -640, a range of 1200.
 * Tests that expect an exact position right after a drag switch off inertia or stop time first,
 * since a glide would carry the content further.
 */
#include "platform/widgets/scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "widget_scene.h"

namespace korvallo {
namespace {

// A 600x800 view (x 240..840, y 560..1360) over a 2000-tall list with a button near its top.
class WidgetScrollRectTest : public testing::WidgetScene {
  protected:
    static constexpr float kViewTop = 560.0f;
    static constexpr float kLowestTop = 1360.0f - 2000.0f;

    void SetUp() override {
        Open([&](Node& root) {
            Node& view = root.CreateChild("View");
            view.Place({540, 960}, {600, 800});
            scroll = &view.AddComponent<ScrollRect>();
            view.AddComponent<Image>("ui/panel");
            view.AddComponent<Mask>();
            content = &view.CreateChild("Content");
            // Anchored across the whole top edge of the view, so the size.x of 0 is added to the
            // view's 600 and the content starts exactly as wide as the view; size.y is a plain
            // height.
            Layout l;
            l.anchorMin = {0, 0};
            l.anchorMax = {1, 0};
            l.pivot = {0.5f, 0};
            l.size = {0, 2000};
            content->SetLayout(l);
            scroll->SetContent(*content);
            Node& item = content->CreateChild("Item");
            item.Place({300, 100}, {500, 100});
            item.AddComponent<Image>("ui/button");
            button = &item.AddComponent<Button>();
            button->SetHandler("Pick(0)", [&] { ++clicks; });
        });
    }
    float ContentTop() const { return content->World().rect.y; }
    Vec2 ButtonAt() const { return button->GetNode().WorldCenter(); }

    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WidgetScrollRectTest, DraggingMovesTheContentAndDoesNotClickTheButtonUnderTheFinger) {
    scroll->SetInertia(false);
    const Vec2 start = ButtonAt();
    // The content follows the finger by the same 300, so the button is still under it at release:
    // the missing click comes from the drag, not from the finger having left the button.
    Drag(start, {start.x, start.y - 300});
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop - 300);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed()) << "the button lets go once the drag is the list's";
}

TEST_F(WidgetScrollRectTest, AShakyTapBelowTheDragThresholdStillClicks) {
    const Vec2 at = ButtonAt();
    Press(at);
    // The finger ends about 18 px away (10 across, 15 up), still well inside the 500x100 button.
    MoveTo({at.x + 10, at.y - 15});
    Release({at.x + 10, at.y - 15});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop);
}

TEST_F(WidgetScrollRectTest, ContentStaysWithinItsBounds) {
    scroll->SetInertia(false);
    struct Case {
        const char* what;
        float dragBy;
        float top;
        float normalized;
    };
    // The rows run in order on one list, each starting where the last one stopped: the third goes
    // from -640 to -440, which is 1000 of the 1200, or 1 - 200/1200.
    const Case cases[] = {
        {"pulled down at the start", 400, kViewTop, 0.0f},
        {"pushed far past the end", -5000, kLowestTop, 1.0f},
        {"back a little from the end", 200, kLowestTop + 200, 1.0f - 200.0f / 1200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Five steps, each past the drag threshold, so the list follows the whole way.
        Drag({540, 960}, {540, 960 + c.dragBy}, 5);
        EXPECT_FLOAT_EQ(ContentTop(), c.top);
        EXPECT_NEAR(scroll->NormalizedPosition().y, c.normalized, 1e-4);
        EXPECT_FLOAT_EQ(content->World().rect.x, 240.0f) << "content as wide as the view";
    }
}

TEST_F(WidgetScrollRectTest, MouseWheelScrollsAndStopsAtTheEnds) {
    Wheel({540, 960}, {0, 1});
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop) << "already at the start";
    Wheel(ButtonAt(), {0, -1});  // over a button inside the list works too
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop - ScrollRect::kDefaultWheelStep);
    Wheel({540, 960}, {0, -2});
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop - 3 * ScrollRect::kDefaultWheelStep);
    Wheel({540, 960}, {0, 1});
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop - 2 * ScrollRect::kDefaultWheelStep);
    Wheel({540, 960}, {0, -100});
    EXPECT_FLOAT_EQ(ContentTop(), kLowestTop);
    Wheel({100, 100}, {0, 1});
    EXPECT_FLOAT_EQ(ContentTop(), kLowestTop) << "the wheel outside the view does nothing";
}

TEST_F(WidgetScrollRectTest, AFlickGlidesOnAfterReleaseAndComesToRest) {
    Drag({540, 1200}, {540, 900}, 5);
    const float released = ContentTop();
    EXPECT_LT(scroll->Velocity().y, 0.0f);
    app.RunFor(0.2);
    const float gliding = ContentTop();
    EXPECT_LT(gliding, released) << "keeps moving the way it was thrown";
    app.RunFor(10.0);
    // Exactly zero, not merely small: the glide has to end in a full stop, or the three extra
    // frames below could still shift the content.
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    const float rest = ContentTop();
    EXPECT_LT(rest, gliding);
    EXPECT_GE(rest, kLowestTop);
    app.RunFrames(3);
    EXPECT_EQ(ContentTop(), rest);
}

TEST_F(WidgetScrollRectTest, AGlideStopsAtTheEndAndWhenTouched) {
    Drag({540, 1300}, {540, 600}, 3);
    app.RunFor(10.0);
    EXPECT_FLOAT_EQ(ContentTop(), kLowestTop);
    EXPECT_EQ(scroll->Velocity(), Vec2{});

    // Halfway puts the top at -40 and the drag takes it to about -340. That leaves some 300 px of
    // room, so it is the touch and not the end of the list that stops the glide.
    scroll->SetNormalizedPosition({0, 0.5f});
    Drag({540, 1200}, {540, 900}, 5);
    Press({540, 1000});
    EXPECT_EQ(scroll->Velocity(), Vec2{}) << "a finger on the list catches it";
    Release({540, 1000});
}

TEST_F(WidgetScrollRectTest, NothingGlidesWhileTimeStandsStill) {
    app.Time().SetTimeScale(0.0f);
    Drag({540, 1200}, {540, 900}, 5);
    const float released = ContentTop();
    EXPECT_FLOAT_EQ(released, kViewTop - 300) << "the finger still moves it";
    app.RunFrames(30);
    EXPECT_EQ(ContentTop(), released);
}

TEST_F(WidgetScrollRectTest, NormalizedPositionPlacesTheView) {
    scroll->SetNormalizedPosition({0.7f, 0.5f});
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop - 600);
    EXPECT_FLOAT_EQ(content->World().rect.x, 240.0f) << "an axis that fits does not move";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-5);
    scroll->SetNormalizedPosition({0, 3.0f});
    EXPECT_FLOAT_EQ(ContentTop(), kLowestTop);
}

TEST_F(WidgetScrollRectTest, AxesCanBeSwitchedOffAndTheWheelThenScrollsSideways) {
    // Make the content wider than the view, then let it move only sideways.
    content->GetLayout().size = {900, 2000};
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    Drag({540, 1200}, {340, 900});
    EXPECT_FLOAT_EQ(ContentTop(), kViewTop);
    // The size.x of 900 adds to the anchored 600, making 1500; with the pivot in the middle the
    // left edge starts 450 further left. The drag adds its 200 sideways, and its 300 upwards is
    // ignored.
    EXPECT_FLOAT_EQ(content->World().rect.x, 240.0f - 450 - 200);
    // With only x left to scroll, a vertical turn moves the content one step of 100 to the right.
    Wheel({540, 960}, {0, 1});
    EXPECT_FLOAT_EQ(content->World().rect.x, 240.0f - 450 - 100);
}

TEST_F(WidgetScrollRectTest, ADestroyedContentLeavesTheViewInert) {
    // The fixture's content pointer and ContentTop() must not be used after this; the test asks
    // the view itself, which has to report null and a zero position.
    content->Destroy();
    app.RunFrame();
    Drag({540, 1200}, {540, 900});
    Wheel({540, 960}, {0, -1});
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_EQ(scroll->Content(), nullptr);
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2{});
}

}  // namespace
}  // namespace korvallo
