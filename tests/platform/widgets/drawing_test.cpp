#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "widget_scene.h"

namespace korvallo {
namespace {

// Knows the size of one picture, like a backend that has loaded it.
class OnePictureVideo final : public VideoBackend {
  public:
    void PollEvents(std::vector<InputEvent>&) override {}
    void WaitEvent(int) override {}
    void Render(const DrawList&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    TextMetrics MeasureText(const std::string&, int, bool) override { return {}; }
    Vec2 PictureSize(const std::string& sprite) override {
        return sprite == "DiceSides/6" ? Vec2{128, 96} : Vec2{};
    }
    bool IsHeadless() const override { return true; }
};

class WidgetImageTest : public testing::WidgetScene {
  protected:
    Image& MakeImage() {
        Image* image = nullptr;
        Open([&](Node& root) {
            Node& node = root.CreateChild("Picture");
            node.Place({540, 960}, {200, 100});
            image = &node.AddComponent<Image>("ui/panel");
        });
        return *image;
    }
};

TEST_F(WidgetImageTest, SettingsReachTheSpriteCommand) {
    struct Case {
        const char* what;
        std::function<void(Image&)> set;
        std::function<void(const SpriteCommand&)> check;
    };
    const Case cases[] = {
        {"simple stretches whole", [](Image&) {},
         [](const SpriteCommand& s) {
             EXPECT_EQ(s.sprite, "ui/panel");
             EXPECT_EQ(s.dest, (RectF{440, 910, 200, 100}));
             EXPECT_EQ(s.sliceBorder, 0.0f);
             EXPECT_EQ(s.fill, FillMethod::kNone);
             EXPECT_EQ(s.fillAmount, 1.0f);
             EXPECT_EQ(s.tint, Color{});
             EXPECT_FALSE(s.clip.has_value());
         }},
        {"sliced keeps its border", [](Image& i) { i.SetSliced(36); },
         [](const SpriteCommand& s) { EXPECT_EQ(s.sliceBorder, 36.0f); }},
        {"a border without slicing is ignored", [](Image& i) { i.SetSliceBorder(36); },
         [](const SpriteCommand& s) { EXPECT_EQ(s.sliceBorder, 0.0f); }},
        {"sliced border shrinks with the node",
         [](Image& i) {
             i.SetSliced(40);
             i.GetNode().SetScale(0.5f);
         },
         [](const SpriteCommand& s) {
             EXPECT_EQ(s.sliceBorder, 20.0f);
             EXPECT_EQ(s.dest, (RectF{490, 935, 100, 50}));
         }},
        {"radial fill counter-clockwise",
         [](Image& i) {
             i.SetFillMethod(FillMethod::kRadial360);
             i.SetFillAmount(0.25f);
             i.SetFillClockwise(false);
         },
         [](const SpriteCommand& s) {
             EXPECT_EQ(s.fill, FillMethod::kRadial360);
             EXPECT_EQ(s.fillAmount, 0.25f);
             EXPECT_FALSE(s.fillClockwise);
         }},
        {"horizontal fill amount is clamped",
         [](Image& i) {
             i.SetFillMethod(FillMethod::kHorizontal);
             i.SetFillAmount(1.7f);
         },
         [](const SpriteCommand& s) { EXPECT_EQ(s.fillAmount, 1.0f); }},
        {"a NaN fill draws empty",
         [](Image& i) {
             i.SetFillMethod(FillMethod::kHorizontal);
             i.SetFillAmount(std::nanf(""));
         },
         [](const SpriteCommand& s) { EXPECT_EQ(s.fillAmount, 0.0f); }},
        {"fill amount without a fill method draws whole", [](Image& i) { i.SetFillAmount(0.3f); },
         [](const SpriteCommand& s) { EXPECT_EQ(s.fillAmount, 1.0f); }},
        {"preserve aspect is passed on", [](Image& i) { i.SetPreserveAspect(true); },
         [](const SpriteCommand& s) { EXPECT_TRUE(s.preserveAspect); }},
        {"colour and rotation",
         [](Image& i) {
             i.SetColor({10, 20, 30, 128});
             i.GetNode().SetRotation(90.0f);
         },
         [](const SpriteCommand& s) {
             EXPECT_EQ(s.tint, (Color{10, 20, 30, 128}));
             EXPECT_EQ(s.rotationDegrees, 90.0f);
             EXPECT_EQ(s.pivot, (Vec2{540, 960}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image& image = MakeImage();  // each case on a fresh screen
        c.set(image);
        const auto sprites = Drawn<SpriteCommand>();
        ASSERT_EQ(sprites.size(), 1u);
        c.check(sprites[0]);
    }
}

TEST_F(WidgetImageTest, EmptySpriteAndInvisibleColourDrawNothingButStillCatchTouches) {
    Image& image = MakeImage();
    image.SetSprite("");
    EXPECT_TRUE(Drawn<SpriteCommand>().empty());
    EXPECT_EQ(app.Input().TopmostAt({540, 960}), &image.GetNode());

    image.SetSprite("ui/panel");
    image.SetColor({0, 0, 0, 0});
    EXPECT_TRUE(Drawn<SpriteCommand>().empty());
    image.SetRaycastTarget(false);
    EXPECT_EQ(app.Input().TopmostAt({540, 960}), nullptr);
}

TEST_F(WidgetImageTest, NativeSizeComesFromThePictureAndAMissingOneChangesNothing) {
    app.SetVideo(std::make_unique<OnePictureVideo>());
    Image& image = MakeImage();
    image.SetNativeSize();
    EXPECT_EQ(image.GetNode().GetLayout().size, (Vec2{200, 100})) << "ui/panel is missing";
    image.SetSprite("DiceSides/6");
    image.SetNativeSize();
    EXPECT_EQ(image.GetNode().GetLayout().size, (Vec2{128, 96}));
}

class WidgetDrawTest : public testing::WidgetScene {};

TEST_F(WidgetDrawTest, HiddenNodesAndDisabledComponentsDrawNothing) {
    Node *panel = nullptr, *inner = nullptr;
    Image* image = nullptr;
    Open([&](Node& root) {
        panel = &root.CreateChild("Panel");
        panel->AddComponent<RoundedRect>(Color{0, 0, 0, 140});
        inner = &panel->CreateChild("Inner");
        image = &inner->AddComponent<Image>("ui/star");
        inner->CreateChild("Label").AddComponent<Text>("Hi");
    });
    EXPECT_EQ(app.BuildDrawList().commands.size(), 3u);
    inner->SetActive(false);
    EXPECT_EQ(app.BuildDrawList().commands.size(), 1u);
    inner->SetActive(true);
    panel->SetActive(false);
    EXPECT_TRUE(app.BuildDrawList().commands.empty());
    panel->SetActive(true);
    image->SetEnabled(false);
    EXPECT_EQ(Drawn<SpriteCommand>().size(), 0u);
    EXPECT_EQ(Drawn<TextCommand>().size(), 1u);
}

TEST_F(WidgetDrawTest, LaterSiblingsDrawOnTop) {
    Open([&](Node& root) {
        root.CreateChild("Back").AddComponent<Image>("back");
        Node& front = root.CreateChild("Front");
        front.AddComponent<Image>("front");
        front.CreateChild("Child").AddComponent<Image>("child");
    });
    std::vector<std::string> order;
    for (const auto& s : Drawn<SpriteCommand>()) {
        order.push_back(s.sprite);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front", "child"}));
    Root().Find("Back")->SetAsLastSibling();
    order.clear();
    for (const auto& s : Drawn<SpriteCommand>()) {
        order.push_back(s.sprite);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"front", "child", "back"}));
}

TEST_F(WidgetDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    CanvasGroup *outer = nullptr, *inner = nullptr;
    Open([&](Node& root) {
        Node& a = root.CreateChild("A");
        outer = &a.AddComponent<CanvasGroup>(0.5f);
        a.AddComponent<Image>("a", Color{255, 255, 255, 200});
        Node& b = a.CreateChild("B");
        inner = &b.AddComponent<CanvasGroup>(0.5f);
        b.AddComponent<Text>("b", 40, Color{255, 255, 255, 255});
        b.AddComponent<RoundedRect>(Color{0, 0, 0, 255});
    });
    const auto sprites = Drawn<SpriteCommand>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].tint.a, 100) << "the group fades its own node's picture too";
    const auto texts = Drawn<TextCommand>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color.a, 64);
    EXPECT_EQ(Drawn<RectCommand>().at(0).top.a, 64);

    outer->SetAlpha(0.0f);
    EXPECT_TRUE(app.BuildDrawList().commands.empty());
    outer->SetAlpha(1.0f);
    inner->SetEnabled(false);
    EXPECT_EQ(Drawn<TextCommand>().at(0).color.a, 255) << "a disabled group does not fade";
}

TEST_F(WidgetDrawTest, MaskClipsDrawingOfItsChildrenAndNestsByIntersection) {
    Open([&](Node& root) {
        Node& view = root.CreateChild("View");
        view.Place({500, 500}, {400, 200});
        view.AddComponent<Mask>();
        Node& inner = view.CreateChild("Inner");
        inner.Place({300, 100}, {200, 400});
        inner.AddComponent<Mask>();
        inner.AddComponent<Image>("inner");
        view.CreateChild("Row").Place({200, 300}, {400, 100}).AddComponent<Image>("row");
        root.CreateChild("Outside").AddComponent<Image>("outside");
    });
    const auto sprites = Drawn<SpriteCommand>();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].clip, (RectF{500, 400, 200, 200})) << "both masks at once";
    EXPECT_EQ(sprites[1].clip, (RectF{300, 400, 400, 200}));
    EXPECT_FALSE(sprites[2].clip.has_value());
}

TEST_F(WidgetDrawTest, TextCommandCarriesItsSettingsAndShrinksWithItsNode) {
    Text* text = nullptr;
    Open([&](Node& root) {
        Node& node = root.CreateChild("Label");
        node.Place({540, 100}, {600, 80});
        text = &node.AddComponent<Text>("You Won", 72, Color{0x1F, 0x23, 0x40, 255});
        text->SetAlignment(HAlign::kLeft, VAlign::kTop);
        text->SetBestFit(true, 30);
        text->SetOutline(3.0f);
        text->SetWrap(true);
        text->SetBold(false);
    });
    TextCommand t = Drawn<TextCommand>().at(0);
    EXPECT_EQ(t.text, "You Won");
    EXPECT_EQ(t.size, 72);
    EXPECT_EQ(t.dest, (RectF{240, 60, 600, 80}));
    EXPECT_EQ(t.hAlign, HAlign::kLeft);
    EXPECT_EQ(t.vAlign, VAlign::kTop);
    EXPECT_TRUE(t.bestFit);
    EXPECT_EQ(t.minSize, 30);
    EXPECT_TRUE(t.wrap);
    EXPECT_FALSE(t.bold);
    EXPECT_EQ(t.outlineWidth, 3.0f);
    EXPECT_EQ(t.outlineColor, (Color{0x1F, 0x23, 0x40, 153}));

    text->GetNode().SetScale(0.5f);
    t = Drawn<TextCommand>().at(0);
    EXPECT_EQ(t.size, 36);
    EXPECT_EQ(t.minSize, 15);
    EXPECT_EQ(t.outlineWidth, 1.5f);

    text->SetText("");
    EXPECT_TRUE(Drawn<TextCommand>().empty());
}

TEST_F(WidgetDrawTest, RoundedRectRadiusNeverExceedsHalfTheShortSide) {
    Open([&](Node& root) {
        root.CreateChild("Pill")
            .Place({540, 960}, {300, 80})
            .AddComponent<RoundedRect>(Color::Hex("#FFC107"), Color::Hex("#FF9800"), 999.0f);
    });
    const RectCommand r = Drawn<RectCommand>().at(0);
    EXPECT_EQ(r.radius, 40.0f);
    EXPECT_EQ(r.top, Color::Hex("#FFC107"));
    EXPECT_EQ(r.bottom, Color::Hex("#FF9800"));
}

class WidgetHitTest : public testing::WidgetScene {
  protected:
    void SetUp() override {
        Open([&](Node& root) {
            Node& under = root.CreateChild("Under");
            under.Place({540, 500}, {400, 400});
            under.AddComponent<Image>("under");
            under.AddComponent<Button>().SetHandler("Under()", [&] { ++underClicks; });

            overlay = &root.CreateChild("Overlay");
            overlay->Stretch();
            group = &overlay->AddComponent<CanvasGroup>();
            overlay->AddComponent<RoundedRect>(Color{0, 0, 0, 140});

            Node& view = root.CreateChild("View");
            view.Place({540, 1200}, {400, 200});
            view.AddComponent<Mask>();
            Node& tall = view.CreateChild("Tall");
            tall.Place({200, 100}, {300, 600});  // sticks out above and below the mask
            tall.AddComponent<Image>("tall");
            tall.AddComponent<Button>().SetHandler("Tall()", [&] { ++tallClicks; });
        });
    }
    Node* overlay = nullptr;
    CanvasGroup* group = nullptr;
    int underClicks = 0;
    int tallClicks = 0;
};

TEST_F(WidgetHitTest, ADimmerBlocksUntilItsGroupStopsBlockingRaycasts) {
    Tap({540, 500});
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(app.Input().TopmostAt({540, 500}), overlay);
    group->SetBlocksRaycasts(false);
    Tap({540, 500});
    EXPECT_EQ(underClicks, 1);
}

TEST_F(WidgetHitTest, MaskLimitsTouchesToItsRectangle) {
    overlay->SetActive(false);
    struct Case {
        Vec2 at;
        int clicks;
    };
    const Case cases[] = {
        {{540, 1200}, 1},  // inside the mask
        {{540, 1050}, 0},  // on the button but above the mask
        {{540, 1350}, 0},  // below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.at.y));
        tallClicks = 0;
        Tap(c.at);
        EXPECT_EQ(tallClicks, c.clicks);
    }
}

TEST_F(WidgetHitTest, ClippedPartOfAControlLetsTouchesReachWhatLiesBelow) {
    overlay->SetActive(false);
    // The tall button's clipped top half overlaps the button under it.
    Root().Find("View")->Place({540, 800}, {400, 200});
    Root().Find("Under")->Place({540, 600}, {400, 400});
    Tap({540, 620});
    EXPECT_EQ(tallClicks, 0);
    EXPECT_EQ(underClicks, 1);
}

}  // namespace
}  // namespace korvallo
