// The display preferences the platform applies: animation times at each pace, texts grown
// through the one fitting rule, and reduced motion keeping bursts and shakes still.
#include "platform/display_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "platform/app.h"
#include "platform/core/support.h"
#include "platform/motion/camera_shake.h"
#include "platform/motion/particle_burst.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/toast_overlay.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

// A fast pace halves the time, so 0.3 s becomes 0.15 s, while reduced motion leaves it as it is:
// that pace stills movement instead of shortening it. A negative time comes back as 0, even at the
// normal pace.
TEST(DisplayPreferences, EachPaceScalesAnAnimationsTime) {
    const struct {
        MotionPace pace;
        float normal;
        float paced;
    } cases[] = {
        {MotionPace::kNormal, 0.3f, 0.3f},  {MotionPace::kFast, 0.3f, 0.15f},
        {MotionPace::kFast, 0.45f, 0.225f}, {MotionPace::kReduced, 0.3f, 0.3f},
        {MotionPace::kFast, 0.0f, 0.0f},    {MotionPace::kNormal, -1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PacedSeconds(c.pace, c.normal), c.paced)
            << static_cast<int>(c.pace) << " " << c.normal;
    }
}

// The drawn size is the text's own size times the scale: 40 * 1.25 = 50. A plain text is then
// drawn as best fit with its own size, 40, as the floor, so a box that is too tight for 50 costs
// it nothing compared with the normal scale. A text that already had best fit keeps the floor it
// was given, 30 in the last row.
TEST(DisplayPreferences, LargerTextGrowsEveryTextButLetsItShrinkBackToItsOwnSizeToFit) {
    const struct {
        const char* what;
        float scale;
        bool bestFit;
        int size;
        int minSize;
        // What the drawn command asks for.
        int drawnSize;
        bool drawnBestFit;
        int drawnMin;
    } cases[] = {
        {"normal text is untouched", 1.0f, false, 40, 28, 40, false, 40},
        {"normal best fit is untouched", 1.0f, true, 40, 28, 40, true, 28},
        {"a plain text grows and may shrink to its size", 1.25f, false, 40, 28, 50, true, 40},
        {"a best-fit text grows and keeps its smallest", 1.25f, true, 40, 30, 50, true, 30},
    };
    for (const auto& c : cases) {
        App app;
        app.Display().textScale = c.scale;
        Node& node = app.PersistentRoot().CreateChild("Label");
        node.Place({540.0f, 960.0f}, {400.0f, 80.0f});
        Text& text = node.AddComponent<Text>("Pawn Shapes", c.size);
        text.SetBestFit(c.bestFit, c.minSize);
        const std::vector<TextCommand> drawn = testing::Drawn<TextCommand>(app);
        ASSERT_EQ(drawn.size(), 1u) << c.what;
        EXPECT_EQ(drawn[0].size, c.drawnSize) << c.what;
        EXPECT_EQ(drawn[0].bestFit, c.drawnBestFit) << c.what;
        // Without best fit the smallest size has no say in the drawing, so drawnMin is left
        // unchecked in the first row.
        if (c.drawnBestFit) {
            EXPECT_EQ(drawn[0].minSize, c.drawnMin) << c.what;
        }
    }
}

TEST(DisplayPreferences, LargerTextGrowsToastsAndTheirPills) {
    std::vector<float> widths;
    for (const float scale : {1.0f, 1.25f}) {
        App app;
        app.GetLog().SetEcho(false);
        app.Display().textScale = scale;
        InstallToastOverlay(app);
        app.GetToasts().ShowInApp("Not enough coins", 2.0, ToastPosition::kBottomCenter);
        // Twenty frames are a third of a second, well within the toast's 2 seconds, so it is still
        // up when the draw list is read.
        app.RunFrames(20);
        const std::vector<TextCommand> drawn = testing::Drawn<TextCommand>(app);
        ASSERT_EQ(drawn.size(), 1u) << scale;
        EXPECT_EQ(drawn[0].size, scale > 1.0f ? 50 : 40);
        EXPECT_TRUE(drawn[0].bestFit);
        // The first width belongs to the normal scale and the second to 1.25; the comparison after
        // the loop relies on that order.
        widths.push_back(drawn[0].dest.w);
    }
    EXPECT_GT(widths[1], widths[0]) << "the pill grows with its text";
}

// Reduced motion may change what is seen but not how many random numbers are used, so a sequence
// from one seed stays the same whatever the player has chosen.
TEST(DisplayPreferences, ReducedMotionDrawsNoBurstAndMovesNothingInAShakeButKeepsTheirDraws) {
    std::vector<int> nextDraws;
    for (const MotionPace pace : {MotionPace::kNormal, MotionPace::kReduced}) {
        App app;
        app.GetLog().SetEcho(false);
        app.Display().motion = pace;
        Node& emitter = app.PersistentRoot().CreateChild("Emitter");
        emitter.Place({540.0f, 960.0f}, {100.0f, 100.0f});
        // Each pace starts from the same seed, and the burst and the shake share this one
        // generator, so a draw skipped by either shows up in nextDraws.
        Random draws(3);
        ParticleSettings settings;
        settings.sprite = "fx/confetti";
        ParticleBurst& burst = emitter.AddComponent<ParticleBurst>(settings, draws);
        burst.Emit(10);
        size_t drawn = 0;
        for (const DrawCommand& command : app.BuildDrawList().commands) {
            drawn += std::holds_alternative<SpriteCommand>(command) ? 1 : 0;
        }
        EXPECT_EQ(drawn, ReducedMotion(pace) ? 0u : 10u);
        EXPECT_EQ(burst.ParticleCount(), 10u) << "the burst still runs its course";

        Node& content = app.PersistentRoot().CreateChild("Content");
        CameraShake& shake = content.AddComponent<CameraShake>(draws);
        shake.Shake(0.5f, 30.0f);
        // Twenty frames stay inside the half-second shake. More than one unit of sideways travel
        // counts as movement, which must happen at the normal pace and must not at the reduced
        // one.
        float furthest = 0.0f;
        for (int i = 0; i < 20; ++i) {
            app.RunFrame();
            furthest = std::max(furthest, std::abs(content.Position().x));
        }
        EXPECT_EQ(furthest > 1.0f, !ReducedMotion(pace));
        // One more draw works as a probe: it matches between the paces when both used up the same
        // amount of the sequence before it.
        nextDraws.push_back(draws.Range(0, 1000000));
    }
    EXPECT_EQ(nextDraws[0], nextDraws[1]) << "the same draws at every pace";
}

}  // namespace
}  // namespace korvallo
